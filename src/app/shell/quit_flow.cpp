#include "quit_flow.h"

#include "storage_reason.h"

namespace aurelo {

QString unsavedChangesText(const SaveStatus& status)
{
    const QString since =
        status.unsavedSince.isValid()
            ? QStringLiteral(" made since %1").arg(status.unsavedSince.toString(QStringLiteral("HH:mm")))
            : QString();
    QString text = status.unsaved == 1
                       ? QStringLiteral("1 change%1 is not saved.").arg(since)
                       : QStringLiteral("%1 changes%2 are not saved.").arg(status.unsaved).arg(since);
    if (status.error)
        text += QStringLiteral(" The last attempt failed: ") + storageReasonForPerson(*status.error) + u'.';
    return text + (status.unsaved == 1 ? QStringLiteral(" Quitting now loses it.")
                                       : QStringLiteral(" Quitting now loses them."));
}

QuitFlow::QuitFlow(DataStorage* storage, std::function<void()> quit, QObject* parent)
    : QObject(parent), m_storage(storage), m_quit(std::move(quit))
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &QuitFlow::poll);
}

QString QuitFlow::savingText() const
{
    return QStringLiteral("Saving…");
}

QString QuitFlow::question() const
{
    return QStringLiteral("Your latest changes could not be saved");
}

bool QuitFlow::allSaved()
{
    if (!m_storage)
        return true;
    if (m_storage->saveStatus().unsaved > 0)
        return false;
    // Someone else's version that replaced the last save is read (and the
    // window's changes carried onto it) before the end, not after.
    m_storage->checkForOutsideChanges();
    // With its folder or files gone the data set is in memory only: it is saved again or asked about.
    if (!m_savedAgain && m_saveAgain && m_storage->dataOnlyInMemory()) {
        m_savedAgain = true;
        m_saveAgain();
    }
    return m_storage->saveStatus().unsaved == 0;
}

bool QuitFlow::requestQuit()
{
    if (m_done)
        return true;
    if (!m_saving && !m_asking && allSaved()) {
        m_done = true;
        return true;
    }
    if (!m_saving && !m_asking)
        startWaiting();
    return false;
}

void QuitFlow::requestUnattendedQuit()
{
    if (m_done)
        return;
    if (m_unattended) {
        keepUnsavedAndQuit();
        return;
    }
    m_unattended = true;
    m_unattendedSince.start();
    if (requestQuit()) {
        if (m_quit)
            m_quit();
    } else {
        m_poll.start(); // also while the question is shown: the limit holds
    }
}

void QuitFlow::keepUnsavedAndQuit()
{
    if (m_done)
        return;
    if (m_storage && m_storage->saveStatus().unsaved > 0) {
        // The storage logs where the data set went, or why it could not be written.
        m_storage->keepUnsavedForRecovery();
        m_storage->discardUnsaved();
    }
    finish();
}

void QuitFlow::startWaiting()
{
    m_saving = true;
    m_asking = false;
    m_storage->retrySaving();
    m_waited.start();
    m_poll.start();
    Q_EMIT changed();
}

void QuitFlow::tryAgain()
{
    if (!m_asking)
        return;
    m_savedAgain = false;
    startWaiting();
}

void QuitFlow::quitWithoutSaving()
{
    if (!m_asking || !m_storage)
        return;
    m_storage->discardUnsaved();
    finish();
}

void QuitFlow::keepWorking()
{
    if (!m_asking)
        return;
    m_asking = false;
    Q_EMIT changed();
}

void QuitFlow::poll()
{
    if (m_unattended && m_unattendedSince.elapsed() >= m_unattendedLimitMs) {
        keepUnsavedAndQuit();
        return;
    }
    // The saver goes on retrying while the question is shown; once it gets
    // through, the question has nothing left to ask.
    if (allSaved()) {
        finish();
        return;
    }
    if (m_asking)
        return;
    const SaveStatus status = m_storage->saveStatus();
    const qint64 waited = m_waited.elapsed();
    if ((status.error && waited >= kFailingWaitMs) || waited >= kSlowWaitMs) {
        m_saving = false;
        m_asking = true;
        m_details = unsavedChangesText(status);
        Q_EMIT changed();
    }
}

void QuitFlow::finish()
{
    m_poll.stop();
    m_saving = false;
    m_asking = false;
    m_done = true;
    Q_EMIT changed();
    if (m_quit)
        m_quit();
}

} // namespace aurelo
