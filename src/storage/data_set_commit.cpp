#include "data_set_commit.h"

#include "data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>

#include <filesystem>
#include <system_error>

namespace aurelo {
namespace {

const QString kTempEnding = QStringLiteral(".aurelo-saving");
const QString kRecordStart = QStringLiteral(".aurelo-commit");
const QByteArray kRecordHeader = "aurelo commit 1\n";
const QByteArray kRecordEnd = "end\n";

QString tempPath(const QString& folder, const QString& fileName)
{
    return folder + QStringLiteral("/.") + fileName + kTempEnding;
}

QString recordPath(const QString& folder, const QString& suffix)
{
    return folder + u'/' + kRecordStart + suffix;
}

// A data file name as a commit record may list it: a plain .csv name in the folder itself.
bool isPlainDataFileName(const QString& name)
{
    return name.endsWith(QLatin1String(".csv")) && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QLatin1String(".."));
}

QByteArray recordText(const QStringList& fileNames)
{
    QByteArray text = kRecordHeader;
    for (const QString& name : fileNames)
        text += name.toUtf8() + '\n';
    return text + kRecordEnd;
}

// The file names of a complete record; nothing for a damaged one.
std::optional<QStringList> parseRecord(const QByteArray& text)
{
    if (!text.startsWith(kRecordHeader) || !text.endsWith(kRecordEnd))
        return std::nullopt;
    const QByteArray body =
        text.sliced(kRecordHeader.size(), text.size() - kRecordHeader.size() - kRecordEnd.size());
    QStringList names;
    for (const QByteArray& line : body.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString name = QString::fromUtf8(line);
        if (!isPlainDataFileName(name))
            return std::nullopt;
        names.append(name);
    }
    return names;
}

bool exists(const QString& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(path.toStdU16String()), error);
}

// Puts in place the files a commit record names, then removes the record.
StorageError completeCommit(FileSystem& fs, const QString& folder, const QString& record,
                            QStringList* completed)
{
    QByteArray text;
    if (StorageError error = fs.read(record, text))
        return error;
    const std::optional<QStringList> names = parseRecord(text);
    if (names) {
        for (const QString& name : *names) {
            const QString temp = tempPath(folder, name);
            if (!exists(temp))
                continue; // renamed before the interruption
            if (StorageError error = fs.rename(temp, folder + u'/' + name))
                return error;
            if (completed)
                completed->append(name);
        }
        if (StorageError error = fs.syncFolder(folder))
            return error;
    }
    // A damaged record was never put in place whole, so its save never began renaming.
    return fs.remove(record);
}

void removeTemps(FileSystem& fs, const QStringList& paths)
{
    for (const QString& path : paths)
        (void)fs.remove(path);
}

} // namespace

FileLedger::Mark FileLedger::stamp(const QString& path)
{
    namespace fs = std::filesystem;
    const fs::path native(path.toStdU16String());
    std::error_code error;
    Mark mark;
    const auto size = fs::file_size(native, error);
    if (error)
        return mark;
    const auto modified = fs::last_write_time(native, error);
    if (error)
        return mark;
    mark.exists = true;
    mark.size = qint64(size);
    mark.modified = qint64(modified.time_since_epoch().count());
    return mark;
}

size_t FileLedger::contentHash(QByteArrayView bytes)
{
    return qHashBits(bytes.data(), size_t(bytes.size()), 0);
}

void FileLedger::record(const QString& path, QByteArrayView bytes, const QString& stampOf)
{
    recordHash(path, contentHash(bytes), stampOf);
}

void FileLedger::recordHash(const QString& path, size_t hash, const QString& stampOf)
{
    Mark mark = stamp(stampOf.isEmpty() ? path : stampOf);
    mark.hash = hash;
    std::lock_guard lock(m_mutex);
    m_marks.insert(path, mark);
}

void FileLedger::recordMissing(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_marks.insert(path, Mark());
}

void FileLedger::clear()
{
    std::lock_guard lock(m_mutex);
    m_marks.clear();
}

FileLedger::State FileLedger::check(FileSystem& fs, const QString& path, QByteArray* current, QString* error)
{
    std::error_code statusError;
    const auto status = std::filesystem::status(std::filesystem::path(path.toStdU16String()), statusError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        if (error)
            *error = QStringLiteral("cannot replace %1: it is not a file").arg(path);
        return State::Unreadable;
    }
    const Mark now = stamp(path);
    std::optional<Mark> known;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_marks.constFind(path);
        if (found != m_marks.cend())
            known = *found;
    }
    // A file that is gone holds nothing that could be lost.
    if (!now.exists)
        return State::Known;
    if (known && known->exists && known->size == now.size && known->modified == now.modified)
        return State::Known;
    QByteArray bytes;
    if (StorageError readError = fs.read(path, bytes)) {
        if (error)
            *error = *readError;
        return State::Unreadable;
    }
    if (known && known->exists && known->size == bytes.size() &&
        known->hash == qHashBits(bytes.constData(), size_t(bytes.size()), 0)) {
        // Touched, not changed: remember the new time so it is not read again.
        std::lock_guard lock(m_mutex);
        Mark& mark = m_marks[path];
        mark.modified = now.modified;
        return State::Known;
    }
    if (current)
        *current = std::move(bytes);
    return State::Changed;
}

