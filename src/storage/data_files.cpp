#include "data_files.h"

#include "csv_codec.h"
#include "numbers.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <future>
#include <limits>

namespace aurelo {
namespace {

using csv::cellDouble;
using csv::cellInt;
using csv::cellIsOne;
using csv::cellOptDouble;
using csv::cellOptInt;
using csv::cellOptText;
using csv::cellText;

constexpr int kDefaultEfTargetMonths = 6;
// Roughly what one entry row takes, to size the output once.
constexpr qsizetype kBytesPerRow = 96;

Argb colorFromInteger(qint64 value)
{
    return Argb(quint64(value) & 0xFFFFFFFFu);
}

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <typename Item> QByteArray encodeEntries(const EntryList<Item>& items)
{
    csv::Writer out(kBytesPerRow * (items.size() + 1));
    out.header({"id", "type", "category", "description", "amount", "monthYear"});
    for (const Item& item : items) {
        out.integer(item.id).text(item.type).text(item.category).text(item.description);
        out.number(item.amount).text(item.monthYear).endRow();
    }
    return out.take();
}

QByteArray encodeNetWorth(const EntryList<NetWorthItem>& items)
{
    csv::Writer out(kBytesPerRow * (items.size() + 1));
    out.header({"id", "type", "category", "description", "amount", "monthYear", "isEmergencyFund", "goal"});
    for (const NetWorthItem& item : items) {
        out.integer(item.id).text(item.type).text(item.category).text(item.description);
        out.number(item.amount).text(item.monthYear).flag(item.isEmergencyFund).optText(item.goal).endRow();
    }
    return out.take();
}

QByteArray encodeGoals(const QList<Goal>& goals)
{
    csv::Writer out;
    out.header({"id", "name", "target", "current", "deadline", "description", "colorValue"});
    for (const Goal& goal : goals) {
        out.integer(goal.id).text(goal.name).number(goal.target).number(goal.current);
        out.optText(goal.deadline).optText(goal.description).color(goal.color).endRow();
    }
    return out.take();
}

QByteArray encodeEf(const QList<EFEntry>& entries)
{
    csv::Writer out(kBytesPerRow * (entries.size() + 1));
    out.header({"id", "monthYear", "balance", "contribution", "note"});
    for (const EFEntry& entry : entries) {
        out.integer(entry.id).text(entry.monthYear).number(entry.balance).number(entry.contribution);
        out.optText(entry.note).endRow();
    }
    return out.take();
}

QByteArray encodeSettings(const StorageData& data)
{
    csv::Writer out;
    out.header({"key", "value"});
    out.text(u"currency").text(data.tweaks.currency).endRow();
    out.text(u"accentColorValue").color(data.tweaks.accentColor).endRow();
    out.text(u"efTargetMonths").integer(data.efTargetMonths).endRow();
    return out.take();
}

QByteArray encodePlanned(const PlannedPct& planned)
{
    csv::Writer out;
    out.header({"category", "pct"});
    for (const auto& [category, pct] : planned)
        out.text(category).number(pct).endRow();
    return out.take();
}

QByteArray encodeAccounts(const QList<Account>& accounts)
{
    csv::Writer out;
    out.header(
        {"id", "name", "balance", "note", "startDate", "stopDate", "interestRate", "comments", "nominee"});
    for (const Account& account : accounts) {
        out.integer(account.id).text(account.name).optNumber(account.balance).optText(account.note);
        out.optText(account.startDate).optText(account.stopDate).optNumber(account.interestRate);
        out.optText(account.comments).optText(account.nominee).endRow();
    }
    return out.take();
}

QByteArray encodeTransferRules(const QList<TransferRule>& rules)
{
    csv::Writer out;
    out.header({"id", "fromAccountId", "toAccountId", "amount", "dayOfMonth", "note"});
    for (const TransferRule& rule : rules) {
        out.integer(rule.id).integer(rule.fromAccountId).integer(rule.toAccountId).number(rule.amount);
        out.integer(rule.dayOfMonth).optText(rule.note).endRow();
    }
    return out.take();
}

void readSettings(QByteArray bytes, StorageData& data)
{
    std::optional<QString> currency;
    std::optional<QString> accent;
    std::optional<QString> efTarget;
    csv::Reader reader(std::move(bytes));
    while (reader.next()) {
        const csv::Row& row = reader.row();
        const QString key = cellText(row, 0);
        if (key == u"currency")
            currency = cellText(row, 1);
        else if (key == u"accentColorValue")
            accent = cellText(row, 1);
        else if (key == u"efTargetMonths")
            efTarget = cellText(row, 1);
    }
    data.tweaks.currency = currency.value_or(QStringLiteral("INR"));
    const auto accentValue = accent ? parseInteger(*accent) : std::nullopt;
    data.tweaks.accentColor = accentValue ? colorFromInteger(*accentValue) : kDefaultAccentColor;
    const auto efValue = efTarget ? parseInteger(*efTarget) : std::nullopt;
    data.efTargetMonths = efValue ? clampToInt(*efValue) : kDefaultEfTargetMonths;
}

QList<Goal> readGoals(QByteArray bytes)
{
    QList<Goal> goals;
    csv::Reader reader(std::move(bytes));
    while (reader.next()) {
        const csv::Row& row = reader.row();
        // An older layout had one more cell after the name.
        const qsizetype g = row.size() >= 8 ? 1 : 0;
        Goal& goal = goals.emplaceBack();
        goal.id = cellInt(row, 0);
        goal.name = cellText(row, 1);
        goal.target = cellDouble(row, 2 + g);
        goal.current = cellDouble(row, 3 + g);
        goal.deadline = cellOptText(row, 4 + g);
        goal.description = cellOptText(row, 5 + g);
        goal.color = colorFromInteger(cellInt(row, 6 + g));
    }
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

EntryList<NetWorthItem> readNetWorth(QByteArray bytes, const QList<Goal>& goals, ColumnPools& pools)
{
    // Files of an older layout name the linked goal by its id.
    const bool linkById = csv::headerCells(bytes).contains(QStringLiteral("goalId"));
    QHash<qint64, QString> goalNames;
    if (linkById) {
        // The last goal with an id wins. The name becomes the item's link, an
        // optional text, so it is trimmed as one is when read, and a blank
        // name links nothing: a save and a load must give the same link.
        for (const Goal& goal : goals)
            goalNames.insert(goal.id, goal.name.trimmed());
    }

    csv::Reader reader(std::move(bytes));
    EntryList<NetWorthItem>::Builder items;
    while (reader.next()) {
        const csv::Row& row = reader.row();
        // An older layout had four more cells before the flag and the goal.
        const qsizetype o = row.size() >= 12 ? 4 : 0;
        NetWorthItem item;
        item.id = cellInt(row, 0);
        item.type = cellText(row, 1, &pools.types);
        item.category = cellText(row, 2, &pools.categories);
        item.description = cellText(row, 3, &pools.descriptions);
        item.amount = cellDouble(row, 4);
        item.monthYear = cellText(row, 5, &pools.months);
        item.isEmergencyFund = cellIsOne(row, 6 + o);
        if (linkById) {
            if (const auto goalId = cellOptInt(row, 7 + o)) {
                const auto found = goalNames.constFind(*goalId);
                if (found != goalNames.cend() && !found->isEmpty())
                    item.goal = *found;
            }
        } else {
            item.goal = cellOptText(row, 7 + o, &pools.goals);
        }
        items.append(std::move(item));
    }
    return items.take();
}

template <typename Item> EntryList<Item> readEntries(QByteArray bytes, ColumnPools& pools)
{
    csv::Reader reader(std::move(bytes));
    typename EntryList<Item>::Builder items;
    while (reader.next()) {
        const csv::Row& row = reader.row();
        Item item;
        item.id = cellInt(row, 0);
        item.type = cellText(row, 1, &pools.types);
        item.category = cellText(row, 2, &pools.categories);
        item.description = cellText(row, 3, &pools.descriptions);
        item.amount = cellDouble(row, 4);
        item.monthYear = cellText(row, 5, &pools.months);
        items.append(std::move(item));
    }
    return items.take();
}

QList<EFEntry> readEf(QByteArray bytes, ColumnPools& pools)
{
    csv::Reader reader(std::move(bytes));
    QList<EFEntry> entries;
    entries.reserve(reader.estimatedRows());
    while (reader.next()) {
        const csv::Row& row = reader.row();
        EFEntry& entry = entries.emplaceBack();
        entry.id = cellInt(row, 0);
        entry.monthYear = cellText(row, 1, &pools.months);
        entry.balance = cellDouble(row, 2);
        entry.contribution = cellDouble(row, 3);
        entry.note = cellOptText(row, 4);
    }
    return entries;
}

PlannedPct readPlanned(QByteArray bytes)
{
    PlannedPct planned;
    QHash<QString, qsizetype> positions;
    csv::Reader reader(std::move(bytes));
    while (reader.next()) {
        const csv::Row& row = reader.row();
        QString category = cellText(row, 0);
        const double pct = cellDouble(row, 1);
        const auto known = positions.constFind(category);
        if (known != positions.cend()) {
            planned[*known].second = pct;
        } else {
            positions.insert(category, planned.size());
            planned.append({std::move(category), pct});
        }
    }
    return planned;
}

QList<Account> readAccounts(QByteArray bytes)
{
    QList<Account> accounts;
    csv::Reader reader(std::move(bytes));
    while (reader.next()) {
        const csv::Row& row = reader.row();
        Account& account = accounts.emplaceBack();
        account.id = cellInt(row, 0);
        account.name = cellText(row, 1);
        account.balance = cellOptDouble(row, 2);
        account.note = cellOptText(row, 3);
        account.startDate = cellOptText(row, 4);
        account.stopDate = cellOptText(row, 5);
        account.interestRate = cellOptDouble(row, 6);
        account.comments = cellOptText(row, 7);
        account.nominee = cellOptText(row, 8);
    }
    return accounts;
}

QList<TransferRule> readTransferRules(QByteArray bytes)
{
    QList<TransferRule> rules;
    csv::Reader reader(std::move(bytes));
    while (reader.next()) {
        const csv::Row& row = reader.row();
        TransferRule& rule = rules.emplaceBack();
        rule.id = cellInt(row, 0);
        rule.fromAccountId = cellInt(row, 1);
        rule.toAccountId = cellInt(row, 2);
        rule.amount = cellDouble(row, 3);
        rule.dayOfMonth = clampToInt(cellInt(row, 4));
        rule.note = cellOptText(row, 5);
    }
    return rules;
}

bool is(const char* baseName, const char* expected)
{
    return std::strcmp(baseName, expected) == 0;
}

} // namespace

bool isPlainSuffix(const QString& suffix)
{
    return !suffix.contains(u'/') && !suffix.contains(u'\\') && !suffix.contains(QLatin1String(".."));
}

QString dataFilePath(const QString& folder, const char* baseName, const QString& suffix)
{
    return folder + u'/' + QLatin1String(baseName) + suffix + QLatin1String(".csv");
}

QByteArray encodeDataFile(const StorageData& data, const char* baseName)
{
    if (is(baseName, "networth"))
        return encodeNetWorth(data.nwItems);
    if (is(baseName, "income"))
        return encodeEntries(data.incItems);
    if (is(baseName, "expense"))
        return encodeEntries(data.expItems);
    if (is(baseName, "goals"))
        return encodeGoals(data.goals);
    if (is(baseName, "ef"))
        return encodeEf(data.efEntries);
    if (is(baseName, "settings"))
        return encodeSettings(data);
    if (is(baseName, "planned"))
        return encodePlanned(data.plannedPct);
    if (is(baseName, "accounts"))
        return encodeAccounts(data.accounts);
    if (is(baseName, "transfer_rules"))
        return encodeTransferRules(data.transferRules);
    return {};
}

StorageData decodeDataFiles(const DataFileSource& readFile)
{
    StorageData data;
    // The income and expense files are the largest after the net worth file
    // and need nothing from the others: they are read on their own threads.
    const auto readInBackground = [&readFile]<typename T>(const char* baseName, T*) {
        return std::async(std::launch::async, [&readFile, baseName] {
            ColumnPools own;
            auto bytes = readFile(baseName);
            return bytes ? readEntries<T>(std::move(*bytes), own) : EntryList<T>();
        });
    };
    auto income = readInBackground("income", static_cast<IncomeItem*>(nullptr));
    auto expense = readInBackground("expense", static_cast<ExpenseItem*>(nullptr));

    ColumnPools pools;
    // Settings first: a missing file still gives the defaults.
    readSettings(readFile("settings").value_or(QByteArray()), data);
    if (auto bytes = readFile("goals"))
        data.goals = readGoals(std::move(*bytes));
    if (auto bytes = readFile("networth"))
        data.nwItems = readNetWorth(std::move(*bytes), data.goals, pools);
    data.incItems = income.get();
    data.expItems = expense.get();
    if (auto bytes = readFile("ef"))
        data.efEntries = readEf(std::move(*bytes), pools);
    if (auto bytes = readFile("planned"))
        data.plannedPct = readPlanned(std::move(*bytes));
    if (auto bytes = readFile("accounts"))
        data.accounts = readAccounts(std::move(*bytes));
    if (auto bytes = readFile("transfer_rules"))
        data.transferRules = readTransferRules(std::move(*bytes));
    return data;
}

} // namespace aurelo
