#include "shell_flow.h"

#include "app_constants.h"
#include "formatters.h"
#include "storage_reason.h"

#include <QDebug>
#include <QTimer>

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

QString reloadFailureMessage(const QString& reason)
{
    return QStringLiteral("Files changed outside Aurelo and could not be read again: %1. "
                          "Nothing is saved over them until they can be read.")
        .arg(reason);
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
    connect(state, &AppState::deleted, this,
            [this](const QString& text) { Q_EMIT undoableMessage(text, kUndoMessageMs); });
    connect(state, &AppState::reloaded, this, [this] {
        Q_EMIT message(QStringLiteral("Data reloaded: files changed outside Aurelo"), argbName(kGreen),
                       kMessageMs);
    });
    connect(state, &AppState::reloadFailed, this, [this](const QString& reason) {
        Q_EMIT message(reloadFailureMessage(reason), argbName(kRed), 10000);
    });
}

QString ShellFlow::saveNotice() const
{
    return saveNoticeText(m_state->saveStatus());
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
    if (error) {
        // Nothing is remembered of a folder that could not be set up.
        m_storage->forgetFolder();
        m_setupError = *error;
    }
    Q_EMIT changed();
}

void ShellFlow::setSetupError(const QString& reason)
{
    m_setupError = reason;
    Q_EMIT changed();
}

} // namespace aurelo
