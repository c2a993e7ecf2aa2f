#include "data_set_commit.h"

#include "clock.h"
#include "data_files.h"
#include "formatters.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace aurelo {
namespace {

namespace stdfs = std::filesystem;

const QString kTempEnding = QStringLiteral(".aurelo-saving");
const QString kRecordStart = QStringLiteral(".aurelo-commit");
const QString kCopyStart = QStringLiteral("outside-edit_");
const QByteArray kRecordHeaderV1 = "aurelo commit 1\n";
const QByteArray kRecordHeader = "aurelo commit 2\n";
const QByteArray kRecordEnd = "end\n";

stdfs::path nativePath(const QString& path)
{
    return stdfs::path(path.toStdU16String());
}

// What is at `path` itself, a link not followed.
stdfs::file_status entryStatus(const QString& path)
{
    std::error_code error;
    return stdfs::symlink_status(nativePath(path), error);
}

bool exists(const QString& path)
{
    return stdfs::exists(entryStatus(path));
}

bool isFolder(const QString& path)
{
    std::error_code error;
    return stdfs::is_directory(nativePath(path), error);
}

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).path();
}

// The temporary file that is renamed over `file`, beside it.
QString tempBeside(const QString& file)
{
    const QFileInfo info(file);
    return info.path() + QStringLiteral("/.") + info.fileName() + kTempEnding;
}

QString recordPath(const QString& folder, const QString& suffix)
{
    return folder + u'/' + kRecordStart + suffix;
}

QString dataFileName(const char* baseName, const QString& suffix)
{
    return QLatin1String(baseName) + suffix + QLatin1String(".csv");
}

// Clears a name the program is about to create: a regular file there is a
// leftover of its own (every name passed here is one of its patterns) and
// goes; anything else (a link, a folder) was put there by someone else and
// stops the save.
StorageError clearOwnLeftover(FileSystem& fs, const QString& path)
{
    const stdfs::file_status status = entryStatus(path);
    if (!stdfs::exists(status))
        return std::nullopt;
    if (stdfs::is_regular_file(status))
        return fs.remove(path);
    return QStringLiteral(
               "cannot write %1: something Aurelo did not make (a link or a folder) is in the way; "
               "move it elsewhere")
        .arg(path);
}

StorageError writeNew(FileSystem& fs, const QString& path, QByteArrayView bytes,
                      const QString& attributesOf = {})
{
    if (StorageError error = clearOwnLeftover(fs, path))
        return error;
    return fs.writeDurably(path, bytes, attributesOf);
}

// A new data file from the encoder's pieces; `hash` gets contentHash() of its bytes.
StorageError writeNew(FileSystem& fs, const QString& path, const DataFileEncoder& encode, size_t index,
                      const QString& attributesOf, size_t& hash)
{
    if (StorageError error = clearOwnLeftover(fs, path))
        return error;
    ContentHash running;
    StorageError error = fs.writeDurablyInPieces(
        path,
        [&](const FileSystem::ByteSink& sink) {
            encode(index, [&](QByteArrayView piece) {
                running.add(piece);
                sink(piece);
            });
        },
        attributesOf);
    hash = running.value();
    return error;
}

bool writable(const QString& path, bool folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return QFileInfo(path).isWritable();
#else
    // As the program's effective user, which is what opening the file checks.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), folder ? (W_OK | X_OK) : W_OK,
                       AT_EACCESS) == 0;
#endif
}

// Where the data file at `path` is written: the path itself, or for a
// symbolic link the regular file it points to, when the person can write it
// and the folder it is in.
StorageError resolveTarget(const QString& path, QString& target)
{
    target = path;
    if (!stdfs::is_symlink(entryStatus(path)))
        return std::nullopt;
    std::error_code error;
    const stdfs::path resolved = stdfs::canonical(nativePath(path), error);
    if (error)
        return QStringLiteral("cannot save %1: it is a link to %2, which is not there")
            .arg(path, QFileInfo(path).symLinkTarget());
    const QString file = QString::fromStdU16String(resolved.u16string());
    if (!stdfs::is_regular_file(stdfs::status(resolved, error)))
        return QStringLiteral("cannot save %1: it is a link to %2, which is not a file").arg(path, file);
    if (hasControlCharacter(file))
        return QStringLiteral("cannot save %1: it is a link to a name with control characters").arg(path);
    if (!writable(file, false) || !writable(folderOf(file), true))
        return QStringLiteral("cannot save %1: it is a link to %2, which cannot be written").arg(path, file);
    target = file;
    return std::nullopt;
}

