// The one way out of the program. Closing the window, the quit shortcuts,
// a termination signal and the end of the desktop session all come here:
// quitting waits, showing "Saving…", until the last change is on disk, and
// when saving keeps failing asks whether to quit without it.
#pragma once

#include "data_storage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace aurelo {

class QuitFlow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool saving READ saving NOTIFY changed FINAL)
    Q_PROPERTY(bool asking READ asking NOTIFY changed FINAL)
    Q_PROPERTY(QString savingText READ savingText CONSTANT FINAL)
    Q_PROPERTY(QString question READ question CONSTANT FINAL)
    Q_PROPERTY(QString details READ details NOTIFY changed FINAL)

public:
    // How often a waiting quit looks at the saver.
    static constexpr int kPollMs = 100;
    // A failing save gets this long (a few attempts) before the person is asked.
    static constexpr int kFailingWaitMs = 1500;
    // A slow save that does not fail gets this long before the person is asked.
    static constexpr int kSlowWaitMs = 10000;

    // `quit` ends the program; it is called once everything is saved or given up.
    QuitFlow(DataStorage* storage, std::function<void()> quit, QObject* parent = nullptr);

    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] bool asking() const { return m_asking; }
    [[nodiscard]] QString savingText() const;
    [[nodiscard]] QString question() const;
    [[nodiscard]] QString details() const { return m_details; }

    // Asks to quit. True when nothing is left to save and the program may end
    // at once; otherwise it waits for the saver and ends the program itself.
    Q_INVOKABLE bool requestQuit();
    // Saves once more and goes on waiting.
    Q_INVOKABLE void tryAgain();
    // Gives up the unsaved changes and ends the program.
    Q_INVOKABLE void quitWithoutSaving();
    // Drops the question and leaves the window open; the saver goes on retrying,
    // and a later quit asks again.
    Q_INVOKABLE void keepWorking();

Q_SIGNALS:
    void changed();

private:
    void poll();
    void finish();

    DataStorage* m_storage;
    std::function<void()> m_quit;
    QTimer m_poll;
    QElapsedTimer m_waited;
    bool m_saving = false;
    bool m_asking = false;
    bool m_done = false;
    QString m_details;
};

// What quitting now would lose: "3 changes made since 17:42 are not saved.",
// followed by the reason the last save failed.
QString unsavedChangesText(const SaveStatus& status);

} // namespace aurelo
