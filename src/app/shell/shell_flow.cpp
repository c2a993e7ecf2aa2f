#include "shell_flow.h"

#include "app_constants.h"
#include "formatters.h"
#include "storage_reason.h"

#include <QDebug>
#include <QTimer>

#include <utility>

namespace aurelo {

QString saveNoticeText(const SaveStatus& status)
{
    if (status.unsaved == 0 || !status.error)
        return {};
    const QString changes = status.unsaved == 1 ? QStringLiteral("1 change is")
                                                : QStringLiteral("%1 changes are").arg(status.unsaved);
    return QStringLiteral("Not saved: %1 kept in this window only (%2). Aurelo keeps trying.")
        .arg(changes, storageReasonForPerson(*status.error));
}

QString outsideCopiesMessage(const QStringList& fileNames)
{
    return QStringLiteral("Files changed outside Aurelo while saving. Their version is kept as %1")
        .arg(fileNames.join(QStringLiteral(", ")));
}

QString changeRefusedMessage(const QString& reason)
{
    return QStringLiteral("Not changed. %1").arg(reason);
}

QString reloadFailureMessage(const QString& reason)
{
    return QStringLiteral("Files changed outside Aurelo and could not be read again: %1. "
                          "Nothing is saved over them until they can be read.")
        .arg(reason);
}

QString reloadMessage(const ReloadOutcome& outcome)
{
    QString text = QStringLiteral("Data reloaded: files changed outside Aurelo");
    if (outcome.reapplied > 0)
        text +=
            outcome.reapplied == 1
                ? QStringLiteral(". 1 change made in this window is kept on top (Undo takes it back)")
                : QStringLiteral(". %1 changes made in this window are kept on top (Undo takes them back)")
                      .arg(outcome.reapplied);
    if (outcome.conflicts > 0)
        text += QStringLiteral(". Records changed outside and here keep the outside version");
    if (!outcome.copies.isEmpty())
        text += QStringLiteral("; this window's version is kept as %1")
                    .arg(outcome.copies.join(QStringLiteral(", ")));
    return text;
}

QString filesGoneMessage(const QString& folderDisplay)
{
    return QStringLiteral("The data files in %1 are gone. Your data is still in this window; Aurelo "
                          "writes the whole set there again.")
        .arg(folderDisplay);
}

QString recoveryNoticeText(const QString& folder)
{
    return QStringLiteral("Changes that could not be saved when Aurelo last quit are kept in %1.")
        .arg(homeShortened(folder));
}

QString recoveryRestoredMessage()
{
    return QStringLiteral("The unsaved changes are restored. Undo takes them back.");
}

ShellFlow::ShellFlow(AppState* state, DataStorage* storage, bool onboardingDone,
                     MarkOnboardingDone markOnboardingDone, QObject* parent)
    : QObject(parent), m_state(state), m_storage(storage),
      m_markOnboardingDone(std::move(markOnboardingDone)), m_showOnboarding(!onboardingDone)
{
    connect(state, &AppState::saveStatusChanged, this, [this] {
        const QStringList copies = m_state->saveStatus().outsideCopies;
        if (!copies.isEmpty())
            Q_EMIT message(outsideCopiesMessage(copies), argbName(kOrange), 10000);
        Q_EMIT changed();
    });
    connect(state, &AppState::loadNoticesChanged, this, &ShellFlow::changed);
    connect(state, &AppState::deleted, this,
            [this](const QString& text) { Q_EMIT undoableMessage(text, kUndoMessageMs); });
    connect(state, &AppState::reloaded, this, [this] {
        const ReloadOutcome& outcome = m_state->lastReload();
        const bool plain = outcome.reapplied == 0 && outcome.conflicts == 0;
        Q_EMIT message(reloadMessage(outcome), argbName(plain ? kGreen : kOrange),
                       plain ? kMessageMs : 10000);
    });
    connect(state, &AppState::changeRefused, this, [this](const QString& reason) {
        Q_EMIT message(changeRefusedMessage(reason), argbName(kRed), 10000);
        Q_EMIT changed();
    });
    connect(state, &AppState::filesGone, this,
            [this] { Q_EMIT message(filesGoneMessage(m_storage->folderDisplay()), argbName(kRed), 10000); });
    m_recoveries = storage->pendingRecoveries();
    connect(state, &AppState::reloadFailed, this, [this](const QString& reason) {
        Q_EMIT message(reloadFailureMessage(reason), argbName(kRed), 10000);
    });
}

QString ShellFlow::saveNotice() const
{
    return saveNoticeText(m_state->saveStatus());
}

QString ShellFlow::storageNotice() const
{
    if (!m_storage)
        return {};
    const QString readOnly = m_storage->readOnlyReason();
    if (!readOnly.isEmpty())
        return readOnly;
    return m_startNoticeDismissed ? QString() : m_storage->startNotice();
}

bool ShellFlow::storageNoticeDismissable() const
{
    return m_storage && m_storage->readOnlyReason().isEmpty() && !storageNotice().isEmpty();
}

void ShellFlow::dismissStorageNotice()
{
    m_startNoticeDismissed = true;
    Q_EMIT changed();
}

QString ShellFlow::loadNotice() const
{
    return m_state->loadNotices().join(u'\n');
}

QString ShellFlow::recoveryNotice() const
{
    return m_recoveries.isEmpty() ? QString() : recoveryNoticeText(m_recoveries.first());
}

QUrl ShellFlow::recoveryFolderUrl() const
{
    return m_recoveries.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_recoveries.first());
}

