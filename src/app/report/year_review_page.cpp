#include "year_review_page.h"

#include "clock.h"

#include <algorithm>

namespace aurelo {
namespace {

// The year of a well-formed month "YYYY-MM", or 0.
int yearOf(const QString& month)
{
    if (month.size() != 7 || month[4] != QLatin1Char('-'))
        return 0;
    bool ok = false;
    const int year = month.first(4).toInt(&ok);
    const int m = month.sliced(5).toInt();
    return ok && m >= 1 && m <= 12 ? year : 0;
}

template <typename T> void widen(const EntryList<T>& list, int& first, int& last)
{
    for (const auto& chunk : list.chunks()) {
        const int year = chunk->items.isEmpty() ? 0 : yearOf(chunk->month);
        if (year <= 0)
            continue;
        first = std::min(first, year);
        last = std::max(last, year);
    }
}

// A colour that says something (a gain, a loss, a kind); none for plain text,
// so the view draws it in the theme's text colour, light or dark.
QVariant signalColor(Argb color)
{
    return color == kReviewNeutralColor ? QVariant() : QVariant(argbName(color));
}

QVariantMap figureMap(const ReviewFigure& figure)
{
    QString name = figure.label + QStringLiteral(": ") + figure.value;
    if (!figure.detail.isEmpty())
        name += QStringLiteral(", ") + figure.detail;
    return {{QStringLiteral("label"), figure.label},
            {QStringLiteral("value"), figure.value},
            {QStringLiteral("detail"), figure.detail},
            {QStringLiteral("color"), signalColor(figure.color)},
            {QStringLiteral("name"), name}};
}

QVariantList figureList(const QList<ReviewFigure>& figures)
{
    QVariantList list;
    for (const ReviewFigure& figure : figures)
        list.append(figureMap(figure));
    return list;
}

} // namespace

void YearReviewPage::setYear(int year)
{
    const int bounded = std::clamp(year, m_firstYear, std::max(m_firstYear, m_lastYear));
    if (m_picked == bounded && m_review.year == bounded)
        return;
    m_picked = bounded;
    refresh();
}

void YearReviewPage::shownAgain()
{
    if (!m_picked)
        return;
    m_picked.reset();
    refresh();
}

void YearReviewPage::refresh()
{
    const AppState* s = state();
    const int thisYear = clock::now().date().year();
    int first = thisYear;
    int last = thisYear;
    StorageData data;
    if (s) {
        data = s->snapshot();
        widen(data.nwItems, first, last);
        widen(data.incItems, first, last);
        widen(data.expItems, first, last);
        m_accent = s->tweaks().accentColor;
    } else {
        m_accent = kDefaultAccentColor;
    }
    m_firstYear = first;
    m_lastYear = last;
    int year = m_picked.value_or(s ? yearOf(s->curMonth()) : thisYear);
    if (year <= 0)
        year = thisYear;
    year = std::clamp(year, first, last);
    m_review = yearReview(data, year);
    m_texts = reviewTexts(m_review);
    Q_EMIT changed();
}

QVariantList YearReviewPage::netWorthFigures() const
{
    return figureList(m_texts.netWorth);
}

QVariantList YearReviewPage::savingsFigures() const
{
    return figureList(m_texts.savings);
}

QVariantMap YearReviewPage::fundFigure() const
{
    return figureMap(m_texts.fund);
}

QVariantList YearReviewPage::tables() const
{
    QVariantList list;
    for (const ReviewTable& table : m_texts.tables) {
        QVariantList rows;
        for (qsizetype i = 0; i < table.rows.size(); ++i)
            rows.append(QVariantMap{{QStringLiteral("cells"), table.rows[i]},
                                    {QStringLiteral("name"), table.rowNames.value(i)},
                                    {QStringLiteral("color"), signalColor(table.rowColors.value(i))}});
        list.append(QVariantMap{{QStringLiteral("key"), table.key},
                                {QStringLiteral("title"), table.title},
                                {QStringLiteral("columns"), table.columns},
                                {QStringLiteral("emptyText"), table.emptyText},
                                {QStringLiteral("wideColumn"), table.wideColumn},
                                {QStringLiteral("rows"), rows}});
    }
    return list;
}

QVariantList YearReviewPage::netWorthSeries() const
{
    return toVariantList(QList<LineSeriesData>{reviewNetWorthSeries(m_review, m_accent)});
}

QVariantList YearReviewPage::incomeExpenseSeries() const
{
    return toVariantList(reviewIncomeExpenseSeries(m_review));
}

} // namespace aurelo