// A copy of someone else's version of `name`. A stamp of the form
// yyyyMMdd_HHmmss keeps one copy per file and minute: a later version of the
// same minute replaces that minute's copy, so a program rewriting the file
// again and again cannot fill the folder.
StorageError keepOutsideCopy(FileSystem& fs, const QString& folder, const QString& stamp, const QString& name,
                             const QByteArray& bytes, QString& copyName)
{
    static const QRegularExpression timeStamp(QStringLiteral("^\\d{8}_\\d{6}$"));
    if (timeStamp.match(stamp).hasMatch()) {
        const QString minute = stamp.left(13);
        const QRegularExpression sameMinute(
            QStringLiteral("^%1\\d\\d(_\\d+)?_%2$")
                .arg(QRegularExpression::escape(kCopyStart + minute), QRegularExpression::escape(name)));
        QStringList copies =
            QDir(folder).entryList({kCopyStart + minute + u'*'}, QDir::Files | QDir::Hidden, QDir::Name);
        copies.removeIf([&](const QString& copy) {
            return !sameMinute.match(copy).hasMatch() ||
                   !stdfs::is_regular_file(entryStatus(folder + u'/' + copy));
        });
        if (!copies.isEmpty()) {
            copyName = copies.last();
            const QString path = folder + u'/' + copyName;
            const QString temp = tempBeside(path);
            if (StorageError error = writeNew(fs, temp, bytes))
                return error;
            StorageError error = fs.rename(temp, path);
            if (error)
                (void)fs.remove(temp);
            return error;
        }
    }
    copyName = outsideCopyName(stamp, name);
    for (int n = 2; exists(folder + u'/' + copyName); ++n)
        copyName = outsideCopyName(stamp + u'_' + QString::number(n), name);
    return fs.writeDurably(folder + u'/' + copyName, bytes);
}

void addCopy(QStringList& copies, const QString& name)
{
    if (!copies.contains(name))
        copies.append(name);
}

// Before `path` is replaced: a version someone else wrote since the program
// last saw the file is kept as a copy (and is from then on what the program
// knows there); one that cannot be read stops the save.
StorageError keepOutsideEdit(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& path,
                             const QString& stamp, QStringList& copies)
{
    QByteArray theirs;
    QString readError;
    switch (ledger.check(fs, path, &theirs, &readError)) {
    case FileLedger::State::Known:
        return std::nullopt;
    case FileLedger::State::Unreadable:
        return readError + QStringLiteral("; the file was left as it is");
    case FileLedger::State::Changed:
        break;
    }
    std::error_code statusError;
    if (!stdfs::exists(stdfs::status(nativePath(path), statusError))) {
        ledger.recordMissing(path); // gone: nothing to keep
        return std::nullopt;
    }
    QString copy;
    if (StorageError error = keepOutsideCopy(fs, folder, stamp, QFileInfo(path).fileName(), theirs, copy))
        return error;
    addCopy(copies, copy);
    ledger.record(path, theirs);
    return std::nullopt;
}

QByteArray markText(const std::optional<FileLedger::Mark>& mark)
{
    if (!mark || !mark->exists)
        return "-";
    return QByteArray::number(mark->size) + ':' + QByteArray::number(mark->modified) + ':' +
           QByteArray::number(quint64(mark->hash));
}

// One line of a commit record: a data file, where it is written when it is
// a link, what it held when the record was written and the hash of its new bytes.
struct RecordEntry {
    QString name;
    QString target; // empty: the data file itself
    std::optional<FileLedger::Mark> old;
    std::optional<size_t> newHash;
};

struct ParsedRecord {
    enum class Kind { Valid, Damaged, Invalid } kind = Kind::Damaged;
    QString reason;
    QList<RecordEntry> entries;
};

