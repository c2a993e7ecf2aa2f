#include "shell_flow.h"

#include "app_constants.h"
#include "formatters.h"

#include <QDebug>
#include <QTimer>

namespace aurelo {

QString saveFailureMessage(const QString& reason)
{
    return QStringLiteral("Could not save your data: ") + reason;
}

ShellFlow::ShellFlow(AppState* state, DataStorage* storage, bool onboardingDone,
                     MarkOnboardingDone markOnboardingDone, QObject* parent)
    : QObject(parent), m_state(state), m_storage(storage),
      m_markOnboardingDone(std::move(markOnboardingDone)), m_showOnboarding(!onboardingDone)
{
    connect(state, &AppState::saveFailed, this, [this](const QString& reason) {
        Q_EMIT message(saveFailureMessage(reason), argbName(kRed), 6000);
    });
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
