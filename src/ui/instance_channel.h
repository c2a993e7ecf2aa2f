// Lets a second start on a data folder hand over to the program that already
// has it open: the running program listens on a local socket named after the
// folder and comes to the front when asked. It listens on a thread of its
// own, so it answers while the window is still loading.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class QLocalServer;

namespace aurelo {

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // How long a second start waits for the program that holds the folder: it
    // may have taken the folder's lock a moment ago and not be listening yet.
    static constexpr int kAnswerWaitMs = 10000;

    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The socket name for a folder; the same folder always gives the same name.
    static QString serverName(const QString& folder);
    // Asks the program that has `folder` open to come to the front; false when
    // none answers within `timeoutMs`.
    static bool bringToFront(const QString& folder, int timeoutMs = kAnswerWaitMs);
    // The text printed by a start that handed over.
    static QString handedOverMessage(const QString& folder);

    // Answers for `folder` from now on, instead of any earlier folder.
    void listen(const QString& folder);
    [[nodiscard]] QString listeningFor() const { return m_folder; }

Q_SIGNALS:
    // Emitted on the channel's own thread; connect with a receiver on the window's thread.
    void raiseRequested();

private:
    void listenHere(const QString& folder); // on m_thread

    QThread m_thread;
    QObject* m_worker = nullptr;      // lives on m_thread
    QLocalServer* m_server = nullptr; // a child of m_worker
    QString m_folder;
};

} // namespace aurelo