QByteArray recordText(const QList<RecordEntry>& entries)
{
    QByteArray text = kRecordHeader;
    for (const RecordEntry& entry : entries)
        text += entry.name.toUtf8() + '\t' + entry.target.toUtf8() + '\t' + markText(entry.old) + '\t' +
                QByteArray::number(quint64(entry.newHash.value_or(0))) + '\n';
    return text + kRecordEnd;
}

std::optional<FileLedger::Mark> parseMark(const QByteArray& text, bool& ok)
{
    ok = true;
    if (text == "-")
        return FileLedger::Mark{};
    const QList<QByteArray> parts = text.split(':');
    ok = parts.size() == 3;
    FileLedger::Mark mark;
    mark.exists = true;
    if (ok)
        mark.size = parts[0].toLongLong(&ok);
    if (ok)
        mark.modified = parts[1].toLongLong(&ok);
    if (ok)
        mark.hash = size_t(parts[2].toULongLong(&ok));
    return mark;
}

// A record names the nine files of its own suffix, each once, by plain names; a
// link's target is any full path without control characters (whether the
// link still points there is checked before it is followed).
ParsedRecord parseRecord(const QByteArray& text, const QString& suffix)
{
    ParsedRecord parsed;
    const bool first = text.startsWith(kRecordHeaderV1);
    if (!(first || text.startsWith(kRecordHeader)) || !text.endsWith(kRecordEnd))
        return parsed; // Damaged: it never reached its place whole
    parsed.kind = ParsedRecord::Kind::Invalid;
    if (!isPlainSuffix(suffix) || hasControlCharacter(suffix)) {
        parsed.reason = QStringLiteral("its name is not that of a data set");
        return parsed;
    }
    QStringList allowed;
    for (const char* baseName : kDataFileBaseNames)
        allowed.append(dataFileName(baseName, suffix));
    const qsizetype headerSize = kRecordHeader.size(); // both versions' headers are as long
    if (text.size() < headerSize + kRecordEnd.size()) {
        parsed.reason = QStringLiteral("it is cut short");
        return parsed;
    }
    const QByteArray body = text.sliced(headerSize, text.size() - headerSize - kRecordEnd.size());
    for (const QByteArray& line : body.split('\n')) {
        if (line.isEmpty())
            continue;
        RecordEntry entry;
        const QList<QByteArray> fields = first ? QList<QByteArray>{line} : line.split('\t');
        if (fields.size() != (first ? 1 : 4)) {
            parsed.reason = QStringLiteral("a line does not have the record's fields");
            return parsed;
        }
        entry.name = QString::fromUtf8(fields[0]);
        if (hasControlCharacter(entry.name) || entry.name.contains(u'/') || entry.name.contains(u'\\') ||
            !allowed.contains(entry.name)) {
            parsed.reason = QStringLiteral("it names a file that is not one of its data set");
            return parsed;
        }
        if (!first) {
            entry.target = QString::fromUtf8(fields[1]);
            if (hasControlCharacter(entry.target) ||
                (!entry.target.isEmpty() && QDir::isRelativePath(entry.target))) {
                parsed.reason = QStringLiteral("it names a link's target that is not a full path");
                return parsed;
            }
            bool ok = false;
            entry.old = parseMark(fields[2], ok);
            qulonglong hash = 0;
            if (ok)
                hash = fields[3].toULongLong(&ok);
            if (!ok) {
                parsed.reason = QStringLiteral("a line does not have the record's fields");
                return parsed;
            }
            entry.newHash = size_t(hash);
        }
        if (std::any_of(parsed.entries.cbegin(), parsed.entries.cend(),
                        [&](const RecordEntry& other) { return other.name == entry.name; })) {
            parsed.reason = QStringLiteral("it names a file twice");
            return parsed;
        }
        parsed.entries.append(entry);
    }
    // Every save writes all nine, so a record that names fewer was not written by one.
    if (parsed.entries.size() != allowed.size()) {
        parsed.reason = QStringLiteral("it does not name the nine files of its data set");
        return parsed;
    }
    parsed.kind = ParsedRecord::Kind::Valid;
    return parsed;
}

