#include "settings_page.h"

#include "colour_names.h"

#include <QDir>
#include <QLocale>

#include "amount_input.h"
#include "app_constants.h"
#include "formatters.h"
#include "numbers.h"

namespace aurelo {
namespace {

constexpr Argb kCopiedColor = 0xFF37474F;
constexpr int kCopiedMessageMs = 3000;

QString linkUrl(const QString& page)
{
    return QStringLiteral("https://") + QString::fromUtf16(kWebsiteHost) + page;
}

} // namespace

std::optional<SettingsMessage> folderChangeMessage(const FolderChange& change)
{
    if (change.error)
        return SettingsMessage{QStringLiteral("Could not change the data folder: ") + *change.error, kRed,
                               kFolderMessageMs};
    if (!change.result)
        return std::nullopt;
    if (*change.result == FolderChangeResult::loaded)
        return SettingsMessage{QStringLiteral("Data loaded from new folder"), kGreen, kFolderMessageMs};
    return SettingsMessage{QStringLiteral("New folder ready — no existing data found"), kFreshFolderColor,
                           kFolderMessageMs};
}

QString LegalLink::shownUrl() const
{
    QString shown = url;
    return shown.remove(0, url.startsWith(QStringLiteral("https://")) ? 8 : 0);
}

QString LegalLink::copiedMessage() const
{
    return title + QStringLiteral(" link copied: ") + url;
}

const QList<LegalLink>& legalLinks()
{
    static const QList<LegalLink> links{
        {QStringLiteral("Terms and Conditions"), linkUrl(QStringLiteral("/terms.html"))},
        {QStringLiteral("Privacy Policy"), linkUrl(QStringLiteral("/privacy.html"))},
    };
    return links;
}

QString versionText()
{
    return QStringLiteral("v") + QStringLiteral(AURELO_VERSION);
}

QVariantList SettingsPage::currencies() const
{
    const QString current = state() ? state()->currency() : emptyStorageData.tweaks.currency;
    QVariantList list;
    for (const Currency& currency : kCurrencies()) {
        list.append(QVariantMap{
            {QStringLiteral("code"), currency.code},
            {QStringLiteral("name"), currency.name},
            {QStringLiteral("symbol"), currencySymbol(currency.code)},
            {QStringLiteral("selected"), currency.code == current},
        });
    }
    return list;
}

QVariantList SettingsPage::accents() const
{
    const Argb current = state() ? state()->tweaks().accentColor : kDefaultAccentColor;
    QVariantList list;
    for (const Argb color : kAccentChoices) {
        list.append(QVariantMap{
            {QStringLiteral("color"), argbName(color)},
            {QStringLiteral("selected"), color == current},
            {QStringLiteral("name"), QStringLiteral("Accent colour ") + colourName(color)},
        });
    }
    return list;
}

QVariantList SettingsPage::links() const
{
    QVariantList list;
    for (const LegalLink& link : legalLinks()) {
        list.append(QVariantMap{
            {QStringLiteral("title"), link.title},
            {QStringLiteral("subtitle"), link.shownUrl()},
            {QStringLiteral("url"), link.url},
        });
    }
    return list;
}

void SettingsPage::chooseCurrency(const QString& code)
{
    if (AppState* s = state())
        s->setTweaks(s->tweaks().copyWith(std::nullopt, code));
}

void SettingsPage::chooseAccent(int index)
{
    AppState* s = state();
    if (!s || index < 0 || index >= int(kAccentChoices.size()))
        return;
    s->setTweaks(s->tweaks().copyWith(kAccentChoices[std::size_t(index)]));
}

void SettingsPage::changeFolder()
{
    AppState* s = state();
    if (!s)
        return;
    if (const auto shown = folderChangeMessage(s->pickAndChangeFolder()))
        Q_EMIT message(shown->text, argbName(shown->color), shown->durationMs);
}

void SettingsPage::copyLink(int index)
{
    if (index < 0 || index >= legalLinks().size())
        return;
    const LegalLink& link = legalLinks().at(index);
    Q_EMIT copyRequested(link.url);
    Q_EMIT message(link.copiedMessage(), argbName(kCopiedColor), kCopiedMessageMs);
}

} // namespace aurelo

namespace aurelo {

QString backupLabel(const BackupInfo& backup)
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom)
        .toString(backup.time, QStringLiteral("d MMM yyyy, HH:mm"));
}

