#include "data_files.h"

#include "conflict_review.h"

#include "clock.h"
#include "csv_codec.h"
#include "numbers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <span>
#include <vector>

namespace aurelo {
namespace {

using csv::cellOptInt;

constexpr int kDefaultEfTargetMonths = 6;
// Roughly what one entry row takes, to size the output once.
constexpr qsizetype kBytesPerRow = 96;
// Amounts beyond this are no money a person records: a typing slip or a damaged cell.
constexpr double kLargestAmount = 1e15;
// How many cells or rows a notice names before it stops with "…".
constexpr qsizetype kExamplesNamed = 3;
// How much of a cell's text a notice quotes.
constexpr qsizetype kQuotedChars = 40;

// Today's columns of each file, in the order they are written.
using Names = std::span<const char* const>;
constexpr const char* kEntryNames[] = {"id", "type", "category", "description", "amount", "monthYear"};
constexpr const char* kNetWorthNames[] = {"id",     "type",      "category",        "description",
                                          "amount", "monthYear", "isEmergencyFund", "goal"};
constexpr const char* kGoalNames[] = {"id",       "name",        "target",    "current",
                                      "deadline", "description", "colorValue"};
constexpr const char* kEfNames[] = {"id", "monthYear", "balance", "contribution", "note"};
constexpr const char* kSettingsNames[] = {"key", "value"};
constexpr const char* kPlannedNames[] = {"category", "pct"};
constexpr const char* kAccountNames[] = {"id",       "name",         "balance",  "note",   "startDate",
                                         "stopDate", "interestRate", "comments", "nominee"};
constexpr const char* kRuleNames[] = {"id", "fromAccountId", "toAccountId", "amount", "dayOfMonth", "note"};

// Positions of today's columns in each file.
namespace entry {
enum : int { Id, Type, Category, Description, Amount, Month, EmergencyFund, Goal };
}
namespace goal {
enum : int { Id, Name, Target, Current, Deadline, Description, Color };
}
namespace ef {
enum : int { Id, Month, Balance, Contribution, Note };
}
namespace account {
enum : int { Id, Name, Balance, Note, StartDate, StopDate, InterestRate, Comments, Nominee };
}
namespace rule {
enum : int { Id, From, To, Amount, Day, Note };
}
enum : int { SettingsKey, SettingsValue };
enum : int { PlannedCategory, PlannedShare };

// A layout older versions wrote: from a header this wide, today's columns
// stand at these positions.
struct OlderLayout {
    qsizetype width;
    std::vector<qsizetype> positions;
};
// The net worth file had four more cells before the flag and the goal.
const OlderLayout kOlderNetWorth{12, {0, 1, 2, 3, 4, 5, 10, 11}};
// The goals file had one more cell after the name.
const OlderLayout kOlderGoals{8, {0, 1, 3, 4, 5, 6, 7}};

Argb colorFromInteger(qint64 value)
{
    return Argb(quint64(value) & 0xFFFFFFFFu);
}

// Whether a month text names a month that exists: "2024-05".
bool isMonth(const QString& text)
{
    if (text.size() != 7 || text[4] != u'-')
        return false;
    for (const qsizetype i : {0, 1, 2, 3, 5, 6}) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    const int month = (text[5].unicode() - u'0') * 10 + (text[6].unicode() - u'0');
    return month >= 1 && month <= 12;
}

QString quoted(const QString& text)
{
    return u'"' + (text.size() > kQuotedChars ? text.first(kQuotedChars) + u'\u2026' : text) + u'"';
}

// What reading one file found that the person should know.
struct FileReport {
    csv::TextEncoding encoding = csv::TextEncoding::Utf8;
    qsizetype unreadCells = 0;
    QStringList unreadExamples; // "row 14, amount: "1,234.56""
    qsizetype newIds = 0;
    QList<qsizetype> newIdRows; // the first few
};

// One file read by the columns its header names. Today's columns are found
// by name (in any order, any case); a header that names none of them is read
// by position, in today's layout or, when it is wide enough, an older one.
// Every other column is the person's own and is kept, and so are cells past
// the header's width.
class FileReading {
public:
    FileReading(QByteArray bytes, Names names, FileReport& report, const OlderLayout* older = nullptr)
        : m_reader(decoded(std::move(bytes), report)), m_names(names), m_report(report)
    {
        const QStringList& header = m_reader.header();
        m_at.assign(names.size(), -1);
        std::vector<bool> known(size_t(header.size()), false);
        bool named = false;
        for (qsizetype i = 0; i < header.size(); ++i) {
            const QString name = header[i].trimmed();
            for (size_t c = 0; c < names.size(); ++c) {
                if (m_at[c] < 0 && name.compare(QLatin1String(names[c]), Qt::CaseInsensitive) == 0) {
                    m_at[c] = i;
                    known[size_t(i)] = true;
                    named = true;
                    break;
                }
            }
        }
        m_beyond = header.size();
        if (!named) {
            const bool isOlder = older && header.size() >= older->width;
            for (size_t c = 0; c < names.size(); ++c) {
                m_at[c] = isOlder ? older->positions[c] : qsizetype(c);
                if (m_at[c] < header.size())
                    known[size_t(m_at[c])] = true;
            }
            m_beyond = std::max(header.size(), qsizetype(names.size()));
        }
        for (qsizetype i = 0; i < header.size(); ++i) {
            if (!known[size_t(i)])
                m_own.append(i);
        }
    }