// Whether `file` changed since the record noted `old`; its bytes in `bytes`
// when it had to be read.
StorageError changedSince(FileSystem& fs, const QString& file, const FileLedger::Mark& old, bool& changed,
                          QByteArray& bytes)
{
    const FileLedger::Mark now = FileLedger::stamp(file);
    changed = false;
    if (!now.exists)
        return std::nullopt; // gone: nothing that could be lost
    if (old.exists && now.size == old.size && now.modified == old.modified)
        return std::nullopt;
    if (StorageError error = fs.read(file, bytes))
        return error;
    changed = !old.exists || bytes.size() != old.size || FileLedger::contentHash(bytes) != old.hash;
    return std::nullopt;
}

void syncFolders(FileSystem& fs, const QStringList& folders, StorageError& error)
{
    for (const QString& folder : folders) {
        if (!error)
            error = fs.syncFolder(folder);
    }
}

// Puts in place the files a commit record names, then removes the record.
// A damaged record was never put in place whole, so its save never began
// renaming: it is removed. A record that breaks the rules (a file of another
// set, a link that no longer points where it says, a temporary file that is
// not a file) is reported and removed, and nothing it names is renamed.
void completeCommit(FileSystem& fs, const QString& folder, const QString& record, const QString& stamp,
                    FileLedger* ledger, Recovery& recovery)
{
    const QString recordName = QFileInfo(record).fileName();
    const auto reject = [&](const QString& reason) {
        const QString text = recordName + QStringLiteral(": ") + reason;
        qWarning().noquote() << "AURELO commit record not followed:" << text;
        recovery.rejected.append(text);
        recovery.error = fs.remove(record);
    };
    if (!stdfs::is_regular_file(entryStatus(record))) {
        reject(QStringLiteral("it is not a file"));
        return;
    }
    QByteArray text;
    if ((recovery.error = fs.read(record, text)))
        return;
    ParsedRecord parsed = parseRecord(text, recordName.mid(kRecordStart.size()));
    if (parsed.kind == ParsedRecord::Kind::Damaged) {
        recovery.error = fs.remove(record);
        return;
    }
    if (parsed.kind == ParsedRecord::Kind::Invalid) {
        reject(parsed.reason);
        return;
    }

    struct Step {
        RecordEntry entry;
        QString path;
        QString file;
        QString temp;
    };
    std::vector<Step> steps;
    QStringList folders{folder};
    for (const RecordEntry& entry : parsed.entries) {
        Step step{entry, folder + u'/' + entry.name, {}, {}};
        QString resolved;
        if (StorageError error = resolveTarget(step.path, resolved)) {
            recovery.error = *error + QStringLiteral("; the unfinished save was left as it is");
            return;
        }
        if (resolved != (entry.target.isEmpty() ? step.path : entry.target)) {
            reject(QStringLiteral("%1 no longer is what the record says it is").arg(entry.name));
            return;
        }
        step.file = resolved;
        step.temp = tempBeside(step.file);
        const stdfs::file_status status = entryStatus(step.temp);
        if (!stdfs::exists(status))
            continue; // renamed before the interruption
        if (!stdfs::is_regular_file(status)) {
            reject(QStringLiteral("the new version of %1 is not a file").arg(entry.name));
            return;
        }
        if (!folders.contains(folderOf(step.file)))
            folders.append(folderOf(step.file));
        steps.push_back(step);
    }
    for (const Step& step : steps) {
        if (step.entry.old) {
            // Changed while the commit waited (Aurelo was closed): kept first.
            bool changed = false;
            QByteArray theirs;
            if (StorageError error = changedSince(fs, step.file, *step.entry.old, changed, theirs)) {
                recovery.error = *error + QStringLiteral("; the unfinished save was left as it is");
                return;
            }
            if (changed) {
                QString copy;
                if ((recovery.error = keepOutsideCopy(fs, folder, stamp, step.entry.name, theirs, copy)))
                    return;
                addCopy(recovery.outsideCopies, copy);
            }
        }
        if ((recovery.error = fs.rename(step.temp, step.file)))
            return;
        if (ledger && step.entry.newHash)
            ledger->recordHash(step.path, *step.entry.newHash, step.path);
        recovery.completed.append(step.entry.name);
    }
    syncFolders(fs, folders, recovery.error);
    if (!recovery.error)
        recovery.error = fs.remove(record);
}

