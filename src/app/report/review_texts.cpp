/*
 * Turns a YearReview into the strings, colours and series that the report page and the printed
 * document show. reviewTexts builds the summary figures for net worth, savings and the emergency
 * fund. It then builds five tables through the helpers in the anonymous namespace, each holding
 * visible cells, a spoken name for each row and a colour mark for each row. The series functions
 * fill chart data from the review's months. The remaining functions give the file name, page and
 * message texts and the paper choice. Every percent passes through oneDecimal, so a value that
 * rounds away never shows a minus sign.
 */
#include "review_texts.h"

#include "app_constants.h"
#include "dashboard_figures.h"
#include "formatters.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace aurelo {
namespace {

constexpr Argb kIncomeMark = kIncomeSeriesColor;
constexpr Argb kExpenseMark = kExpenseSeriesColor;
constexpr Argb kNeutral = kReviewNeutralColor;
// Shown in place of a figure that does not exist, such as a missing net worth or an allocation row
// with no planned share.
const QString kNone = QStringLiteral("—");

QString amountOrNone(const std::optional<double>& value)
{
    return value ? formatAmount(*value) : kNone;
}

QString signedAmount(double value)
{
    // Only positive values gain a plus. Zero and negative values go to formatAmount unchanged.
    return value > 0 ? QStringLiteral("+") + formatAmount(value) : formatAmount(value);
}

QString monthText(const QString& month)
{
    // An empty month stays empty instead of going through monthShortWithYear.
    return month.isEmpty() ? QString() : monthShortWithYear(month);
}

ReviewTable categoryTable(const QString& key, const QString& title, const QString& emptyText,
                          const QList<ReviewCategory>& rows, int year, int paletteOffset)
{
    // The previous year as text. It is used in the extra column's head and in the row names.
    const QString before = QString::number(year - 1);
    // The change against the year before is left out when that year had nothing of the kind.
    const bool compared =
        std::any_of(rows.cbegin(), rows.cend(), [](const ReviewCategory& row) { return row.previous > 0; });
    // The brace list fills key, title, columns, rows, rowNames, rowColors and emptyText in
    // declaration order, and wideColumn keeps its default of -1.
    ReviewTable table{
        key,      title, {QStringLiteral("Category"), QStringLiteral("Amount"), QStringLiteral("Share")},
        {},       {},    {},
        emptyText};
    // The comparison column comes after the three fixed heads, so every row's cells must add the
    // change last in the same way.
    if (compared)
        table.columns.append(QStringLiteral("vs %1").arg(before));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ReviewCategory& row = rows[i];
        const QString category = shownText(row.category);
        const QString change = reviewChangeText(row.changePercent);
        QStringList cells{category, formatAmount(row.amount), reviewPercent(row.share)};
        if (compared)
            cells.append(change);
        table.rows.append(cells);
        QString name = QStringLiteral("%1: %2, %3 of the year")
                           .arg(category, formatAmount(row.amount), reviewPercent(row.share));
        // When changePercent is absent the category had nothing the year before, even though other
        // categories did, so the spoken row says "none" where the cell says "New".
        if (compared)
            name +=
                row.changePercent
                    ? QStringLiteral(", %1 against %2 (%3)").arg(change, before, formatAmount(row.previous))
                    : QStringLiteral(", none in %1").arg(before);
        table.rowNames.append(name);
        // The colour depends only on the row's position and the table's offset, not on the
        // category itself.
        table.rowColors.append(paletteColor(int(i), paletteOffset));
    }
    return table;
}