    // Reads today's column `column` from the person's column named `name`
    // when the header has no column of today's name; true when it did.
    bool takeColumn(int column, QLatin1String name)
    {
        if (m_at[size_t(column)] >= 0)
            return false;
        for (qsizetype i = 0; i < m_own.size(); ++i) {
            if (m_reader.header()[m_own[i]].trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                m_at[size_t(column)] = m_own.takeAt(i);
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] qsizetype estimatedRows() const { return m_reader.estimatedRows(); }

    // Moves to the next row that holds anything. With `keyless` false, rows
    // whose first column of today's layout is empty are skipped as well.
    bool next(bool keyless = true)
    {
        m_extras = RowExtras();
        while (m_reader.nextRow()) {
            const csv::Cell* key = cell(0);
            if (key && key->size > 0)
                return true;
            if (!keyless)
                continue;
            const csv::Row& row = m_reader.row();
            if (!std::all_of(row.cbegin(), row.cend(),
                             [](const csv::Cell& c) { return csv::isBlankCell(c); }))
                return true;
        }
        return false;
    }

    [[nodiscard]] qsizetype rowNumber() const { return m_reader.rowNumber(); }

    [[nodiscard]] QString text(int column, csv::TextPool* pool = nullptr) const
    {
        return csv::cellText(m_reader.row(), index(column), pool);
    }

    [[nodiscard]] std::optional<QString> optText(int column, csv::TextPool* pool = nullptr) const
    {
        return csv::cellOptText(m_reader.row(), index(column), pool);
    }

    // One of the few-valued texts of a row (a type, a category).
    [[nodiscard]] InternedText interned(int column, csv::TextPool& pool) const
    {
        return csv::cellInterned(m_reader.row(), index(column), pool);
    }

    // A month text; one that names no month stays as it is and is reported.
    InternedText month(int column, csv::TextPool& pool)
    {
        const InternedText text = interned(column, pool);
        if (!text.isEmpty() && !isMonth(text) && !text.text().trimmed().isEmpty())
            note(column, text);
        return text;
    }

    // The row's id; nothing when it is missing or not a whole number.
    [[nodiscard]] std::optional<qint64> id() const
    {
        const csv::Cell* c = cell(0);
        return c ? csv::cellWholeNumber(*c) : std::nullopt;
    }

    // An amount: a finite number within kLargestAmount. Nothing when the cell
    // is missing or blank, or holds anything else (then its text is kept).
    std::optional<double> optAmount(int column)
    {
        const csv::Cell* c = cell(column);
        if (!c)
            return std::nullopt;
        if (const auto value = csv::cellNumber(*c)) {
            if (std::isfinite(*value) && std::abs(*value) <= kLargestAmount)
                return value;
        } else if (csv::isBlankCell(*c)) {
            return std::nullopt;
        }
        unread(column, *c);
        return std::nullopt;
    }
    double amount(int column) { return optAmount(column).value_or(0.0); }

    // A whole number within [low, high]; nothing when missing or blank, or
    // when it is anything else (then its text is kept).
    std::optional<qint64> integer(int column, qint64 low = std::numeric_limits<qint64>::min(),
                                  qint64 high = std::numeric_limits<qint64>::max())
    {
        const csv::Cell* c = cell(column);
        if (!c)
            return std::nullopt;
        if (const auto value = csv::cellWholeNumber(*c)) {
            if (*value >= low && *value <= high)
                return value;
        } else if (csv::isBlankCell(*c)) {
            return std::nullopt;
        }
        unread(column, *c);
        return std::nullopt;
    }

    // A flag: 1 or 0, false when missing or blank; anything else is kept as it stands.
    bool flag(int column)
    {
        const csv::Cell* c = cell(column);
        if (!c)
            return false;
        if (c->bytes() == "1")
            return true;
        if (const auto value = csv::cellWholeNumber(*c); value && (*value == 0 || *value == 1))
            return *value == 1;
        if (!csv::isBlankCell(*c))
            unread(column, *c);
        return false;
    }

    // The cell at today's column, for readers with rules of their own.
    [[nodiscard]] const csv::Row& row() const { return m_reader.row(); }
    [[nodiscard]] qsizetype index(int column) const
    {
        const qsizetype at = m_at[size_t(column)];
        return at >= 0 ? at : std::numeric_limits<qsizetype>::max();
    }

    // What the current row holds beyond its record: the cells of the
    // person's columns and the texts of the cells that could not be read.
    RowExtras takeExtras()
    {
        const csv::Row& row = m_reader.row();
        const qsizetype width = qsizetype(row.size());
        if (!m_own.isEmpty() || width > m_beyond) {
            QStringList cells;
            bool any = false;
            const auto add = [&](qsizetype at) {
                QString text = at < width ? csv::cellBytesText(row[size_t(at)].bytes()) : QString();
                any = any || !text.isEmpty();
                cells.append(std::move(text));
            };
            for (const qsizetype at : m_own)
                add(at);
            for (qsizetype at = m_beyond; at < width; ++at)
                add(at);
            m_widest = std::max(m_widest, width - m_beyond);
            // Empty cells at the end are what a save writes for a shorter row anyway.
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            if (any)
                m_extras.cells = std::move(cells);
        }
        return std::exchange(m_extras, RowExtras());
    }

    // The names of the person's columns; a cell past the header's width has an empty one.
    [[nodiscard]] QStringList ownColumns() const
    {
        QStringList columns;
        for (const qsizetype at : m_own)
            columns.append(m_reader.header()[at]);
        for (qsizetype i = 0; i < m_widest; ++i)
            columns.append(QString());
        return columns;
    }

private:
    static QByteArray decoded(QByteArray bytes, FileReport& report)
    {
        csv::DecodedText text = csv::decodeText(std::move(bytes));
        report.encoding = text.encoding;
        return std::move(text.utf8);
    }

    [[nodiscard]] const csv::Cell* cell(int column) const
    {
        const qsizetype at = m_at[size_t(column)];
        const csv::Row& row = m_reader.row();
        return at >= 0 && at < qsizetype(row.size()) ? &row[size_t(at)] : nullptr;
    }

    void unread(int column, const csv::Cell& cell)
    {
        QString text = csv::cellBytesText(cell.bytes());
        note(column, text);
        m_extras.unread.append({column, std::move(text)});
    }

    void note(int column, const QString& text)
    {
        ++m_report.unreadCells;
        if (m_report.unreadExamples.size() < kExamplesNamed) {
            const qsizetype at = m_at[size_t(column)];
            const QString name = at < m_reader.header().size() ? m_reader.header()[at].trimmed()
                                                               : QLatin1String(m_names[size_t(column)]);
            m_report.unreadExamples.append(
                QStringLiteral("row %1, %2: %3").arg(rowNumber()).arg(name, quoted(text)));
        }
    }

    csv::Reader m_reader;
    Names m_names;
    FileReport& m_report;
    std::vector<qsizetype> m_at; // the cell of each of today's columns, -1 when there is none
    QList<qsizetype> m_own;      // the cells of the person's columns
    qsizetype m_beyond = 0;      // cells from here on are past the header
    qsizetype m_widest = 0;      // the most cells a row had past the header
    RowExtras m_extras;
};

// The ids of one file as read, made unique once all are read: a record
// whose id is missing, unreadable or used by an earlier record gets a new
// one. Links by id keep pointing at the first record with that id.
class IdCheck {
public:
    explicit IdCheck(qsizetype expected)
    {
        m_ids.reserve(size_t(expected));
        m_rows.reserve(size_t(expected));
    }

    void add(std::optional<qint64> id, qsizetype row, RowExtras extras)
    {
        const qsizetype index = qsizetype(m_ids.size());
        if (!id)
            m_missing.push_back(index);
        m_ids.push_back(id.value_or(0));
        m_rows.push_back(row);
        if (!extras.isEmpty())
            m_extras.emplace_back(index, std::move(extras));
    }

    // The records that get a new id, in order, with that id.
    std::vector<std::pair<qsizetype, qint64>> repair(FileReport& report)
    {
        std::vector<std::pair<qsizetype, qint64>> fresh;
        if (m_missing.empty()) {
            // Ids usually grow down the file; then they are unique without a sort.
            if (std::adjacent_find(m_ids.cbegin(), m_ids.cend(), std::greater_equal<>()) == m_ids.cend())
                return fresh;
            std::vector<qint64> sorted = m_ids;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.cbegin(), sorted.cend()) == sorted.cend())
                return fresh;
        }
        QSet<qint64> used;
        used.reserve(qsizetype(m_ids.size()));
        auto missing = m_missing.cbegin();
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (missing != m_missing.cend() && *missing == qsizetype(i))
                ++missing;
            else
                used.insert(m_ids[i]);
        }
        QSet<qint64> seen;
        missing = m_missing.cbegin();
        for (size_t i = 0; i < m_ids.size(); ++i) {
            const bool isMissing = missing != m_missing.cend() && *missing == qsizetype(i);
            if (isMissing)
                ++missing;
            else if (!seen.contains(m_ids[i])) {
                seen.insert(m_ids[i]);
                continue;
            }
            qint64 id = clock::nextId();
            while (used.contains(id))
                id = clock::nextId();
            used.insert(id);
            m_ids[i] = id;
            fresh.emplace_back(qsizetype(i), id);
            ++report.newIds;
            if (report.newIdRows.size() < kExamplesNamed)
                report.newIdRows.append(m_rows[i]);
        }
        return fresh;
    }

