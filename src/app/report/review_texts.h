// What the year in review says, written once for the report page and the
// printed document: the summary figures, the tables and their rows in words,
// the chart series, and the document's file name, paper and page texts.
#pragma once

#include "chart_data.h"
#include "year_review.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

namespace aurelo {

// The colour of a figure or row with no sign to show: the text's own colour. On
// paper that is this ink; the page leaves it to the theme.
inline constexpr Argb kReviewNeutralColor = 0xFF263238;

// One figure of the summary: "Net worth at the end", "₹12 L", "Dec 2025".
struct ReviewFigure {
    QString label;
    QString value;
    QString detail; // where the figure comes from; may be empty
    Argb color = 0; // of the value

    bool operator==(const ReviewFigure&) const = default;
};

// A table of the review: its heads, rows of cells, each row in words for a
// screen reader, and what it says when it has no rows.
struct ReviewTable {
    QString key; // "expense", "income", "largest", "goals" or "allocation"
    QString title;
    QStringList columns;
    QList<QStringList> rows;
    QStringList rowNames;
    QList<Argb> rowColors; // a mark beside each row
    QString emptyText;
    // A column after the first that needs twice the room of the others; -1 for none.
    int wideColumn = -1;

    bool operator==(const ReviewTable&) const = default;
};

struct ReviewTexts {
    QString title;                // "2025 in review"
    QString emptyText;            // why the year shows nothing; empty when it has data
    QList<ReviewFigure> netWorth; // start, end, change
    QList<ReviewFigure> savings;  // saved, income, expenses, savings rate
    ReviewFigure fund;            // months of cover at the year's end
    QList<ReviewTable> tables;
};

ReviewTexts reviewTexts(const YearReview& review);

// The net worth of each month of the year; a month without net worth entries
// shows the one before it (the start, for the months before the first).
LineSeriesData reviewNetWorthSeries(const YearReview& review, Argb color);
// Income and expenses of each month.
QList<LineSeriesData> reviewIncomeExpenseSeries(const YearReview& review);
// The twelve months of the year, "YYYY-MM".
QStringList reviewMonths(const YearReview& review);

// "12.5%", "-3.0%", one decimal ("0.0%" for what rounds to nothing); for
// shares and rates given from 0 to 1.
QString reviewPercent(double fraction);
// "+12.5%" or "-3.0%" for a change in percent ("0.0%" for what rounds to
// nothing); "New" when the year before had none.
QString reviewChangeText(const std::optional<double>& changePercent);

// What the document proposes as its file name: "Aurelo 2025 review.pdf".
QString reviewFileName(int year);
// "Made on 17 December 2026".
QString reviewMadeText(const QDate& made);
// "Page 2 of 3".
QString reviewPageText(int page, int count);
// Whether people in this territory print on US Letter rather than A4.
bool usesLetterPaper(QLocale::Territory territory);

// The message after saving the document, and after a save that failed.
QString reviewSavedMessage(const QString& path);
QString reviewSaveFailedMessage(const QString& path, const QString& reason);
// The message when the printer refused the document.
QString reviewPrintFailedMessage();
// The colour of those messages: red when it failed.
Argb reviewMessageColor(bool failed);

} // namespace aurelo
