#include "instance_channel.h"

#include "formatters.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>

namespace aurelo {
namespace {

const QByteArray kRaise = "raise\n";
const QByteArray kDone = "ok\n";
// Between two attempts to reach a program that is still starting.
constexpr int kConnectPauseMs = 50;

} // namespace

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent), m_worker(new QObject)
{
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

InstanceChannel::~InstanceChannel()
{
    m_thread.quit();
    m_thread.wait();
}

QString InstanceChannel::serverName(const QString& folder)
{
    // The home folder keeps the names of different users apart.
    const QByteArray key = (QDir::homePath() + u'\n' + QDir::cleanPath(QDir(folder).absolutePath())).toUtf8();
    return QStringLiteral("aurelo-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

bool InstanceChannel::bringToFront(const QString& folder, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QString name = serverName(folder);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(kRaise);
            if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
                return false;
            while (!socket.canReadLine()) {
                if (!socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                    return false;
            }
            return socket.readLine() == kDone;
        }
        // Nobody listens yet: the program holding the folder may still be starting.
        if (deadline.remainingTime() <= kConnectPauseMs)
            return false;
        QThread::msleep(kConnectPauseMs);
    }
}

QString InstanceChannel::handedOverMessage(const QString& folder)
{
    return QStringLiteral(
               "Aurelo is already open with the data folder %1; that window was brought to the front.")
        .arg(homeShortened(folder));
}

void InstanceChannel::listen(const QString& folder)
{
    if (folder == m_folder && m_server)
        return;
    m_folder = folder;
    QMetaObject::invokeMethod(
        m_worker, [this, folder] { listenHere(folder); }, Qt::BlockingQueuedConnection);
}

void InstanceChannel::listenHere(const QString& folder)
{
    delete m_server;
    m_server = nullptr;
    if (folder.isEmpty())
        return;
    m_server = new QLocalServer(m_worker);
    connect(m_server, &QLocalServer::newConnection, m_worker, [this, server = m_server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, m_worker, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == kRaise) {
                    socket->write(kDone);
                    socket->flush();
                    Q_EMIT raiseRequested();
                }
                socket->disconnectFromServer();
            });
        }
    });
    // The folder's lock is ours, so a socket of that name is one a crashed run left behind.
    const QString name = serverName(folder);
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        qWarning().noquote() << "AURELO instance channel error:" << m_server->errorString();
}

} // namespace aurelo