ReviewTable largestTable(const YearReview& review)
{
    ReviewTable table{QStringLiteral("largest"),
                      QStringLiteral("Largest entries"),
                      {QStringLiteral("Entry"), QStringLiteral("Month"), QStringLiteral("Amount")},
                      {},
                      {},
                      {},
                      QStringLiteral("No income or expenses in %1").arg(review.year)};
    for (const ReviewEntry& entry : review.largest) {
        // Any kind other than "income" is treated as an expense, both in the words and in the
        // mark.
        const bool income = entry.kind == QLatin1String("income");
        const QString kind = income ? QStringLiteral("Income") : QStringLiteral("Expense");
        QString what = shownText(entry.category);
        // The row reads "category · description", or just the category when there is no
        // description.
        if (!entry.description.isEmpty())
            what += QStringLiteral(" · ") + shownText(entry.description);
        const QString amount = formatAmount(entry.amount);
        table.rows.append({what, monthText(entry.month), amount});
        // The cell uses the short month text, while the spoken name uses monthLabel's form.
        table.rowNames.append(
            QStringLiteral("%1 %2, %3: %4").arg(kind, what, monthLabel(entry.month), amount));
        table.rowColors.append(income ? kIncomeMark : kExpenseMark);
    }
    return table;
}

ReviewTable goalsTable(const YearReview& review)
{
    // The trailing 1 sets wideColumn to the Saved column, which holds two amounts.
    ReviewTable table{QStringLiteral("goals"),
                      QStringLiteral("Goals at the year's end"),
                      {QStringLiteral("Goal"), QStringLiteral("Saved"), QStringLiteral("Progress"),
                       QStringLiteral("Linked")},
                      {},
                      {},
                      {},
                      QStringLiteral("No goals"),
                      1};
    for (const ReviewGoal& goal : review.goals) {
        const QString name = shownText(goal.name);
        const QString saved =
            QStringLiteral("%1 of %2").arg(formatAmount(goal.current), formatAmount(goal.target));
        const QString progress = goal.reached ? QStringLiteral("Reached") : reviewPercent(goal.progress);
        const QString linked = QString::number(goal.linkedAssets);
        table.rows.append({name, saved, progress, linked});
        // The singular is used only for exactly one linked asset, so zero reads "0 linked assets".
        const QString linkedWords = goal.linkedAssets == 1 ? QStringLiteral("1 linked asset")
                                                           : QStringLiteral("%1 linked assets").arg(linked);
        table.rowNames.append(
            QStringLiteral("%1: %2, %3, %4")
                .arg(name, saved,
                     goal.reached ? QStringLiteral("reached") : QStringLiteral("%1 there").arg(progress),
                     linkedWords));
        // Reached goals take the income colour as a positive mark, and the rest stay neutral.
        table.rowColors.append(goal.reached ? kIncomeMark : kNeutral);
    }
    return table;
}

ReviewTable allocationTable(const YearReview& review)
{
    ReviewTable table{QStringLiteral("allocation"),
                      QStringLiteral("Allocation at the year's end"),
                      {QStringLiteral("Category"), QStringLiteral("Amount"), QStringLiteral("Share"),
                       QStringLiteral("Plan")},
                      {},
                      {},
                      {},
                      QStringLiteral("No assets at the end of %1").arg(review.year)};
    for (qsizetype i = 0; i < review.allocation.size(); ++i) {
        const ReviewAllocation& row = review.allocation[i];
        const QString category = shownText(row.category);
        // A category with no planned share shows the dash in the cell and "not in the plan" in
        // words.
        const QString plan = row.plannedShare ? reviewPercent(*row.plannedShare) : kNone;
        table.rows.append({category, formatAmount(row.amount), reviewPercent(row.share), plan});
        table.rowNames.append(QStringLiteral("%1: %2, %3 of the assets, %4")
                                  .arg(category, formatAmount(row.amount), reviewPercent(row.share),
                                       row.plannedShare ? QStringLiteral("plan %1").arg(plan)
                                                        : QStringLiteral("not in the plan")));
        table.rowColors.append(paletteColor(int(i), kAssetPaletteOffset));
    }
    return table;
}

} // namespace

namespace {

// One decimal; what rounds to nothing reads "0.0", whatever its sign.
QString oneDecimal(double value)
{
    const QString number = QString::number(value, 'f', 1);
    // QString::number gives "-0.0" for small negatives such as -0.04. That text is replaced so the
    // sign does not show.
    return number == QLatin1String("-0.0") ? QStringLiteral("0.0") : number;
}

} // namespace

