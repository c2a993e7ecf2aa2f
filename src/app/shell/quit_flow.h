// The one way out of the program. Closing the window, the quit shortcuts,
// a termination signal and the end of the desktop session all come here:
// quitting waits, showing "Saving…", until the last change is on disk, and
// when saving keeps failing asks whether to quit without it. Saving goes on
// while it asks, and a save that gets through ends the program. A quit that
// nobody may be there to answer (a signal) ends within kUnattendedLimitMs:
// what is still not saved then, or at a second signal, is written complete
// to a recovery folder first.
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
    // An unattended quit ends this long after it was asked for, saved or not:
    // a session manager stops waiting soon after (systemd after 90 s, desktops sooner).
    static constexpr int kUnattendedLimitMs = 15000;

    // `quit` ends the program; it is called once everything is saved or given up.
    QuitFlow(DataStorage* storage, std::function<void()> quit, QObject* parent = nullptr);

    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] bool asking() const { return m_asking; }
    [[nodiscard]] QString savingText() const;
    [[nodiscard]] QString question() const;
    [[nodiscard]] QString details() const { return m_details; }

    // Hands the data set to the storage again; used when its files are gone at quit.
    void setSaveAgain(std::function<void()> saveAgain) { m_saveAgain = std::move(saveAgain); }

    // Asks to quit. True when nothing is left to save and the program may end
    // at once; otherwise it waits for the saver and ends the program itself.
    Q_INVOKABLE bool requestQuit();
    // A quit asked for by a signal: it ends the program itself, at the latest
    // after kUnattendedLimitMs; asked for again, it ends it at once. Either
    // way what is not saved is kept in a recovery folder.
    void requestUnattendedQuit();
    // Keeps what is not saved in a recovery folder, then ends the program.
    void keepUnsavedAndQuit();
    // The limit of an unattended quit; tests shorten it.
    void setUnattendedLimitMs(int ms) { m_unattendedLimitMs = ms; }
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
    // Looks once more at the files (an outside edit, a vanished folder) and
    // whether everything is saved.
    [[nodiscard]] bool allSaved();
    void startWaiting();
    void poll();
    void finish();

    DataStorage* m_storage;
    std::function<void()> m_quit;
    QTimer m_poll;
    std::function<void()> m_saveAgain;
    QElapsedTimer m_waited;
    QElapsedTimer m_unattendedSince;
    int m_unattendedLimitMs = kUnattendedLimitMs;
    bool m_unattended = false;
    bool m_savedAgain = false;
    bool m_saving = false;
    bool m_asking = false;
    bool m_done = false;
    QString m_details;
};

// What quitting now would lose: "3 changes made since 17:42 are not saved.",
// followed by the reason the last save failed.
QString unsavedChangesText(const SaveStatus& status);

} // namespace aurelo
