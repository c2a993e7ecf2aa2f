// Value records passed between the store, the storage and the pages.
#pragma once

#include "entry_list.h"
#include "interned_text.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace aurelo {

// A colour as 0xAARRGGBB; the core has no QtGui.
using Argb = quint32;

// An income or an expense entry: the two files have the same columns.
// The type, category and month are few texts repeated over many entries,
// each kept once; the description is the person's own and kept per entry.
struct CashFlowItem {
    qint64 id = 0;
    InternedText type;
    InternedText category;
    QString description;
    double amount = 0;
    InternedText monthYear;

    bool operator==(const CashFlowItem&) const = default;
};

using IncomeItem = CashFlowItem;
using ExpenseItem = CashFlowItem;

struct NetWorthItem {
    qint64 id = 0;
    InternedText type;
    InternedText category;
    QString description;
    double amount = 0;
    InternedText monthYear;
    bool isEmergencyFund = false;
    std::optional<QString> goal;

    // Left out, the link stays; given (also as an absent value), it replaces the link.
    [[nodiscard]] NetWorthItem copyWith(std::optional<std::optional<QString>> newGoal = std::nullopt) const;

    bool operator==(const NetWorthItem&) const = default;
};

struct Goal {
    qint64 id = 0;
    QString name;
    double target = 0;
    double current = 0;
    std::optional<QString> deadline;
    std::optional<QString> description;
    Argb color = 0;

    [[nodiscard]] Goal copyWith(double newCurrent) const;

    bool operator==(const Goal&) const = default;
};

struct EFEntry {
    qint64 id = 0;
    QString monthYear;
    double balance = 0;
    double contribution = 0;
    std::optional<QString> note;

    bool operator==(const EFEntry&) const = default;
};

struct Account {
    qint64 id = 0;
    QString name;
    std::optional<double> balance;
    std::optional<QString> note;
    std::optional<QString> startDate;
    std::optional<QString> stopDate;
    std::optional<double> interestRate;
    std::optional<QString> comments;
    std::optional<QString> nominee;

    bool operator==(const Account&) const = default;
};

struct TransferRule {
    qint64 id = 0;
    qint64 fromAccountId = 0;
    qint64 toAccountId = 0;
    double amount = 0;
    int dayOfMonth = 1;
    std::optional<QString> note;

    bool operator==(const TransferRule&) const = default;
};

inline constexpr Argb kDefaultAccentColor = 0xFF546E7A;

struct AppTweaks {
    Argb accentColor = kDefaultAccentColor;
    QString currency = QStringLiteral("INR");

    [[nodiscard]] AppTweaks copyWith(std::optional<Argb> newAccentColor = std::nullopt,
                                     std::optional<QString> newCurrency = std::nullopt) const;

    bool operator==(const AppTweaks&) const = default;
};

// Planned share in percent per net worth category, in insertion order.
using PlannedPct = QList<QPair<QString, double>>;

// The value stored for `category`, if any.
std::optional<double> plannedValue(const PlannedPct& planned, const QString& category);
// A new map with `category` set to `value`; a new category goes to the end.
PlannedPct withPlannedValue(const PlannedPct& planned, const QString& category, double value);

// What a row of a data file holds beyond its record's fields, kept so that a
// save writes it back: the cells under the person's own columns, and the
// text of cells that could not be read as their column's type.
struct RowExtras {
    QStringList cells;                 // under FileExtras::columns, in their order
    QList<QPair<int, QString>> unread; // a column of today's layout and the cell's text as it stood

    [[nodiscard]] bool isEmpty() const { return cells.isEmpty() && unread.isEmpty(); }
    // The text kept for today's column `column`, if its cell could not be read.
    [[nodiscard]] const QString* unreadAt(int column) const
    {
        for (const auto& [at, text] : unread) {
            if (at == column)
                return &text;
        }
        return nullptr;
    }
    bool operator==(const RowExtras&) const = default;
};

// What a data file holds beyond its records: the person's own columns and,
// per row, what RowExtras keeps. Rows are found by their record's id, or by
// the key (settings) or category (planned) of files without ids.
struct FileExtras {
    QStringList columns; // the names of the person's own columns, after the known ones
    QHash<qint64, RowExtras> byId;
    QHash<QString, RowExtras> byKey;
    QList<QStringList> otherRows; // settings rows of keys Aurelo does not use, whole

    [[nodiscard]] bool isEmpty() const
    {
        return columns.isEmpty() && byId.isEmpty() && byKey.isEmpty() && otherRows.isEmpty();
    }
    bool operator==(const FileExtras&) const = default;
};

struct StorageData {
    EntryList<NetWorthItem> nwItems;
    EntryList<IncomeItem> incItems;
    EntryList<ExpenseItem> expItems;
    QList<Goal> goals;
    QList<EFEntry> efEntries;
    int efTargetMonths = 6;
    AppTweaks tweaks;
    PlannedPct plannedPct;
    QList<Account> accounts;
    QList<TransferRule> transferRules;
    // By the file's base name ("expense"); files with nothing beyond their records have none.
    QHash<QString, FileExtras> extras;

    bool operator==(const StorageData&) const = default;
};

inline const StorageData emptyStorageData{};

// The three kinds of entry, each with its own file, page and form.
enum class TransactionType { networth, income, expense };
// The kind named by its key ("networth", "income", "expense"), or nothing.
std::optional<TransactionType> transactionTypeOf(QStringView key);
// The key of a kind: the name of its page and its form.
QString transactionTypeKey(TransactionType type);

enum class FolderChangeResult { loaded, reset };

// Trimmed, case-insensitive match; an absent or blank link never matches.
bool goalNameMatches(const std::optional<QString>& linkName, const QString& goalName);
// The first goal in list order whose name matches the link name.
std::optional<Goal> goalFor(const std::optional<QString>& linkName, const QList<Goal>& goals);

} // namespace aurelo
