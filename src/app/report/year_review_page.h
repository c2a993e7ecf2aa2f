// The report page: the year in review of the year picked (at first the year
// of the store's selected month), its figures, charts and tables as texts.
#pragma once

#include "review_texts.h"
#include "state_client.h"

#include <QVariantList>
#include <QVariantMap>

namespace aurelo {

class YearReviewPage : public StateClient {
    Q_OBJECT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString yearLabel READ yearLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool canGoOlder READ canGoOlder NOTIFY changed FINAL)
    Q_PROPERTY(bool canGoNewer READ canGoNewer NOTIFY changed FINAL)
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    // Figures as maps of label, value, detail, color and name (the figure in words).
    Q_PROPERTY(QVariantList netWorthFigures READ netWorthFigures NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList savingsFigures READ savingsFigures NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap fundFigure READ fundFigure NOTIFY changed FINAL)
    // Tables as maps of key, title, columns, emptyText and rows (cells, name, color).
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed FINAL)
    Q_PROPERTY(QStringList months READ months NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList netWorthSeries READ netWorthSeries NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList incomeExpenseSeries READ incomeExpenseSeries NOTIFY changed FINAL)
    Q_PROPERTY(QString netWorthChartTitle READ netWorthChartTitle CONSTANT FINAL)
    Q_PROPERTY(QString savingsChartTitle READ savingsChartTitle CONSTANT FINAL)
    Q_PROPERTY(QString savePdfText READ savePdfText CONSTANT FINAL)
    Q_PROPERTY(QString printText READ printText CONSTANT FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] int year() const { return m_review.year; }
    // A year outside firstYear() to lastYear() is brought within them.
    void setYear(int year);
    [[nodiscard]] const YearReview& review() const { return m_review; }
    [[nodiscard]] const ReviewTexts& texts() const { return m_texts; }
    // The person's accent colour, which draws the net worth line.
    [[nodiscard]] Argb accent() const { return m_accent; }
    // The years offered: from the oldest year holding an entry to this year
    // (or a later one holding entries).
    [[nodiscard]] int firstYear() const { return m_firstYear; }
    [[nodiscard]] int lastYear() const { return m_lastYear; }

    [[nodiscard]] QString title() const { return m_texts.title; }
    [[nodiscard]] QString yearLabel() const { return QString::number(m_review.year); }
    [[nodiscard]] bool canGoOlder() const { return m_review.year > m_firstYear; }
    [[nodiscard]] bool canGoNewer() const { return m_review.year < m_lastYear; }
    [[nodiscard]] bool hasData() const { return m_review.hasData; }
    [[nodiscard]] QString emptyText() const { return m_texts.emptyText; }
    [[nodiscard]] QVariantList netWorthFigures() const;
    [[nodiscard]] QVariantList savingsFigures() const;
    [[nodiscard]] QVariantMap fundFigure() const;
    [[nodiscard]] QVariantList tables() const;
    [[nodiscard]] QStringList months() const { return reviewMonths(m_review); }
    [[nodiscard]] QVariantList netWorthSeries() const;
    [[nodiscard]] QVariantList incomeExpenseSeries() const;
    [[nodiscard]] static QString netWorthChartTitle() { return QStringLiteral("Net worth by month"); }
    [[nodiscard]] static QString savingsChartTitle()
    {
        return QStringLiteral("Income and expenses by month");
    }
    [[nodiscard]] static QString savePdfText() { return QStringLiteral("Save as PDF…"); }
    [[nodiscard]] static QString printText() { return QStringLiteral("Print…"); }

    Q_INVOKABLE void goOlder() { setYear(m_review.year - 1); }
    Q_INVOKABLE void goNewer() { setYear(m_review.year + 1); }

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;
    // Shown again, the page starts on the year of the store's selected month.
    void shownAgain() override;

private:
    std::optional<int> m_picked;
    int m_firstYear = 0;
    int m_lastYear = 0;
    Argb m_accent = 0;
    YearReview m_review;
    ReviewTexts m_texts;
};

} // namespace aurelo
