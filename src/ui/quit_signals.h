// Turns the termination signals (SIGTERM at logout or shutdown, SIGINT from a
// terminal) into a request on the event loop, so they quit the way closing
// the window does instead of killing the program mid-change.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace aurelo {

class QuitSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; one instance per program.
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    void quitRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace aurelo
