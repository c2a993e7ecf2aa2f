#include "backups.h"

#include "data_files.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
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

// One spelling per folder, so that "a/b/" and "a/./b" are the same folder.
QString folderKey(const QString& folder)
{
    return folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// The folder a backup names; empty when it names none. A named folder is a
// single line of text; anything else is not trusted as one.
QString folderOf(const QString& backup)
{
    QFile file(QDir(backup).filePath(Backups::kFolderFileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.read(64 * 1024)).trimmed();
    return text.contains(u'\n') ? QString() : folderKey(text);
}

bool sameFolder(const BackupInfo& backup, const QString& key)
{
    return backup.folder.isEmpty() || backup.folder == key;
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

QList<BackupInfo> Backups::list(const QString& folder) const
{
    const QString backups = root();
    QList<BackupInfo> result;
    if (backups.isEmpty())
        return result;
    const QString key = folderKey(folder);
    const QDir dir(backups);
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const QDateTime time = timeOf(name);
        if (!time.isValid())
            continue;
        BackupInfo backup{dir.filePath(name), time, folderOf(dir.filePath(name))};
        if (key.isEmpty() || sameFolder(backup, key))
            result.append(backup);
    }
    return result;
}

StorageError Backups::backUpIfDue(FileSystem& fs, const QString& folder, const QString& suffix,
                                  const QDateTime& now)
{
    if (root().isEmpty())
        return std::nullopt;
    const QList<BackupInfo> existing = list(folder);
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
    // Two folders backed up in the same second get names a second apart.
    QDateTime named = now;
    QString target = QDir(root()).filePath(named.toString(kNameFormat));
    for (int tries = 0; QFileInfo::exists(target) && tries < 60; ++tries) {
        if (folderOf(target) == folderKey(folder))
            return std::nullopt;
        named = named.addSecs(1);
        target = QDir(root()).filePath(named.toString(kNameFormat));
    }
    if (QFileInfo::exists(target))
        return std::nullopt;
    // Copied into a folder of another name first, so a half copy never counts as a backup.
    removeLeftovers();
    const QString partial = target + kPartialEnding;
    QDir(partial).removeRecursively();
    if (StorageError error = fs.createFolder(partial))
        return error;
    for (const QString& name : names) {
        // A block at a time: a backup of a large data set never holds a file whole.
        StorageError readError;
        StorageError error =
            fs.writeDurablyInPieces(partial + u'/' + name, [&](const FileSystem::ByteSink& sink) {
                readError = readRegularFileInPieces(folder + u'/' + name, sink);
            });
        if (readError)
            error = readError;
        if (error) {
            QDir(partial).removeRecursively();
            return error;
        }
    }
    if (StorageError error =
            fs.writeDurably(partial + u'/' + kFolderFileName, (folderKey(folder) + u'\n').toUtf8())) {
        QDir(partial).removeRecursively();
        return error;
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
    // The first backup of each folder and month: the last one met, going from
    // newest to oldest. Each folder keeps its own history.
    std::map<std::pair<QString, int>, QString> firstOfMonth;
    const auto monthOf = [](const BackupInfo& backup) {
        return std::pair{backup.folder, backup.time.date().year() * 12 + backup.time.date().month()};
    };
    for (const BackupInfo& backup : all)
        firstOfMonth[monthOf(backup)] = backup.path;
    for (const BackupInfo& backup : all) {
        const QDate date = backup.time.date();
        if (date >= firstDayKept)
            continue;
        const bool monthly = date >= firstMonthKept && firstOfMonth[monthOf(backup)] == backup.path;
        if (!monthly)
            QDir(backup.path).removeRecursively();
    }
}

} // namespace aurelo