QString dataCountsText(const StorageData& data)
{
    const qsizetype entries = data.nwItems.size() + data.incItems.size() + data.expItems.size();
    const qsizetype goals = data.goals.size();
    return QStringLiteral("%1 %2, %3 %4")
        .arg(groupedWhole(entries, QStringLiteral("USD")), entriesWord(entries), QString::number(goals),
             goals == 1 ? QStringLiteral("goal") : QStringLiteral("goals"));
}

QString restoreQuestionText(const QString& label, const StorageData& backup, const StorageData& today)
{
    return QStringLiteral("Restore the backup of %1? It holds %2 · today %3. Undo takes it back.")
        .arg(label, dataCountsText(backup), dataCountsText(today));
}

QString lastBackupText(const QList<BackupInfo>& backups)
{
    if (backups.isEmpty())
        return QStringLiteral("No backup yet: one is made before the first save of each day");
    return QStringLiteral("Last backup: ") + backupLabel(backups.first());
}

void SettingsPage::refresh()
{
    // A save may have made the day's backup: the list follows every report of the saver.
    if (AppState* s = state(); s && !m_watchingSaves) {
        m_watchingSaves = connect(s, &AppState::saveStatusChanged, this, &SettingsPage::changed);
    }
    Q_EMIT changed();
}

QString SettingsPage::lastBackupTextProperty() const
{
    const AppState* s = state();
    return s && s->storage() ? lastBackupText(s->storage()->backups()) : QString();
}

QVariantList SettingsPage::backupList() const
{
    QVariantList result;
    const AppState* s = state();
    if (!s || !s->storage())
        return result;
    for (const BackupInfo& backup : s->storage()->backups())
        result.append(QVariantMap{{QStringLiteral("label"), backupLabel(backup)}});
    return result;
}

QUrl SettingsPage::backupFolderUrl() const
{
    const AppState* s = state();
    return s && s->storage() ? QUrl::fromLocalFile(s->storage()->backupFolder()) : QUrl();
}

std::optional<SettingsPage::PendingRestore> SettingsPage::readBackup(int index)
{
    AppState* s = state();
    if (!s || !s->storage())
        return std::nullopt;
    const QList<BackupInfo> backups = s->storage()->backups();
    if (index < 0 || index >= backups.size())
        return std::nullopt;
    const BackupInfo backup = backups.at(index);
    const LoadResult loaded = s->storage()->loadBackupForRestore(backup.path);
    if (loaded.error) {
        Q_EMIT message(QStringLiteral("Could not restore the backup: ") + *loaded.error, argbName(kRed),
                       6000);
        return std::nullopt;
    }
    return PendingRestore{index, backupLabel(backup), loaded.data};
}

void SettingsPage::restore(const PendingRestore& pending)
{
    AppState* s = state();
    if (!s)
        return;
    s->replaceData(pending.data, QStringLiteral("restore the backup of ") + pending.label);
    Q_EMIT undoableMessage(QStringLiteral("Backup of %1 restored").arg(pending.label), kFolderMessageMs * 2);
}

void SettingsPage::askRestore(int index)
{
    m_pendingRestore = readBackup(index);
    Q_EMIT changed();
}

QString SettingsPage::restoreQuestion() const
{
    const AppState* s = state();
    if (!m_pendingRestore || !s)
        return {};
    return restoreQuestionText(m_pendingRestore->label, m_pendingRestore->data, s->snapshot());
}

void SettingsPage::confirmRestore()
{
    if (!m_pendingRestore)
        return;
    const PendingRestore pending = *m_pendingRestore;
    m_pendingRestore.reset();
    restore(pending);
    Q_EMIT changed();
}

void SettingsPage::cancelRestore()
{
    if (!m_pendingRestore)
        return;
    m_pendingRestore.reset();
    Q_EMIT changed();
}

void SettingsPage::restoreBackup(int index)
{
    if (const auto pending = readBackup(index))
        restore(*pending);
}

QString SettingsPage::backupFolderText() const
{
    const AppState* s = state();
    return s && s->storage() ? homeShortened(QDir::toNativeSeparators(s->storage()->backupFolder()))
                             : QString();
}

void SettingsPage::copyBackupFolder()
{
    const AppState* s = state();
    if (!s || !s->storage())
        return;
    const QString path = QDir::toNativeSeparators(s->storage()->backupFolder());
    Q_EMIT copyRequested(path);
    Q_EMIT message(QStringLiteral("Backups folder copied: ") + path, argbName(kCopiedColor),
                   kCopiedMessageMs);
}

} // namespace aurelo
