// The figures of one calendar year in review: net worth at its start and end,
// income, expense and savings month by month and for the year, the
// categories against the year before, the largest entries and the emergency
// fund's cover at the year's end.
#pragma once

#include "models.h"

#include <QList>
#include <QString>

#include <optional>

namespace aurelo {

struct ReviewMonth {
    QString month; // "YYYY-MM"
    double income = 0;
    double expense = 0;
    double saved = 0;               // income − expense
    std::optional<double> netWorth; // assets − liabilities; none when the month holds no net worth entry

    bool operator==(const ReviewMonth&) const = default;
};

struct ReviewCategory {
    QString category;
    double amount = 0;
    double share = 0;                    // of the year's total of its kind, 0 to 1
    double previous = 0;                 // the same category the year before
    std::optional<double> changePercent; // against the year before; none when it had nothing

    bool operator==(const ReviewCategory&) const = default;
};

struct ReviewEntry {
    QString kind; // "income" or "expense"
    QString month;
    QString category;
    QString description;
    double amount = 0;

    bool operator==(const ReviewEntry&) const = default;
};

struct ReviewGoal {
    QString name;
    double target = 0;
    double current = 0;  // the net worth entries linked to it at the year's end, else its own amount
    double progress = 0; // 0 to 1, as the goal cards count it
    bool reached = false;
    int linkedAssets = 0;

    bool operator==(const ReviewGoal&) const = default;
};

struct ReviewAllocation {
    QString category;
    double amount = 0;
    double share = 0;                   // of the assets at the year's end, 0 to 1
    std::optional<double> plannedShare; // 0 to 1; none when the plan has no share for it

    bool operator==(const ReviewAllocation&) const = default;
};

struct YearReview {
    // How many of the largest entries are listed.
    static constexpr int kLargestCount = 5;

    int year = 0;
    bool hasData = false;      // any net worth, income or expense entry in the year
    QList<ReviewMonth> months; // January to December
    // The last month before the year holding net worth entries, or else the year's first such month.
    std::optional<double> netWorthStart;
    QString netWorthStartMonth;
    // The year's last month holding net worth entries.
    std::optional<double> netWorthEnd;
    QString netWorthEndMonth;
    std::optional<double> netWorthChange;
    double income = 0;
    double expense = 0;
    double saved = 0;
    std::optional<double> savingsRate;       // saved ÷ income, 0 to 1 (or below 0); none without income
    QList<ReviewCategory> expenseByCategory; // largest first
    QList<ReviewCategory> incomeByCategory;
    QList<ReviewEntry> largest; // the largest income and expense entries, largest first
    // The fund log's balance at the year's end over the average expense of its last three months.
    std::optional<double> fundBalance;
    std::optional<double> fundMonthsOfCover;
    // Goals and the allocation as the net worth entries of netWorthEndMonth left them.
    QList<ReviewGoal> goals;
    QList<ReviewAllocation> allocation; // largest first

    bool operator==(const YearReview&) const = default;
};

YearReview yearReview(const StorageData& data, int year);

} // namespace aurelo
