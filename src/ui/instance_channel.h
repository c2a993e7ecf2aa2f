// Lets a second start on a data folder hand over to the program that already
// has it open: the running program listens on a local socket named after the
// folder and comes to the front when asked.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace aurelo {

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    explicit InstanceChannel(QObject* parent = nullptr);

    // The socket name for a folder; the same folder always gives the same name.
    static QString serverName(const QString& folder);
    // Asks the program that has `folder` open to come to the front; false when none answers.
    static bool bringToFront(const QString& folder, int timeoutMs = 2000);
    // The text printed by a start that handed over.
    static QString handedOverMessage(const QString& folder);

    // Answers for `folder` from now on, instead of any earlier folder.
    void listen(const QString& folder);
    [[nodiscard]] QString listeningFor() const { return m_folder; }

Q_SIGNALS:
    void raiseRequested();

private:
    QLocalServer m_server;
    QString m_folder;
};

} // namespace aurelo