    template <typename Item> void repair(QList<Item>& items, FileReport& report)
    {
        for (const auto& [index, id] : repair(report))
            items[index].id = id;
    }

    template <typename Item> void repair(EntryList<Item>& items, FileReport& report)
    {
        const auto fresh = repair(report);
        if (fresh.empty())
            return;
        // The list was just built from the file's rows: an entry's place is its row.
        QHash<qsizetype, qint64> byPlace;
        byPlace.reserve(qsizetype(fresh.size()));
        for (const auto& [index, id] : fresh)
            byPlace.insert(index, id);
        items.transformPlaced([&](const Item& item, qint64 place) {
            Item result = item;
            if (const auto found = byPlace.constFind(qsizetype(place)); found != byPlace.cend())
                result.id = *found;
            return result;
        });
    }

    // What the file held beyond its records, by the records' ids after repair.
    [[nodiscard]] FileExtras extras(QStringList columns) const
    {
        FileExtras result;
        result.columns = std::move(columns);
        for (const auto& [index, extras] : m_extras)
            result.byId.insert(m_ids[size_t(index)], extras);
        return result;
    }

private:
    std::vector<qint64> m_ids;
    std::vector<qsizetype> m_missing; // in order
    std::vector<qsizetype> m_rows;
    std::vector<std::pair<qsizetype, RowExtras>> m_extras;
};

// The header: today's names, then the person's own columns.
void writeHeader(csv::Writer& out, Names names, const FileExtras* extras)
{
    for (const char* name : names)
        out.text(QString::fromLatin1(name));
    if (extras) {
        for (const QString& name : extras->columns)
            out.text(name);
    }
    out.endRow();
}

// The cells of the person's own columns, at the end of a row.
void writeOwnCells(csv::Writer& out, const FileExtras* extras, const RowExtras* row)
{
    if (!extras)
        return;
    for (qsizetype i = 0; i < extras->columns.size(); ++i)
        out.text(row && i < row->cells.size() ? QStringView(row->cells[i]) : QStringView());
}

// The text kept for a cell that could not be read, while its field still
// holds what the reader gave for it (once the person sets a value, it is written).
const QString* keptText(const RowExtras* row, int column, bool unchanged)
{
    return row && unchanged ? row->unreadAt(column) : nullptr;
}

const FileExtras* extrasOf(const StorageData& data, const char* baseName)
{
    const auto found = data.extras.constFind(QLatin1String(baseName));
    return found == data.extras.cend() || found->isEmpty() ? nullptr : &*found;
}

template <typename Key> const RowExtras* rowOf(const FileExtras* extras, const Key& key)
{
    if (!extras)
        return nullptr;
    if constexpr (std::is_same_v<Key, qint64>) {
        const auto found = extras->byId.constFind(key);
        return found == extras->byId.cend() ? nullptr : &*found;
    } else {
        const auto found = extras->byKey.constFind(key);
        return found == extras->byKey.cend() ? nullptr : &*found;
    }
}

void writeAmount(csv::Writer& out, const RowExtras* row, int column, double value)
{
    if (const QString* kept = keptText(row, column, value == 0))
        out.text(*kept);
    else
        out.number(value);
}

void writeOptAmount(csv::Writer& out, const RowExtras* row, int column, const std::optional<double>& value)
{
    if (const QString* kept = keptText(row, column, !value))
        out.text(*kept);
    else
        out.optNumber(value);
}

void writeInteger(csv::Writer& out, const RowExtras* row, int column, qint64 value, qint64 unreadValue = 0)
{
    if (const QString* kept = keptText(row, column, value == unreadValue))
        out.text(*kept);
    else
        out.integer(value);
}

// The rows of an entry file: the columns every kind has, then `writeOwn` for
// the columns of the kind alone.
template <typename Item, typename WriteOwn>
void writeEntryRows(csv::Writer& out, const EntryList<Item>& items, Names names, const FileExtras* extras,
                    WriteOwn writeOwn)
{
    out.reserve(kBytesPerRow * (items.size() + 1));
    writeHeader(out, names, extras);
    for (const Item& item : items) {
        const RowExtras* row = rowOf(extras, item.id);
        out.integer(item.id).text(item.type.text()).text(item.category.text()).text(item.description);
        writeAmount(out, row, entry::Amount, item.amount);
        out.text(item.monthYear.text());
        writeOwn(out, item, row);
        writeOwnCells(out, extras, row);
        out.endRow();
    }
}

void writeCashFlow(csv::Writer& out, const EntryList<CashFlowItem>& items, const FileExtras* extras)
{
    writeEntryRows(out, items, kEntryNames, extras,
                   [](csv::Writer&, const CashFlowItem&, const RowExtras*) {});
}

void writeNetWorth(csv::Writer& out, const EntryList<NetWorthItem>& items, const FileExtras* extras)
{
    writeEntryRows(out, items, kNetWorthNames, extras,
                   [](csv::Writer& rowOut, const NetWorthItem& item, const RowExtras* row) {
                       if (const QString* kept = keptText(row, entry::EmergencyFund, !item.isEmergencyFund))
                           rowOut.text(*kept);
                       else
                           rowOut.flag(item.isEmergencyFund);
                       rowOut.optText(item.goal);
                   });
}

void writeGoals(csv::Writer& out, const QList<Goal>& goals, const FileExtras* extras)
{
    writeHeader(out, kGoalNames, extras);
    for (const Goal& item : goals) {
        const RowExtras* row = rowOf(extras, item.id);
        out.integer(item.id).text(item.name);
        writeAmount(out, row, goal::Target, item.target);
        writeAmount(out, row, goal::Current, item.current);
        out.optText(item.deadline).optText(item.description);
        writeInteger(out, row, goal::Color, qint64(item.color));
        writeOwnCells(out, extras, row);
        out.endRow();
    }
}

void writeEf(csv::Writer& out, const QList<EFEntry>& entries, const FileExtras* extras)
{
    out.reserve(kBytesPerRow * (entries.size() + 1));
    writeHeader(out, kEfNames, extras);
    for (const EFEntry& item : entries) {
        const RowExtras* row = rowOf(extras, item.id);
        out.integer(item.id).text(item.monthYear);
        writeAmount(out, row, ef::Balance, item.balance);
        writeAmount(out, row, ef::Contribution, item.contribution);
        out.optText(item.note);
        writeOwnCells(out, extras, row);
        out.endRow();
    }
}

void writeSettings(csv::Writer& out, const StorageData& data, const FileExtras* extras)
{
    writeHeader(out, kSettingsNames, extras);
    const auto key = [&](const QString& name) {
        out.text(name);
        return rowOf(extras, name);
    };
    const QString currency = QStringLiteral("currency");
    const RowExtras* row = key(currency);
    out.text(data.tweaks.currency);
    writeOwnCells(out, extras, row);
    out.endRow();

    row = key(QStringLiteral("accentColorValue"));
    writeInteger(out, row, SettingsValue, qint64(data.tweaks.accentColor), qint64(kDefaultAccentColor));
    writeOwnCells(out, extras, row);
    out.endRow();

    row = key(QStringLiteral("efTargetMonths"));
    writeInteger(out, row, SettingsValue, data.efTargetMonths, kDefaultEfTargetMonths);
    writeOwnCells(out, extras, row);
    out.endRow();

    if (extras) {
        for (const QStringList& other : extras->otherRows) {
            const qsizetype width = std::max<qsizetype>(2, 2 + extras->columns.size());
            for (qsizetype i = 0; i < width; ++i)
                out.text(i < other.size() ? QStringView(other[i]) : QStringView());
            out.endRow();
        }
    }
}

void writePlanned(csv::Writer& out, const PlannedPct& planned, const FileExtras* extras)
{
    writeHeader(out, kPlannedNames, extras);
    for (const auto& [category, pct] : planned) {
        const RowExtras* row = rowOf(extras, category);
        out.text(category);
        writeAmount(out, row, PlannedShare, pct);
        writeOwnCells(out, extras, row);
        out.endRow();
    }
}

void writeAccounts(csv::Writer& out, const QList<Account>& accounts, const FileExtras* extras)
{
    writeHeader(out, kAccountNames, extras);
    for (const Account& item : accounts) {
        const RowExtras* row = rowOf(extras, item.id);
        out.integer(item.id).text(item.name);
        writeOptAmount(out, row, account::Balance, item.balance);
        out.optText(item.note).optText(item.startDate).optText(item.stopDate);
        writeOptAmount(out, row, account::InterestRate, item.interestRate);
        out.optText(item.comments).optText(item.nominee);
        writeOwnCells(out, extras, row);
        out.endRow();
    }
}

void writeTransferRules(csv::Writer& out, const QList<TransferRule>& rules, const FileExtras* extras)
{
    writeHeader(out, kRuleNames, extras);
    for (const TransferRule& item : rules) {
        const RowExtras* row = rowOf(extras, item.id);
        out.integer(item.id);
        writeInteger(out, row, rule::From, item.fromAccountId);
        writeInteger(out, row, rule::To, item.toAccountId);
        writeAmount(out, row, rule::Amount, item.amount);
        writeInteger(out, row, rule::Day, item.dayOfMonth);
        out.optText(item.note);
        writeOwnCells(out, extras, row);
        out.endRow();
    }
}

void readSettings(QByteArray bytes, StorageData& data, FileReport& report, FileExtras& extras)
{
    FileReading file(std::move(bytes), kSettingsNames, report);
    std::optional<QString> currency;
    std::optional<qint64> accent;
    std::optional<qint64> efTarget;
    const auto keep = [&extras](const QString& key, RowExtras row) {
        if (row.isEmpty())
            extras.byKey.remove(key);
        else
            extras.byKey.insert(key, std::move(row));
    };
    while (file.next()) {
        const QString key = file.text(SettingsKey);
        if (key == u"currency") {
            currency = file.text(SettingsValue);
            keep(key, file.takeExtras());
        } else if (key == u"accentColorValue") {
            accent = file.integer(SettingsValue);
            keep(key, file.takeExtras());
        } else if (key == u"efTargetMonths") {
            efTarget =
                file.integer(SettingsValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            keep(key, file.takeExtras());
        } else {
            // A row Aurelo has no use for is the person's: it is written back whole.
            QStringList cells{key, file.text(SettingsValue)};
            cells.append(file.takeExtras().cells);
            extras.otherRows.append(cells);
        }
    }
    extras.columns = file.ownColumns();
    data.tweaks.currency = currency.value_or(QStringLiteral("INR"));
    data.tweaks.accentColor = accent ? colorFromInteger(*accent) : kDefaultAccentColor;
    data.efTargetMonths = efTarget ? int(*efTarget) : kDefaultEfTargetMonths;
}

QList<Goal> readGoals(QByteArray bytes, FileReport& report, FileExtras& extras)
{
    FileReading file(std::move(bytes), kGoalNames, report, &kOlderGoals);
    IdCheck ids(16);
    QList<Goal> goals;
    while (file.next()) {
        Goal& item = goals.emplaceBack();
        const auto id = file.id();
        item.id = id.value_or(0);
        item.name = file.text(goal::Name);
        item.target = file.amount(goal::Target);
        item.current = file.amount(goal::Current);
        item.deadline = file.optText(goal::Deadline);
        item.description = file.optText(goal::Description);
        item.color = colorFromInteger(file.integer(goal::Color).value_or(0));
        ids.add(id, file.rowNumber(), file.takeExtras());
    }
    ids.repair(goals, report);
    extras = ids.extras(file.ownColumns());
    return goals;
}

// One pool per column, shared by the files: the months and categories repeat across them.
struct ColumnPools {
    csv::TextPool types;
    csv::TextPool categories;
    csv::TextPool descriptions;
    csv::TextPool months;
    csv::TextPool goals;
};

// The rows of an entry file: the columns every kind has, then `readOwn` for
// the columns of the kind alone.
template <typename Item, typename ReadOwn>
EntryList<Item> readEntryRows(FileReading& file, ColumnPools& pools, FileReport& report, FileExtras& extras,
                              ReadOwn readOwn)
{
    IdCheck ids(file.estimatedRows());
    typename EntryList<Item>::Builder items;
    while (file.next()) {
        Item item;
        const auto id = file.id();
        item.id = id.value_or(0);
        item.type = file.interned(entry::Type, pools.types);
        item.category = file.interned(entry::Category, pools.categories);
        item.description = file.text(entry::Description, &pools.descriptions);
        item.amount = file.amount(entry::Amount);
        item.monthYear = file.month(entry::Month, pools.months);
        readOwn(item);
        ids.add(id, file.rowNumber(), file.takeExtras());
        items.append(std::move(item));
    }
    EntryList<Item> list = items.take();
    ids.repair(list, report);
    extras = ids.extras(file.ownColumns());
    return list;
}

EntryList<NetWorthItem> readNetWorth(QByteArray bytes, const QList<Goal>& goals, ColumnPools& pools,
                                     FileReport& report, FileExtras& extras)
{
    FileReading file(std::move(bytes), kNetWorthNames, report, &kOlderNetWorth);
    // Files of an older layout name the linked goal by its id.
    const bool linkById = file.takeColumn(entry::Goal, QLatin1String("goalId"));
    QHash<qint64, QString> goalNames;
    if (linkById) {
        // Goal ids are unique once read. The name becomes the item's link, an
        // optional text, so it is trimmed as one is when read, and a blank
        // name links nothing: a save and a load must give the same link.
        for (const Goal& goal : goals)
            goalNames.insert(goal.id, goal.name.trimmed());
    }
    return readEntryRows<NetWorthItem>(file, pools, report, extras, [&](NetWorthItem& item) {
        item.isEmergencyFund = file.flag(entry::EmergencyFund);
        if (linkById) {
            if (const auto goalId = cellOptInt(file.row(), file.index(entry::Goal))) {
                const auto found = goalNames.constFind(*goalId);
                if (found != goalNames.cend() && !found->isEmpty())
                    item.goal = *found;
            }
        } else {
            item.goal = file.optText(entry::Goal, &pools.goals);
        }
    });
}

// An income or expense file.
EntryList<CashFlowItem> readCashFlow(QByteArray bytes, ColumnPools& pools, FileReport& report,
                                     FileExtras& extras)
{
    FileReading file(std::move(bytes), kEntryNames, report);
    return readEntryRows<CashFlowItem>(file, pools, report, extras, [](CashFlowItem&) {});
}

QList<EFEntry> readEf(QByteArray bytes, ColumnPools& pools, FileReport& report, FileExtras& extras)
{
    FileReading file(std::move(bytes), kEfNames, report);
    IdCheck ids(file.estimatedRows());
    QList<EFEntry> entries;
    entries.reserve(file.estimatedRows());
    while (file.next()) {
        EFEntry& item = entries.emplaceBack();
        const auto id = file.id();
        item.id = id.value_or(0);
        item.monthYear = file.month(ef::Month, pools.months);
        item.balance = file.amount(ef::Balance);
        item.contribution = file.amount(ef::Contribution);
        item.note = file.optText(ef::Note);
        ids.add(id, file.rowNumber(), file.takeExtras());
    }
    ids.repair(entries, report);
    extras = ids.extras(file.ownColumns());
    return entries;
}

PlannedPct readPlanned(QByteArray bytes, FileReport& report, FileExtras& extras)
{
    FileReading file(std::move(bytes), kPlannedNames, report);
    PlannedPct planned;
    QHash<QString, qsizetype> positions;
    while (file.next(false)) {
        QString category = file.text(PlannedCategory);
        const double pct = file.amount(PlannedShare);
        RowExtras row = file.takeExtras();
        if (row.isEmpty())
            extras.byKey.remove(category);
        else
            extras.byKey.insert(category, std::move(row));
        const auto known = positions.constFind(category);
        if (known != positions.cend()) {
            planned[*known].second = pct;
        } else {
            positions.insert(category, planned.size());
            planned.append({std::move(category), pct});
        }
    }
    extras.columns = file.ownColumns();
    return planned;
}

QList<Account> readAccounts(QByteArray bytes, FileReport& report, FileExtras& extras)
{
    FileReading file(std::move(bytes), kAccountNames, report);
    IdCheck ids(16);
    QList<Account> accounts;
    while (file.next()) {
        Account& item = accounts.emplaceBack();
        const auto id = file.id();
        item.id = id.value_or(0);
        item.name = file.text(account::Name);
        item.balance = file.optAmount(account::Balance);
        item.note = file.optText(account::Note);
        item.startDate = file.optText(account::StartDate);
        item.stopDate = file.optText(account::StopDate);
        item.interestRate = file.optAmount(account::InterestRate);
        item.comments = file.optText(account::Comments);
        item.nominee = file.optText(account::Nominee);
        ids.add(id, file.rowNumber(), file.takeExtras());
    }
    ids.repair(accounts, report);
    extras = ids.extras(file.ownColumns());
    return accounts;
}

QList<TransferRule> readTransferRules(QByteArray bytes, FileReport& report, FileExtras& extras)
{
    FileReading file(std::move(bytes), kRuleNames, report);
    IdCheck ids(16);
    QList<TransferRule> rules;
    while (file.next()) {
        TransferRule& item = rules.emplaceBack();
        const auto id = file.id();
        item.id = id.value_or(0);
        item.fromAccountId = file.integer(rule::From).value_or(0);
        item.toAccountId = file.integer(rule::To).value_or(0);
        item.amount = file.amount(rule::Amount);
        item.dayOfMonth =
            int(file.integer(rule::Day, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                    .value_or(0));
        item.note = file.optText(rule::Note);
        ids.add(id, file.rowNumber(), file.takeExtras());
    }
    ids.repair(rules, report);
    extras = ids.extras(file.ownColumns());
    return rules;
}

bool is(const char* baseName, const char* expected)
{
    return std::strcmp(baseName, expected) == 0;
}

// The notices of one file, in the order encoding, ids, cells.
void addNotices(const char* baseName, const FileReport& file, LoadReport& report)
{
    const QString title = dataFileTitle(baseName);
    switch (file.encoding) {
    case csv::TextEncoding::Windows1252:
        report.notices.append(
            QStringLiteral("%1 was saved in an older text encoding; Aurelo will write it as UTF-8")
                .arg(title));
        report.reencoded.append(QLatin1String(baseName));
        break;
    case csv::TextEncoding::Utf16LE:
    case csv::TextEncoding::Utf16BE:
        report.notices.append(
            QStringLiteral("%1 was saved as UTF-16 text; Aurelo will write it as UTF-8").arg(title));
        report.reencoded.append(QLatin1String(baseName));
        break;
    case csv::TextEncoding::Utf8:
    case csv::TextEncoding::Utf8WithMark:
        break;
    }
    if (file.newIds > 0) {
        QStringList rows;
        for (const qsizetype row : file.newIdRows)
            rows.append(QString::number(row));
        if (file.newIds > file.newIdRows.size())
            rows.append(QStringLiteral("\u2026"));
        report.notices.append(
            file.newIds == 1
                ? QStringLiteral(
                      "1 row in %1 had a missing, unreadable or repeated id (row %2); it has a new id")
                      .arg(title, rows.join(QStringLiteral(", ")))
                : QStringLiteral(
                      "%1 rows in %2 had a missing, unreadable or repeated id (rows %3); they have "
                      "new ids")
                      .arg(file.newIds)
                      .arg(title, rows.join(QStringLiteral(", "))));
    }
    if (file.unreadCells > 0) {
        QStringList examples = file.unreadExamples;
        if (file.unreadCells > examples.size())
            examples.append(QStringLiteral("\u2026"));
        report.notices.append(
            QStringLiteral("%1 %2 in %3 could not be read (%4)")
                .arg(file.unreadCells)
                .arg(file.unreadCells == 1 ? QStringLiteral("cell") : QStringLiteral("cells"), title,
                     examples.join(QStringLiteral("; "))));
    }
}

} // namespace

QString suffixProblem(const QString& suffix)
{
    if (suffix.contains(u'/') || suffix.contains(u'\\'))
        return QStringLiteral("it holds a path separator");
    if (suffix.contains(QLatin1String("..")))
        return QStringLiteral("it holds \"..\"");
    if (std::any_of(suffix.cbegin(), suffix.cend(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("it holds a control character");
    // The longest name made of it (a copy kept beside the set:
    // "window-version_<time>_transfer_rules_<suffix>.csv") must stay within
    // the 255 bytes a file name may have.
    constexpr qsizetype kLongestSuffixBytes = 255 - 64;
    if (suffix.toUtf8().size() > kLongestSuffixBytes)
        return QStringLiteral("it is longer than a file name may be");
    return {};
}

bool isPlainSuffix(const QString& suffix)
{
    return suffixProblem(suffix).isEmpty();
}

QString dataFilePath(const QString& folder, const char* baseName, const QString& suffix)
{
    return folder + u'/' + QLatin1String(baseName) + suffix + QLatin1String(".csv");
}

QString dataFileTitle(const char* baseName)
{
    return dataFileTitle(QLatin1String(baseName));
}

namespace {

void writeDataFile(csv::Writer& out, const StorageData& data, const char* baseName)
{
    const FileExtras* extras = extrasOf(data, baseName);
    if (is(baseName, "networth"))
        writeNetWorth(out, data.nwItems, extras);
    else if (is(baseName, "income"))
        writeCashFlow(out, data.incItems, extras);
    else if (is(baseName, "expense"))
        writeCashFlow(out, data.expItems, extras);
    else if (is(baseName, "goals"))
        writeGoals(out, data.goals, extras);
    else if (is(baseName, "ef"))
        writeEf(out, data.efEntries, extras);
    else if (is(baseName, "settings"))
        writeSettings(out, data, extras);
    else if (is(baseName, "planned"))
        writePlanned(out, data.plannedPct, extras);
    else if (is(baseName, "accounts"))
        writeAccounts(out, data.accounts, extras);
    else if (is(baseName, "transfer_rules"))
        writeTransferRules(out, data.transferRules, extras);
}

} // namespace

QByteArray encodeDataFile(const StorageData& data, const char* baseName)
{
    csv::Writer out;
    writeDataFile(out, data, baseName);
    return out.take();
}

void encodeDataFile(const StorageData& data, const char* baseName, const csv::PieceSink& piece)
{
    csv::Writer out(piece);
    writeDataFile(out, data, baseName);
    (void)out.take();
}

StorageData decodeDataFiles(const DataFileSource& readFile, LoadReport* report)
{
    StorageData data;
    // Per file, in the order of kDataFileBaseNames.
    std::array<FileReport, kDataFileBaseNames.size()> reports;
    std::array<FileExtras, kDataFileBaseNames.size()> extras;
    const auto slot = [](const char* baseName) {
        return size_t(std::find_if(kDataFileBaseNames.cbegin(), kDataFileBaseNames.cend(),
                                   [baseName](const char* name) { return is(name, baseName); }) -
                      kDataFileBaseNames.cbegin());
    };

    // The income and expense files are the largest after the net worth file
    // and need nothing from the others: they are read on their own threads.
    const auto readInBackground = [&](const char* baseName) {
        FileReport* fileReport = &reports[slot(baseName)];
        FileExtras* fileExtras = &extras[slot(baseName)];
        return std::async(std::launch::async, [&readFile, baseName, fileReport, fileExtras] {
            ColumnPools own;
            auto bytes = readFile(baseName);
            return bytes ? readCashFlow(std::move(*bytes), own, *fileReport, *fileExtras)
                         : EntryList<CashFlowItem>();
        });
    };
    auto income = readInBackground("income");
    auto expense = readInBackground("expense");

    ColumnPools pools;
    // Settings first: a missing file still gives the defaults.
    readSettings(readFile("settings").value_or(QByteArray()), data, reports[slot("settings")],
                 extras[slot("settings")]);
    if (auto bytes = readFile("goals"))
        data.goals = readGoals(std::move(*bytes), reports[slot("goals")], extras[slot("goals")]);
    if (auto bytes = readFile("networth"))
        data.nwItems = readNetWorth(std::move(*bytes), data.goals, pools, reports[slot("networth")],
                                    extras[slot("networth")]);
    data.incItems = income.get();
    data.expItems = expense.get();
    if (auto bytes = readFile("ef"))
        data.efEntries = readEf(std::move(*bytes), pools, reports[slot("ef")], extras[slot("ef")]);
    if (auto bytes = readFile("planned"))
        data.plannedPct = readPlanned(std::move(*bytes), reports[slot("planned")], extras[slot("planned")]);
    if (auto bytes = readFile("accounts"))
        data.accounts = readAccounts(std::move(*bytes), reports[slot("accounts")], extras[slot("accounts")]);
    if (auto bytes = readFile("transfer_rules"))
        data.transferRules = readTransferRules(std::move(*bytes), reports[slot("transfer_rules")],
                                               extras[slot("transfer_rules")]);

    for (size_t i = 0; i < kDataFileBaseNames.size(); ++i) {
        if (!extras[i].isEmpty())
            data.extras.insert(QLatin1String(kDataFileBaseNames[i]), std::move(extras[i]));
        if (report)
            addNotices(kDataFileBaseNames[i], reports[i], *report);
    }
    return data;
}

} // namespace aurelo