void removeTemps(FileSystem& fs, const QStringList& paths)
{
    for (const QString& path : paths)
        (void)fs.remove(path);
}

QString stampNow()
{
    return clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

} // namespace

FileLedger::Mark FileLedger::stamp(const QString& path)
{
    const stdfs::path native = nativePath(path);
    std::error_code error;
    Mark mark;
    const auto size = stdfs::file_size(native, error);
    if (error)
        return mark;
    const auto modified = stdfs::last_write_time(native, error);
    if (error)
        return mark;
    mark.exists = true;
    mark.size = qint64(size);
    mark.modified = qint64(modified.time_since_epoch().count());
    return mark;
}

void ContentHash::add(QByteArrayView bytes)
{
    if (!m_pending.isEmpty()) {
        const qsizetype take = std::min(kBlockBytes - m_pending.size(), bytes.size());
        m_pending.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (m_pending.size() < kBlockBytes)
            return;
        addBlock(m_pending);
        m_pending.clear();
    }
    for (; bytes.size() >= kBlockBytes; bytes = bytes.sliced(kBlockBytes))
        addBlock(bytes.first(kBlockBytes));
    m_pending.append(bytes);
}

void ContentHash::addBlock(QByteArrayView block)
{
    m_hash = qHashBits(block.data(), size_t(block.size()), m_hash);
    m_anyBlock = true;
}

size_t ContentHash::value() const
{
    if (m_anyBlock && m_pending.isEmpty())
        return m_hash;
    return qHashBits(m_pending.constData(), size_t(m_pending.size()), m_hash);
}

size_t FileLedger::contentHash(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.value();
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

std::optional<FileLedger::Mark> FileLedger::known(const QString& path) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_marks.constFind(path);
    if (found == m_marks.cend())
        return std::nullopt;
    return *found;
}

FileLedger::State FileLedger::check(FileSystem& fs, const QString& path, QByteArray* current, QString* error)
{
    std::error_code statusError;
    const auto status = stdfs::status(nativePath(path), statusError);
    if (stdfs::exists(status) && !stdfs::is_regular_file(status)) {
        if (error)
            *error = QStringLiteral("cannot replace %1: it is not a file").arg(path);
        return State::Unreadable;
    }
    const Mark now = stamp(path);
    const std::optional<Mark> seen = known(path);
    // A file that is gone holds nothing that could be lost, but one the
    // program saw there was taken away by someone.
    if (!now.exists)
        return seen && seen->exists ? State::Changed : State::Known;
    if (seen && seen->exists && seen->size == now.size && seen->modified == now.modified)
        return State::Known;
    QByteArray bytes;
    if (StorageError readError = fs.read(path, bytes)) {
        if (error)
            *error = *readError;
        return State::Unreadable;
    }
    if (seen && seen->exists && seen->size == bytes.size() && seen->hash == contentHash(bytes)) {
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
    return kCopyStart + stamp + u'_' + fileName;
}

QString folderGoneMessage(const QString& folder)
{
    return QStringLiteral("the data folder %1 is gone").arg(homeShortened(folder));
}

CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataSetContents& contents, const QString& stamp)
{
    return commitDataSet(
        fs, ledger, folder, suffix,
        [&contents](size_t i, const FileSystem::ByteSink& sink) { sink(contents[i]); }, stamp);
}

