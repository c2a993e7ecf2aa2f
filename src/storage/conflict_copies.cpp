#include "conflict_copies.h"

#include "data_files.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace aurelo {
namespace {

const QLatin1String kCsv(".csv");

QRegularExpression endPattern(const char* pattern)
{
    return QRegularExpression(QLatin1String(pattern) + QLatin1String("$"));
}

// The suffix of `stem` when it names one of the nine files ("expense_S" gives "_S").
std::optional<std::pair<QString, QString>> splitDataFileStem(const QString& stem)
{
    for (const char* baseName : kDataFileBaseNames) {
        const QLatin1String base(baseName);
        if (stem.size() > base.size() && stem.startsWith(base) && stem[base.size()] == u'_')
            return std::pair{QString(base), stem.sliced(base.size())};
    }
    return std::nullopt;
}

} // namespace

const QList<ConflictCopyPattern>& conflictCopyPatterns()
{
    static const QList<ConflictCopyPattern> patterns = {
        // name.sync-conflict-20261201-101010-ABCDEFG.csv (the other device's short id)
        {QStringLiteral("Syncthing"), endPattern(R"(\.sync-conflict-\d{8}-\d{6}-(?<from>[0-9A-Z]{7}))"),
         false},
        // name (Ana's conflicted copy 2026-12-01).csv, also with " (1)" inside
        {QStringLiteral("Dropbox"),
         endPattern(R"( \((?<from>[^()/]+?)'s conflicted copy \d{4}-\d{2}-\d{2}(?: \(\d+\))?\))"), false},
        // name (conflicted copy 2026-12-01 101010).csv
        {QStringLiteral("Dropbox, Nextcloud or ownCloud"),
         endPattern(R"( \(conflicted copy \d{4}-\d{2}-\d{2}(?: \d{6})?(?: \(\d+\))?\))"), false},
        // name_conflict-20261201-101010.csv (older ownCloud)
        {QStringLiteral("ownCloud"), endPattern(R"(_conflict-\d{8}-\d{6})"), false},
        // name (1).csv
        {QStringLiteral("Google Drive"), endPattern(R"( \(\d{1,4}\))"), false},
        // name-LAPTOP.csv (the other computer's name); a person may name a set so too
        {QStringLiteral("OneDrive"), endPattern(R"(-(?<from>[A-Za-z0-9][A-Za-z0-9_]*(?:-[A-Za-z0-9_]+)*))"),
         true},
    };
    return patterns;
}

std::optional<ConflictCopyName> parseConflictCopyName(const QString& fileName,
                                                      const std::function<bool(const QString&)>& exists)
{
    if (!fileName.endsWith(kCsv))
        return std::nullopt;
    const QString stem = fileName.chopped(kCsv.size());
    for (const ConflictCopyPattern& pattern : conflictCopyPatterns()) {
        // Every place the marker could start: a name such as "a-b-LAPTOP" may
        // copy "a-b" or "a"; the shortest marker whose original is there wins.
        for (qsizetype start = stem.size() - 1; start > 0; --start) {
            const QRegularExpressionMatch match = pattern.marker.match(
                stem, start, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!match.hasMatch())
                continue;
            const QString original = stem.left(start) + kCsv;
            if (pattern.needsOriginal && !(exists && exists(original)))
                continue;
            return ConflictCopyName{original, pattern.client, match.captured(u"from")};
        }
    }
    return std::nullopt;
}

bool isTimestampSuffix(const QString& suffix)
{
    static const QRegularExpression form(QStringLiteral(R"(^_\d{8}_\d{6}$)"));
    return form.match(suffix).hasMatch();
}

