// The shell's gate and first-run flow: the onboarding slides until they are
// dismissed, the setup screen until the store is ready, and the messages the
// shell floats over every page.
#pragma once

#include "app_state.h"
#include "data_storage.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace aurelo {

class ShellFlow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showOnboarding READ showOnboarding NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedPath READ selectedPath NOTIFY changed FINAL)
    Q_PROPERTY(QString displayFolder READ displayFolder NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed FINAL)
    Q_PROPERTY(QString setupError READ setupError NOTIFY changed FINAL)
    Q_PROPERTY(bool canOpenAnyway READ canOpenAnyway NOTIFY changed FINAL)
    Q_PROPERTY(QString saveNotice READ saveNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString storageNotice READ storageNotice NOTIFY changed FINAL)
    Q_PROPERTY(bool storageNoticeDismissable READ storageNoticeDismissable NOTIFY changed FINAL)
    Q_PROPERTY(QString loadNotice READ loadNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString recoveryNotice READ recoveryNotice NOTIFY changed FINAL)
    Q_PROPERTY(QUrl recoveryFolderUrl READ recoveryFolderUrl NOTIFY changed FINAL)

public:
    // How long a floating message stays when its sender names no time.
    static constexpr int kMessageMs = 4000;
    // How long the message of a delete offers to take it back.
    static constexpr int kUndoMessageMs = 6000;

    using MarkOnboardingDone = std::function<StorageError()>;

    ShellFlow(AppState* state, DataStorage* storage, bool onboardingDone,
              MarkOnboardingDone markOnboardingDone, QObject* parent = nullptr);

    [[nodiscard]] bool showOnboarding() const { return m_showOnboarding; }
    [[nodiscard]] QString selectedPath() const { return m_selectedPath; }
    [[nodiscard]] QString displayFolder() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool canStart() const { return !m_selectedPath.isEmpty() && !m_busy; }
    [[nodiscard]] QString setupError() const { return m_setupError; }
    // The folder the setup error is about is held by Aurelo on another
    // computer: the setup screen offers to open it here anyway.
    [[nodiscard]] bool canOpenAnyway() const { return !m_heldFolder.isEmpty() && !m_busy; }
    // Takes the folder from the other computer and opens it, as getStarted does.
    Q_INVOKABLE void openHereAnyway();
    // Shown over every page while changes are not on disk because saving fails; empty otherwise.
    [[nodiscard]] QString saveNotice() const;
    // A lasting word about the data folder: why it is open read-only, or
    // what the start did about an interrupted save (until dismissed).
    [[nodiscard]] QString storageNotice() const;
    [[nodiscard]] bool storageNoticeDismissable() const;
    Q_INVOKABLE void dismissStorageNotice();
    // Shown over every page after a load found something the person should
    // know (one line per file and kind) until dismissed; empty otherwise.
    [[nodiscard]] QString loadNotice() const;
    Q_INVOKABLE void dismissLoadNotice() { m_state->dismissLoadNotices(); }
    // Shown while a recovery folder from an earlier quit waits to be restored or dismissed.
    [[nodiscard]] QString recoveryNotice() const;
    [[nodiscard]] QUrl recoveryFolderUrl() const;
    // Puts the newest recovery folder's data set in place as one change and marks it dealt with.
    Q_INVOKABLE void restoreRecovery();
    // Marks the newest recovery folder as dealt with; its files stay.
    Q_INVOKABLE void dismissRecovery();

    // Remembers that the tour was seen and hides it.
    Q_INVOKABLE void dismissOnboarding();
    // Asks for a folder; a cancelled picker keeps the previous choice.
    Q_INVOKABLE void pickFolder();
    // Marks the screen busy and, once the spinner could be drawn, sets up the folder.
    Q_INVOKABLE void getStarted();
    // Remembers the chosen folder and loads or creates its data; on failure the
    // reason is shown and the screen can be used again.
    void finishSetup();
    // Floats a message over the window; pages pass texts their rules chose.
    Q_INVOKABLE void showMessage(const QString& text, const QString& color, int durationMs = kMessageMs)
    {
        Q_EMIT message(text, color, durationMs);
    }
    // Asks the main layout to open the full-window entry form for a kind
    // ("networth", "income", "expense"); an empty record means a new entry.
    Q_INVOKABLE void openEntryForm(const QString& kind, const QVariantMap& existing = {})
    {
        Q_EMIT entryFormRequested(kind, existing);
    }
    // Asks the page that adds goals, accounts or transfer rules ("goal",
    // "account", "rule") to open its editor for a new one.
    Q_INVOKABLE void requestNewItem(const QString& kind) { Q_EMIT newItemRequested(kind); }
    // Tries a failing save again now.
    Q_INVOKABLE void retrySaving() { m_storage->retrySaving(); }
    // Shown on the setup screen when loading the remembered folder failed at start.
    void setSetupError(const QString& reason);
    // The remembered folder could not be opened because another program holds it.
    void setHeldFolder(const QString& folder);

Q_SIGNALS:
    void changed();
    // A floating message for the user, with its background colour as "#aarrggbb".
    void message(const QString& text, const QString& color, int durationMs);
    // A floating message with an "Undo" action that takes back the last change.
    void undoableMessage(const QString& text, int durationMs);
    void entryFormRequested(const QString& kind, const QVariantMap& existing);
    void newItemRequested(const QString& kind);

private:
    AppState* m_state;
    DataStorage* m_storage;
    MarkOnboardingDone m_markOnboardingDone;
    bool m_showOnboarding;
    QString m_selectedPath;
    bool m_busy = false;
    QString m_setupError;
    QString m_heldFolder; // held by another computer; empty when not
    bool m_startNoticeDismissed = false;
    QStringList m_recoveries; // newest first
};

// The lasting notice while saving fails: what is not saved and that it is retried.
QString saveNoticeText(const SaveStatus& status);
// Said when someone else's version of changed files was kept beside the data set.
QString outsideCopiesMessage(const QStringList& fileNames);
// Said when a change was refused because the data folder is open read-only.
QString changeRefusedMessage(const QString& reason);
// Said when files changed outside could not be read again.
QString reloadFailureMessage(const QString& reason);
// Said when files changed outside were read again, with what became of the window's changes.
QString reloadMessage(const ReloadOutcome& outcome);
// Said when the data folder or its files are gone while the window has the data.
QString filesGoneMessage(const QString& folderDisplay);
// The notice about a recovery folder (shown with its path shortened).
QString recoveryNoticeText(const QString& folder);
// Said once a recovery folder's data set is in place.
QString recoveryRestoredMessage();

} // namespace aurelo