CommitOutcome commitDataSet(FileSystem& fs, FileLedger& ledger, const QString& folder, const QString& suffix,
                            const DataFileEncoder& encode, const QString& stamp)
{
    CommitOutcome outcome;
    if (!isFolder(folder)) {
        outcome.error = folderGoneMessage(folder);
        return outcome;
    }
    // A commit that an earlier attempt left half done is finished first, so
    // the temporary files below never mix with those of a recorded commit.
    const QString record = recordPath(folder, suffix);
    if (exists(record)) {
        Recovery finished;
        completeCommit(fs, folder, record, stamp, &ledger, finished);
        for (const QString& copy : std::as_const(finished.outsideCopies))
            addCopy(outcome.outsideCopies, copy);
        if ((outcome.error = finished.error))
            return outcome;
    }

    struct Target {
        QString path; // the data file in the folder
        QString file; // where its bytes go: the path, or the file a link there points to
        QString temp;
        size_t hash = 0;
    };
    std::vector<Target> targets;
    QStringList folders{folder};
    for (const char* baseName : kDataFileBaseNames) {
        Target target;
        target.path = folder + u'/' + dataFileName(baseName, suffix);
        if ((outcome.error = resolveTarget(target.path, target.file)))
            return outcome;
        target.temp = tempBeside(target.file);
        if (!folders.contains(folderOf(target.file)))
            folders.append(folderOf(target.file));
        targets.push_back(target);
    }

    QStringList temps;
    for (size_t i = 0; i < targets.size(); ++i) {
        if ((outcome.error = writeNew(fs, targets[i].temp, encode, i, targets[i].file, targets[i].hash))) {
            removeTemps(fs, temps);
            return outcome;
        }
        temps.append(targets[i].temp);
    }

    // Never replace what someone else wrote without keeping it.
    for (const Target& target : targets) {
        if ((outcome.error =
                 keepOutsideEdit(fs, ledger, folder, target.path, stamp, outcome.outsideCopies))) {
            removeTemps(fs, temps);
            return outcome;
        }
    }

    // The record notes what each file held, so that a start completing it
    // keeps a version written while the program was not running.
    QList<RecordEntry> entries;
    for (const Target& target : targets) {
        const QString name = QFileInfo(target.path).fileName();
        entries.append({name, target.file == target.path ? QString() : target.file, ledger.known(target.path),
                        target.hash});
    }
    const QString recordTemp = record + kTempEnding;
    if ((outcome.error = writeNew(fs, recordTemp, recordText(entries)))) {
        removeTemps(fs, temps);
        return outcome;
    }
    // The new files beside a link's target are durable before the record says they are there.
    for (qsizetype i = 1; i < folders.size() && !outcome.error; ++i)
        outcome.error = fs.syncFolder(folders[i]);
    if (!outcome.error)
        outcome.error = fs.rename(recordTemp, record);
    if (outcome.error) {
        // Before the record is in place nothing has been replaced yet.
        removeTemps(fs, temps << recordTemp);
        return outcome;
    }
    // From here on the save is committed: an interruption is completed from the record.
    if ((outcome.error = fs.syncFolder(folder)))
        return outcome;
    for (const Target& target : targets) {
        // Checked again just before the rename: an edit may have landed since.
        if ((outcome.error = keepOutsideEdit(fs, ledger, folder, target.path, stamp, outcome.outsideCopies)))
            return outcome;
        if ((outcome.error = fs.rename(target.temp, target.file)))
            return outcome;
        ledger.recordHash(target.path, target.hash);
    }
    syncFolders(fs, folders, outcome.error);
    if (!outcome.error)
        outcome.error = fs.remove(record);
    return outcome;
}

Recovery recoverFolder(FileSystem& fs, const QString& folder, const QString& stamp)
{
    Recovery recovery;
    const QString copyStamp = stamp.isEmpty() ? stampNow() : stamp;
    const QDir dir(folder);
    const QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System;
    for (const QString& name : dir.entryList({kRecordStart + u'*'}, filter)) {
        if (name.endsWith(kTempEnding))
            continue;
        completeCommit(fs, folder, dir.filePath(name), copyStamp, nullptr, recovery);
        if (recovery.error)
            return recovery;
    }
    for (const QString& name : dir.entryList({QStringLiteral(".*") + kTempEnding}, filter)) {
        // Only a file of the program's own is removed; a link or anything
        // else of that name stays (a save that meets it says so).
        if (!stdfs::is_regular_file(entryStatus(dir.filePath(name))))
            continue;
        if (StorageError error = fs.remove(dir.filePath(name)))
            recovery.error = error;
        else
            recovery.removed.append(name);
    }
    return recovery;
}

} // namespace aurelo
