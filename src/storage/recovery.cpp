#include "recovery.h"

#include "data_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace aurelo {
namespace {

const QString kNameFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
const QString kPartialEnding = QStringLiteral(".partial");
// Names the data folder the files belong to; its presence marks a complete folder.
const QString kOriginName = QStringLiteral("data-folder.txt");
const QString kDismissedName = QStringLiteral(".dismissed");

} // namespace

StorageError RecoveryFolders::write(FileSystem& fs, const StorageData& data, const QString& dataFolder,
                                    const QString& suffix, const QDateTime& now, QString& written) const
{
    if (m_root.isEmpty())
        return QStringLiteral("no place for unsaved changes");
    if (!isPlainSuffix(suffix))
        return QStringLiteral("the file suffix \"%1\" is not a plain name").arg(suffix);
    const QString base = QDir(m_root).filePath(now.toString(kNameFormat));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + kPartialEnding); ++n)
        target = base + QStringLiteral("_%1").arg(n);
    const QString partial = target + kPartialEnding;
    if (StorageError error = fs.createFolder(partial))
        return error;
    const auto fail = [&](const QString& error) -> StorageError {
        QDir(partial).removeRecursively();
        return error;
    };
    for (const char* baseName : kDataFileBaseNames) {
        if (StorageError error =
                fs.writeDurably(dataFilePath(partial, baseName, suffix), encodeDataFile(data, baseName)))
            return fail(*error);
    }
    if (StorageError error = fs.writeDurably(QDir(partial).filePath(kOriginName), dataFolder.toUtf8() + '\n'))
        return fail(*error);
    if (StorageError error = fs.rename(partial, target))
        return fail(*error);
    fs.syncFolder(m_root);
    written = target;
    return std::nullopt;
}

QStringList RecoveryFolders::pending() const
{
    if (m_root.isEmpty())
        return {};
    const QDir root(m_root);
    QStringList folders;
    for (const QString& name :
         root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const QDir folder(root.filePath(name));
        if (name.endsWith(kPartialEnding) || !folder.exists(kOriginName) || folder.exists(kDismissedName))
            continue;
        folders.append(folder.path());
    }
    return folders;
}

QString RecoveryFolders::dataFolderOf(const QString& path)
{
    QFile file(QDir(path).filePath(kOriginName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

StorageError RecoveryFolders::dismiss(FileSystem& fs, const QString& path) const
{
    return fs.writeDurably(QDir(path).filePath(kDismissedName), {});
}

} // namespace aurelo