void ShellFlow::restoreRecovery()
{
    if (m_recoveries.isEmpty() || !m_state->ready())
        return;
    const QString folder = m_recoveries.first();
    const LoadResult loaded = m_storage->loadBackupForRestore(folder);
    if (loaded.error) {
        Q_EMIT message(*loaded.error, argbName(kRed), 10000);
        return;
    }
    m_state->replaceData(loaded.data, QStringLiteral("restore the unsaved changes"));
    Q_EMIT message(recoveryRestoredMessage(), argbName(kGreen), kMessageMs);
    dismissRecovery();
}

void ShellFlow::dismissRecovery()
{
    if (m_recoveries.isEmpty())
        return;
    m_storage->dismissRecovery(m_recoveries.takeFirst());
    Q_EMIT changed();
}

QString ShellFlow::displayFolder() const
{
    return m_selectedPath.isEmpty() ? QString() : homeShortened(m_selectedPath);
}

void ShellFlow::dismissOnboarding()
{
    if (m_markOnboardingDone) {
        if (const auto error = m_markOnboardingDone())
            qWarning().noquote() << "AURELO preferences error:" << *error;
    }
    m_showOnboarding = false;
    Q_EMIT changed();
}

void ShellFlow::pickFolder()
{
    if (m_busy)
        return;
    if (const auto path = m_storage->pickFolder()) {
        m_selectedPath = *path;
        m_setupError.clear();
        Q_EMIT changed();
    }
}

void ShellFlow::getStarted()
{
    if (!canStart())
        return;
    m_busy = true;
    m_setupError.clear();
    Q_EMIT changed();
    QTimer::singleShot(30, this, &ShellFlow::finishSetup);
}

void ShellFlow::finishSetup()
{
    StorageError error = m_storage->setFolder(m_selectedPath);
    if (!error)
        error = m_state->init(m_storage);
    m_busy = false;
    m_heldFolder.clear();
    if (error) {
        // Nothing is remembered of a folder that could not be set up.
        m_storage->forgetFolder();
        m_setupError = *error;
        if (m_storage->heldByOtherComputer(m_selectedPath))
            m_heldFolder = m_selectedPath;
    }
    Q_EMIT changed();
}

void ShellFlow::openHereAnyway()
{
    if (!canOpenAnyway())
        return;
    const QString folder = std::exchange(m_heldFolder, QString());
    m_busy = true;
    m_setupError.clear();
    Q_EMIT changed();
    StorageError error = m_storage->openHereAnyway(folder);
    if (!error)
        error = m_state->init(m_storage);
    m_busy = false;
    if (error) {
        m_storage->forgetFolder();
        m_setupError = *error;
        if (m_storage->heldByOtherComputer(folder))
            m_heldFolder = folder;
    }
    Q_EMIT changed();
}

void ShellFlow::setSetupError(const QString& reason)
{
    m_setupError = reason;
    Q_EMIT changed();
}

void ShellFlow::setHeldFolder(const QString& folder)
{
    m_heldFolder = m_storage->heldByOtherComputer(folder) ? folder : QString();
    Q_EMIT changed();
}

} // namespace aurelo
