#include "backups.h"

#include "data_files.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace aurelo {
namespace {

const QString kNameFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
const QString kPartialEnding = QStringLiteral(".partial");

QDateTime timeOf(const QString& name)
{
    return QDateTime::fromString(name, kNameFormat);
}

} // namespace

Backups::Backups(QString root) : m_root(std::move(root)) {}

void Backups::setRoot(const QString& root)
{
    std::lock_guard lock(m_mutex);
    m_root = root;
}

QString Backups::root() const
{
    std::lock_guard lock(m_mutex);
    return m_root;
}

QList<BackupInfo> Backups::list() const
{
    const QString folder = root();
    QList<BackupInfo> result;
    if (folder.isEmpty())
        return result;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const QDateTime time = timeOf(name);
        if (time.isValid())
            result.append({dir.filePath(name), time});
    }
    return result;
}

StorageError Backups::backUpIfDue(FileSystem& fs, const QString& folder, const QString& suffix,
                                  const QDateTime& now)
{
    if (root().isEmpty())
        return std::nullopt;
    const QList<BackupInfo> existing = list();
    const bool done = std::any_of(existing.cbegin(), existing.cend(),
                                  [&](const BackupInfo& backup) { return backup.time.date() == now.date(); });
    if (done)
        return std::nullopt;
    StorageError error = copySet(fs, folder, suffix, now);
    rotate(now.date());
    return error;
}

StorageError Backups::backUpNow(FileSystem& fs, const QString& folder, const QString& suffix,
                                const QDateTime& now)
{
    if (root().isEmpty())
        return QStringLiteral("no folder for backups");
    return copySet(fs, folder, suffix, now);
}

StorageError Backups::copySet(FileSystem& fs, const QString& folder, const QString& suffix,
                              const QDateTime& now)
{
    QStringList names;
    for (const char* baseName : kDataFileBaseNames) {
        const QString path = dataFilePath(folder, baseName, suffix);
        if (QFileInfo::exists(path))
            names.append(QFileInfo(path).fileName());
    }
    if (names.isEmpty())
        return std::nullopt;
    const QString target = QDir(root()).filePath(now.toString(kNameFormat));
    if (QFileInfo::exists(target))
        return std::nullopt;
    // Copied into a folder of another name first, so a half copy never counts as a backup.
    removeLeftovers();
    const QString partial = target + kPartialEnding;
    QDir(partial).removeRecursively();
    if (StorageError error = fs.createFolder(partial))
        return error;
    for (const QString& name : names) {
        QByteArray bytes;
        StorageError error = fs.read(folder + u'/' + name, bytes);
        if (!error)
            error = fs.writeDurably(partial + u'/' + name, bytes);
        if (error) {
            QDir(partial).removeRecursively();
            return error;
        }
    }
    return fs.rename(partial, target);
}

void Backups::removeLeftovers()
{
    const QString folder = root();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& info :
         dir.entryInfoList({u'*' + kPartialEnding}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only folders of the backups' own names, never through a link.
        if (info.isSymLink() || !timeOf(info.fileName().chopped(kPartialEnding.size())).isValid())
            continue;
        if (info.lastModified().toUTC().secsTo(now) >= kPartialAgeSecs)
            QDir(info.filePath()).removeRecursively();
    }
}

void Backups::rotate(const QDate& today)
{
    removeLeftovers();
    const QList<BackupInfo> all = list(); // newest first
    const QDate firstDayKept = today.addDays(-(kDaysKept - 1));
    const QDate firstMonthKept = QDate(today.year(), today.month(), 1).addMonths(-(kMonthsKept - 1));
    // The first backup of each month: the last one met, going from newest to oldest.
    std::map<int, QString> firstOfMonth;
    for (const BackupInfo& backup : all)
        firstOfMonth[backup.time.date().year() * 12 + backup.time.date().month()] = backup.path;
    for (const BackupInfo& backup : all) {
        const QDate date = backup.time.date();
        if (date >= firstDayKept)
            continue;
        const bool monthly =
            date >= firstMonthKept && firstOfMonth[date.year() * 12 + date.month()] == backup.path;
        if (!monthly)
            QDir(backup.path).removeRecursively();
    }
}

} // namespace aurelo