QString reviewPercent(double fraction)
{
    // A fraction of 0.125 becomes 12.5 and then "12.5%".
    return oneDecimal(fraction * 100) + QLatin1Char('%');
}

QString reviewChangeText(const std::optional<double>& changePercent)
{
    if (!changePercent)
        return QStringLiteral("New");
    const QString number = oneDecimal(*changePercent);
    // The plus is decided from the rounded text, so 0.04 gives "0.0%" with no plus, while 0.06
    // gives "+0.1%".
    const bool up = *changePercent > 0 && number != QLatin1String("0.0");
    return (up ? QStringLiteral("+") : QString()) + number + QLatin1Char('%');
}

ReviewTexts reviewTexts(const YearReview& review)
{
    ReviewTexts texts;
    texts.title = QStringLiteral("%1 in review").arg(review.year);
    // emptyText is set only for a year without data. The figures and tables below are built either
    // way.
    if (!review.hasData)
        texts.emptyText =
            QStringLiteral("Nothing was recorded in %1: no net worth, income or expense entries.")
                .arg(review.year);

    // These details also form the change's detail, joined as "start to end".
    const QString startDetail = review.netWorthStartMonth.isEmpty() ? QStringLiteral("No net worth entries")
                                                                    : monthText(review.netWorthStartMonth);
    const QString endDetail = review.netWorthEndMonth.isEmpty() ? QStringLiteral("No net worth entries")
                                                                : monthText(review.netWorthEndMonth);
    // Each figure's colour follows the sign of its value through signColor, and absent values take
    // the neutral ink.
    texts.netWorth = {
        {QStringLiteral("At the start"), amountOrNone(review.netWorthStart), startDetail,
         review.netWorthStart ? signColor(*review.netWorthStart) : kNeutral},
        {QStringLiteral("At the end"), amountOrNone(review.netWorthEnd), endDetail,
         review.netWorthEnd ? signColor(*review.netWorthEnd) : kNeutral},
        {QStringLiteral("Change"), review.netWorthChange ? signedAmount(*review.netWorthChange) : kNone,
         review.netWorthChange ? QStringLiteral("%1 to %2").arg(startDetail, endDetail) : QString(),
         review.netWorthChange ? signColor(*review.netWorthChange) : kNeutral},
    };

    texts.savings = {
        {QStringLiteral("Saved"), formatAmount(review.saved), QStringLiteral("Income − expenses"),
         signColor(review.saved)},
        {QStringLiteral("Income"), formatAmount(review.income), QString(), kNeutral},
        {QStringLiteral("Expenses"), formatAmount(review.expense), QString(), kNeutral},
        {QStringLiteral("Savings rate"), review.savingsRate ? reviewPercent(*review.savingsRate) : kNone,
         review.savingsRate ? QStringLiteral("Saved ÷ income") : QStringLiteral("No income"),
         review.savingsRate ? signColor(*review.savingsRate) : kNeutral},
    };

    texts.fund.label = QStringLiteral("Emergency fund");
    if (!review.fundBalance) {
        texts.fund.value = kNone;
        texts.fund.detail = QStringLiteral("Nothing logged by the end of %1").arg(review.year);
        texts.fund.color = kNeutral;
    } else {
        // Shows months of cover, passed through stripZeros with 1, when they could be counted.
        // Otherwise it shows the bare balance.
        texts.fund.value =
            review.fundMonthsOfCover
                ? QStringLiteral("%1 months of cover").arg(stripZeros(1, *review.fundMonthsOfCover))
                : formatAmount(*review.fundBalance);
        texts.fund.detail =
            review.fundMonthsOfCover
                ? QStringLiteral("%1 at the year's end over the average expenses of October to December")
                      .arg(formatAmount(*review.fundBalance))
                : QStringLiteral("No expenses in October to December to count months of cover against");
        texts.fund.color = kNeutral;
    }

    // The tables come in a fixed order: expense, income, largest, goals, allocation. Their keys
    // tell them apart.
    texts.tables = {
        categoryTable(QStringLiteral("expense"), QStringLiteral("Expenses by category"),
                      QStringLiteral("No expenses in %1").arg(review.year), review.expenseByCategory,
                      review.year, kExpensePaletteOffset),
        categoryTable(QStringLiteral("income"), QStringLiteral("Income by category"),
                      QStringLiteral("No income in %1").arg(review.year), review.incomeByCategory,
                      review.year, kIncomePaletteOffset),
        largestTable(review),
        goalsTable(review),
        allocationTable(review),
    };
    return texts;
}