std::optional<QString> chooseDataSet(const QList<ListedFile>& files)
{
    QSet<QString> names;
    for (const ListedFile& file : files)
        names.insert(file.name);
    const auto exists = [&names](const QString& name) { return names.contains(name); };

    struct Candidate {
        QSet<QString> baseNames;
        QDateTime newest;
    };
    QHash<QString, Candidate> sets;
    static const QRegularExpression startsAsTimestamp(QStringLiteral(R"(^_\d{8}_\d{6})"));
    for (const ListedFile& file : files) {
        if (!file.name.endsWith(kCsv))
            continue;
        const auto split = splitDataFileStem(file.name.chopped(kCsv.size()));
        if (!split)
            continue;
        const QString& suffix = split->second;
        // A suffix that could reach outside the folder would fail every save.
        if (!isPlainSuffix(suffix))
            continue;
        // Aurelo writes nothing after the time: whatever follows was added by someone else.
        if (!isTimestampSuffix(suffix) && startsAsTimestamp.match(suffix).hasMatch())
            continue;
        if (parseConflictCopyName(file.name, exists))
            continue;
        Candidate& set = sets[suffix];
        set.baseNames.insert(split->first);
        if (!set.newest.isValid() || file.modified > set.newest)
            set.newest = file.modified;
    }
    std::optional<QString> best;
    const Candidate* bestSet = nullptr;
    for (auto it = sets.cbegin(); it != sets.cend(); ++it) {
        const Candidate& set = it.value();
        const bool better = [&] {
            if (!bestSet)
                return true;
            const bool complete = set.baseNames.size() == qsizetype(kDataFileBaseNames.size());
            const bool bestComplete = bestSet->baseNames.size() == qsizetype(kDataFileBaseNames.size());
            if (complete != bestComplete)
                return complete;
            if (set.newest != bestSet->newest)
                return set.newest > bestSet->newest;
            return it.key() > *best; // the later time in the name, and always the same answer
        }();
        if (better) {
            best = it.key();
            bestSet = &set;
        }
    }
    return best;
}

QList<ConflictCopy> findConflictCopies(const QStringList& fileNames, const QString& suffix)
{
    const QSet<QString> names(fileNames.cbegin(), fileNames.cend());
    QHash<QString, QString> setFiles; // file name of the set -> base name
    for (const char* baseName : kDataFileBaseNames)
        setFiles.insert(QLatin1String(baseName) + suffix + kCsv, QLatin1String(baseName));
    const auto exists = [&](const QString& name) { return names.contains(name) || setFiles.contains(name); };

    QList<ConflictCopy> found;
    for (const QString& name : fileNames) {
        if (setFiles.contains(name))
            continue;
        // A copy of a copy ("expense_S (1) (conflicted copy ….csv") is a copy of the set's file too.
        std::optional<ConflictCopyName> parsed = parseConflictCopyName(name, exists);
        std::optional<ConflictCopyName> first = parsed;
        while (parsed && !setFiles.contains(parsed->original))
            parsed = parseConflictCopyName(parsed->original, exists);
        if (!parsed)
            continue;
        found.append({name, setFiles.value(parsed->original), first->client, first->from});
    }
    std::sort(found.begin(), found.end(),
              [](const ConflictCopy& a, const ConflictCopy& b) { return a.fileName < b.fileName; });
    return found;
}

QList<ListedFile> listFolder(const QString& folder, QString* error)
{
    namespace fs = std::filesystem;
    QList<ListedFile> files;
    const fs::path path(folder.toStdU16String());
    std::error_code code;
    if (!fs::is_directory(path, code))
        return files;
    fs::directory_iterator it(path, code);
    for (; !code && it != fs::directory_iterator(); it.increment(code)) {
        // Folders and links are not data files.
        std::error_code statusError;
        if (it->is_symlink(statusError) || !it->is_regular_file(statusError))
            continue;
        const QString name = QString::fromStdU16String(it->path().filename().u16string());
        files.append({name, QFileInfo(folder + u'/' + name).lastModified()});
    }
    if (code && error)
        *error = QString::fromStdString(code.message());
    return files;
}

} // namespace aurelo
