// The search view: the typed query, its results grouped by month with a
// count and total, and opening a result where it lives (Escape goes back to
// where the person was).
#pragma once

#include "search_index.h"
#include "state_client.h"

#include <QVariantList>
#include <QVariantMap>

namespace aurelo {

// "Net worth", "Income", "Expense", "Emergency fund", "Goal", "Account", "Transfer rule".
QString searchKindLabel(SearchKind kind);
// "38 entries in 14 months, total ₹1.2 L"; empty without matches.
QString searchSummary(const SearchResults& results);

class SearchPage : public StateClient {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY resultsChanged FINAL)
    // One map per listed result: kind, kindLabel, section (the month), sectionStart (the first of
    // its month), type, category, title, amount, name (for assistive technology).
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY resultsChanged FINAL)
    // What the list says when it is empty: how to search, or that nothing matched.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY resultsChanged FINAL)
    // "Showing the newest 200 of 1,234"; empty when every match is listed.
    Q_PROPERTY(QString moreText READ moreText NOTIFY resultsChanged FINAL)

public:
    // The most results listed; the count and total cover them all.
    static constexpr qsizetype kListLimit = 200;

    using StateClient::StateClient;

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] QVariantList results() const { return m_rows; }
    [[nodiscard]] QString summary() const { return searchSummary(m_results); }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QString moreText() const;
    [[nodiscard]] const SearchResults& lastResults() const { return m_results; }

    // Notes the page and month on screen, for back().
    Q_INVOKABLE void begin();
    // Shows the page and month the search began on.
    Q_INVOKABLE void back();
    // Opens result `row`'s page, at its month; an entry's editor is asked for with entryRequested.
    Q_INVOKABLE void open(int row);

Q_SIGNALS:
    void resultsChanged();
    // The entry to open in the entry form: "networth", "income" or "expense" and its record.
    void entryRequested(const QString& kind, const QVariantMap& record);

protected:
    void refresh() override;

private:
    void run();

    QString m_query;
    SearchIndex m_index;
    bool m_indexStale = true;
    SearchResults m_results;
    QVariantList m_rows;
    QString m_startPage;
    int m_startMonthIdx = 0;
};

} // namespace aurelo
