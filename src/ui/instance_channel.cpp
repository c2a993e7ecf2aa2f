#include "instance_channel.h"

#include "formatters.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>

namespace aurelo {
namespace {

const QByteArray kRaise = "raise\n";
const QByteArray kDone = "ok\n";

} // namespace

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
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
    QLocalSocket socket;
    socket.connectToServer(serverName(folder));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kDone;
}

QString InstanceChannel::handedOverMessage(const QString& folder)
{
    return QStringLiteral(
               "Aurelo is already open with the data folder %1; that window was brought to the front.")
        .arg(homeShortened(folder));
}

void InstanceChannel::listen(const QString& folder)
{
    if (folder == m_folder && m_server.isListening())
        return;
    m_server.close();
    m_folder = folder;
    if (folder.isEmpty())
        return;
    // The folder's lock is ours, so a socket of that name is one a crashed run left behind.
    const QString name = serverName(folder);
    QLocalServer::removeServer(name);
    if (!m_server.listen(name))
        qWarning().noquote() << "AURELO instance channel error:" << m_server.errorString();
}

} // namespace aurelo