QString outsideCopyName(const QString& stamp, const QString& fileName)
{
    return QStringLiteral("outside-edit_") + stamp + u'_' + fileName;
}

CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataSetContents& contents, const QString& stamp)
{
    return commitDataSet(
        fs, ledger, folder, suffix, [&contents](size_t i) { return contents[i]; }, stamp);
}

CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataFileEncoder& encode, const QString& stamp)
{
    CommitOutcome outcome;
    if ((outcome.error = fs.createFolder(folder)))
        return outcome;
    // A commit that an earlier attempt left half done is finished first, so
    // the temporary files below never mix with those of a recorded commit.
    const QString record = recordPath(folder, suffix);
    if (exists(record)) {
        if ((outcome.error = completeCommit(fs, folder, record, nullptr)))
            return outcome;
    }

    QStringList names;
    QStringList temps;
    std::array<size_t, kDataFileBaseNames.size()> hashes{};
    for (size_t i = 0; i < kDataFileBaseNames.size(); ++i) {
        const QString name = QFileInfo(dataFilePath(folder, kDataFileBaseNames[i], suffix)).fileName();
        const QString temp = tempPath(folder, name);
        const QByteArray bytes = encode(i);
        if ((outcome.error = fs.writeDurably(temp, bytes))) {
            removeTemps(fs, temps);
            return outcome;
        }
        hashes[i] = FileLedger::contentHash(bytes);
        names.append(name);
        temps.append(temp);
    }

    // Never replace what someone else wrote without keeping it.
    for (const QString& name : names) {
        const QString path = folder + u'/' + name;
        QByteArray theirs;
        QString readError;
        const FileLedger::State state = ledger.check(fs, path, &theirs, &readError);
        if (state == FileLedger::State::Unreadable) {
            outcome.error = readError + QStringLiteral("; the file was left as it is");
        } else if (state == FileLedger::State::Changed) {
            QString copy = folder + u'/' + outsideCopyName(stamp, name);
            for (int n = 2; exists(copy); ++n)
                copy = folder + u'/' + outsideCopyName(stamp + u'_' + QString::number(n), name);
            if (!(outcome.error = fs.writeDurably(copy, theirs)))
                outcome.outsideCopies.append(QFileInfo(copy).fileName());
        }
        if (outcome.error) {
            removeTemps(fs, temps);
            return outcome;
        }
    }

    const QString recordTemp = record + kTempEnding;
    outcome.error = fs.writeDurably(recordTemp, recordText(names));
    if (!outcome.error)
        outcome.error = fs.rename(recordTemp, record);
    if (outcome.error) {
        // Before the record is in place nothing has been replaced yet.
        removeTemps(fs, temps << recordTemp);
        return outcome;
    }
    // From here on the save is committed: an interruption is completed from
    // the record. A rename keeps the file's size and time, so the ledger can
    // know the new files before they are in place.
    for (qsizetype i = 0; i < names.size(); ++i)
        ledger.recordHash(folder + u'/' + names[i], hashes[size_t(i)], temps[i]);
    if ((outcome.error = fs.syncFolder(folder)))
        return outcome;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if ((outcome.error = fs.rename(temps[i], folder + u'/' + names[i])))
            return outcome;
    }
    if ((outcome.error = fs.syncFolder(folder)))
        return outcome;
    outcome.error = fs.remove(record);
    return outcome;
}

Recovery recoverFolder(FileSystem& fs, const QString& folder)
{
    Recovery recovery;
    const QDir dir(folder);
    const QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System;
    for (const QString& name : dir.entryList({kRecordStart + u'*'}, filter)) {
        if (name.endsWith(kTempEnding))
            continue;
        if ((recovery.error = completeCommit(fs, folder, dir.filePath(name), &recovery.completed)))
            return recovery;
    }
    for (const QString& name : dir.entryList({QStringLiteral(".*") + kTempEnding}, filter)) {
        if (StorageError error = fs.remove(dir.filePath(name)))
            recovery.error = error;
        else
            recovery.removed.append(name);
    }
    return recovery;
}

} // namespace aurelo