LineSeriesData reviewNetWorthSeries(const YearReview& review, Argb color)
{
    LineSeriesData series{QStringLiteral("Net worth"), color, {}};
    // last starts at the year's opening net worth, so months before the first entry carry it. If
    // that is absent too, those months are left out of the series rather than drawn at zero.
    std::optional<double> last = review.netWorthStart;
    for (const ReviewMonth& month : review.months) {
        if (month.netWorth)
            last = month.netWorth;
        if (last)
            series.values.insert(month.month, *last);
    }
    return series;
}

QList<LineSeriesData> reviewIncomeExpenseSeries(const YearReview& review)
{
    LineSeriesData income{QStringLiteral("Income"), kIncomeSeriesColor, {}};
    LineSeriesData expenses{QStringLiteral("Expenses"), kExpenseSeriesColor, {}};
    for (const ReviewMonth& month : review.months) {
        // Every month gets a value in both series, so the two lines share the same months.
        income.values.insert(month.month, month.income);
        expenses.values.insert(month.month, month.expense);
    }
    return {income, expenses};
}

QStringList reviewMonths(const YearReview& review)
{
    QStringList months;
    for (const ReviewMonth& month : review.months)
        months.append(month.month);
    return months;
}

QString reviewFileName(int year)
{
    return QStringLiteral("Aurelo %1 review.pdf").arg(year);
}

QString reviewMadeText(const QDate& made)
{
    // The English locale keeps the month's name in English whatever the system language.
    return QStringLiteral("Made on %1")
        .arg(QLocale(QLocale::English).toString(made, QStringLiteral("d MMMM yyyy")));
}

QString reviewPageText(int page, int count)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(count);
}

bool usesLetterPaper(QLocale::Territory territory)
{
    static constexpr std::array kLetter{
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,      QLocale::Chile,
        QLocale::Colombia,     QLocale::Venezuela, QLocale::Philippines, QLocale::PuertoRico,
        QLocale::CostaRica,    QLocale::Guatemala, QLocale::Panama,      QLocale::DominicanRepublic,
        QLocale::ElSalvador,   QLocale::Nicaragua, QLocale::Belize};
    // This is a membership test over a fixed list, so every territory not listed prints on A4.
    return std::find(kLetter.begin(), kLetter.end(), territory) != kLetter.end();
}

QString reviewSavedMessage(const QString& path)
{
    return QStringLiteral("Saved %1").arg(QFileInfo(path).fileName());
}

QString reviewSaveFailedMessage(const QString& path, const QString& reason)
{
    // Only the file name leads the message. Its folder follows, shortened by homeShortened and
    // written with the platform's separators.
    return QStringLiteral("Could not save %1 in %2: %3")
        .arg(QFileInfo(path).fileName(),
             QDir::toNativeSeparators(homeShortened(QFileInfo(path).absolutePath())), reason);
}

QString reviewPrintFailedMessage()
{
    return QStringLiteral("The printer did not take the review; nothing was printed");
}

Argb reviewMessageColor(bool failed)
{
    // Other messages use a fixed ink of their own rather than kReviewNeutralColor.
    return failed ? kRed : 0xFF37474F;
}

} // namespace aurelo
