#include "recovery_oracle.h"

#include "data_files.h"
#include "data_set_commit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <system_error>

namespace aurelo::fuzz {
namespace {

namespace stdfs = std::filesystem;

const QString kSuffix = QStringLiteral("_1");
const QString kStamp = QStringLiteral("20260101_000000");

struct Entry {
    enum class Kind { File, Link, Folder, Other } kind = Kind::Other;
    std::string linkTarget;
    QByteArray bytes;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

// Everything under `root`, links not followed.
Snapshot snapshot(const QString& root)
{
    Snapshot entries;
    std::error_code error;
    const stdfs::path base(root.toStdString());
    for (auto it = stdfs::recursive_directory_iterator(base, error); !error && it != stdfs::end(it);
         it.increment(error)) {
        Entry entry;
        std::error_code entryError;
        const stdfs::file_status status = it->symlink_status(entryError);
        if (stdfs::is_symlink(status)) {
            entry.kind = Entry::Kind::Link;
            entry.linkTarget = stdfs::read_symlink(it->path(), entryError).string();
        } else if (stdfs::is_regular_file(status)) {
            entry.kind = Entry::Kind::File;
            QFile file(QString::fromStdString(it->path().string()));
            if (file.open(QIODevice::ReadOnly))
                entry.bytes = file.readAll();
        } else if (stdfs::is_directory(status)) {
            entry.kind = Entry::Kind::Folder;
        }
        // Lexically: relative() would follow a link to the name of what it points to.
        entries[it->path().lexically_relative(base).string()] = entry;
    }
    return entries;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool link(const QString& target, const QString& path)
{
    std::error_code error;
    stdfs::create_symlink(stdfs::path(target.toStdString()), stdfs::path(path.toStdString()), error);
    return !error;
}

// A file's bytes, following links; nothing when there is none to read.
std::optional<QByteArray> contentsOf(const QString& path)
{
    std::error_code error;
    if (!stdfs::is_regular_file(stdfs::path(path.toStdString()), error))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::string text(const QString& value)
{
    return value.toStdString();
}

} // namespace

std::string recoveryProblem(QByteArrayView input)
{
    if (input.size() < 5)
        return {};
    const auto byte = [&](int i) { return quint8(input[i]); };
    const int existing = byte(0) | (byte(1) << 8);
    const int temporaries = byte(2) | (byte(3) << 8);
    const int planted = byte(4);
    const QByteArray recordText = input.sliced(5).toByteArray();

    QTemporaryDir dir;
    if (!dir.isValid())
        return "no temporary folder";
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString linked = dir.filePath(QStringLiteral("linked"));
    for (const QString& folder : {data, outside, linked})
        QDir().mkpath(folder);
    write(outside + QStringLiteral("/a.csv"), "outside a");
    write(outside + QStringLiteral("/b.csv"), "outside b");

    // Where each data file's bytes are, and what they are before and after a completed commit.
    struct DataFile {
        QString path;
        QString file;
        std::optional<QByteArray> before;
        std::optional<QByteArray> after;
        bool link = false;
    };
    std::array<DataFile, kDataFileBaseNames.size()> files;
    for (size_t i = 0; i < files.size(); ++i) {
        const QString name = QLatin1String(kDataFileBaseNames[i]) + kSuffix + QStringLiteral(".csv");
        DataFile& file = files[i];
        file.path = data + u'/' + name;
        file.file = file.path;
        file.link = i == 1 && (planted & 8);
        if (file.link) {
            file.file = linked + u'/' + name;
            link(file.file, file.path);
        }
        const QByteArray mark = QByteArray(kDataFileBaseNames[i]);
        if (existing & (1 << i)) {
            write(file.file, "old " + mark);
            file.before = "old " + mark;
        }
        file.after = file.before;
        const QString temp = QFileInfo(file.file).path() + QStringLiteral("/.") +
                             QFileInfo(file.file).fileName() + QStringLiteral(".aurelo-saving");
        if (i == 0 && (planted & 4)) {
            link(outside + QStringLiteral("/a.csv"), temp);
        } else if (temporaries & (1 << i)) {
            write(temp, "new " + mark);
            file.after = "new " + mark;
        }
    }
    const QString record =
        data + QStringLiteral("/.aurelo-commit") + ((planted & 1) ? QStringLiteral("_2") : kSuffix);
    if (planted & 2)
        link(outside + QStringLiteral("/a.csv"), record);
    else
        write(record, QByteArray(recordText).replace("@L", linked.toUtf8()));
    if (planted & 16)
        link(outside + QStringLiteral("/b.csv"), data + QStringLiteral("/.aurelo-commit_1.aurelo-saving"));
    if (planted & 32)
        link(outside + QStringLiteral("/b.csv"),
             data + u'/' + outsideCopyName(kStamp, QStringLiteral("goals_1.csv")));

    const Snapshot before = snapshot(dir.path());
    (void)recoverFolder(FileSystem::real(), data, kStamp);
    const Snapshot after = snapshot(dir.path());

    for (const auto& item : after) {
        const std::string& path = item.first;
        const Entry& entry = item.second;
        const auto old = before.find(path);
        if (old == before.end()) {
            // New names: only copies in the folder, each of one of the old files.
            const QString name = QString::fromStdString(path);
            if (!name.startsWith(QStringLiteral("data/outside-edit_")))
                return "a new name appeared: " + path;
            if (entry.kind != Entry::Kind::File)
                return "a copy is not a file: " + path;
            const bool ofAnOldFile = std::any_of(files.cbegin(), files.cend(), [&](const DataFile& file) {
                return file.before && *file.before == entry.bytes;
            });
            if (!ofAnOldFile)
                return "a copy holds what no old file held: " + path;
        } else if (!(old->second == entry)) {
            // Only the nine files (where they are) change; they are checked below.
            const bool dataFile = std::any_of(files.cbegin(), files.cend(), [&](const DataFile& file) {
                return QDir(dir.path()).relativeFilePath(file.file).toStdString() == path;
            });
            if (!dataFile)
                return "something that is not a data file changed: " + path + " (" +
                       std::to_string(int(old->second.kind)) + " " + old->second.bytes.toStdString() +
                       " -> " + std::to_string(int(entry.kind)) + " " + entry.bytes.toStdString() + ")";
        }
    }
    for (const auto& [path, entry] : before) {
        if (after.count(path))
            continue;
        const QString name = QFileInfo(QString::fromStdString(path)).fileName();
        if (!name.endsWith(QStringLiteral(".aurelo-saving")) &&
            !name.startsWith(QStringLiteral(".aurelo-commit")))
            return "something that is not the program's own was removed: " + path;
    }
    bool allBefore = true;
    bool allAfter = true;
    for (const DataFile& file : files) {
        if (file.link != stdfs::is_symlink(stdfs::symlink_status(stdfs::path(file.path.toStdString()))))
            return "a data file that was a link is none now, or the other way round: " + text(file.path);
        const std::optional<QByteArray> now = contentsOf(file.path);
        allBefore = allBefore && now == file.before;
        allAfter = allAfter && now == file.after;
    }
    if (!allBefore && !allAfter)
        return "the nine files are neither the old set nor the new one";
    return {};
}

} // namespace aurelo::fuzz
