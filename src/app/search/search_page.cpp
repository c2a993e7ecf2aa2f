#include "search_page.h"

#include "entry_record.h"
#include "formatters.h"

#include <QLocale>

namespace aurelo {
namespace {

QString pageOf(SearchKind kind)
{
    switch (kind) {
    case SearchKind::networth:
        return QStringLiteral("networth");
    case SearchKind::income:
        return QStringLiteral("income");
    case SearchKind::expense:
        return QStringLiteral("expense");
    case SearchKind::fund:
        return QStringLiteral("emergency");
    case SearchKind::goal:
        return QStringLiteral("goals");
    case SearchKind::account:
        return QStringLiteral("accounts");
    case SearchKind::rule:
        return QStringLiteral("transfers");
    }
    return QStringLiteral("dashboard");
}

// Counts with a thousands separator, whatever the system's language.
QString grouped(qsizetype n)
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(qint64(n));
}

QString counted(qsizetype n, const QString& one, const QString& many)
{
    return grouped(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

template <typename T> std::optional<T> findById(const EntryList<T>& list, const QString& month, qint64 id)
{
    for (const auto& chunk : list.chunks()) {
        if (chunk->month != month || id < chunk->minId || id > chunk->maxId)
            continue;
        for (const T& item : chunk->items) {
            if (item.id == id)
                return item;
        }
    }
    return std::nullopt;
}

} // namespace

QString searchKindLabel(SearchKind kind)
{
    switch (kind) {
    case SearchKind::networth:
        return QStringLiteral("Net worth");
    case SearchKind::income:
        return QStringLiteral("Income");
    case SearchKind::expense:
        return QStringLiteral("Expense");
    case SearchKind::fund:
        return QStringLiteral("Emergency fund");
    case SearchKind::goal:
        return QStringLiteral("Goal");
    case SearchKind::account:
        return QStringLiteral("Account");
    case SearchKind::rule:
        return QStringLiteral("Transfer rule");
    }
    return {};
}

QString searchSummary(const SearchResults& results)
{
    if (results.count == 0)
        return {};
    QString text = counted(results.count, QStringLiteral("entry"), QStringLiteral("entries"));
    if (results.months > 0)
        text += QStringLiteral(" in ") +
                counted(results.months, QStringLiteral("month"), QStringLiteral("months"));
    if (results.totalled > 0)
        text += QStringLiteral(", total ") + formatAmount(results.total);
    return text;
}

void SearchPage::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    run();
}

QString SearchPage::emptyText() const
{
    if (parseSearchQuery(m_query).isEmpty())
        return QStringLiteral(
            "Search every month: words, an amount (1200, >500, <20), a year (2025) or a month "
            "(2025-03)");
    if (m_results.count == 0)
        return QStringLiteral("Nothing matches \u201c%1\u201d").arg(m_query.trimmed());
    return {};
}

QString SearchPage::moreText() const
{
    if (m_results.count <= m_results.hits.size())
        return {};
    return QStringLiteral("Showing the first %1 of %2")
        .arg(grouped(m_results.hits.size()), grouped(m_results.count));
}

void SearchPage::refresh()
{
    m_indexStale = true;
    run();
}

void SearchPage::run()
{
    const SearchQuery query = parseSearchQuery(m_query);
    AppState* store = state();
    if (!store || query.isEmpty()) {
        m_results = {};
    } else {
        if (m_indexStale) {
            m_index.update(store->nwItems(), store->incItems(), store->expItems());
            m_indexStale = false;
        }
        m_results = m_index.search(
            query, {store->goals(), store->accounts(), store->transferRules(), store->efEntries()},
            kListLimit);
    }
    m_rows.clear();
    m_rows.reserve(m_results.hits.size());
    QString lastSection;
    for (const SearchHit& hit : m_results.hits) {
        const QString kind = searchKindLabel(hit.kind);
        const QString section =
            hit.month.isEmpty() ? QStringLiteral("Goals, accounts and rules") : monthLabel(hit.month);
        const QString amount = hit.amount ? formatAmount(*hit.amount) : QString();
        QString title = shownText(hit.title);
        QString name = kind + QStringLiteral(", ") + section;
        for (const QString& part : {hit.type, hit.category, title, amount}) {
            if (!part.isEmpty())
                name += QStringLiteral(", ") + part;
        }
        m_rows.append(
            QVariantMap{{QStringLiteral("kind"), pageOf(hit.kind)},
                        {QStringLiteral("kindLabel"), kind},
                        {QStringLiteral("section"), section},
                        {QStringLiteral("type"), shownText(hit.type)},
                        {QStringLiteral("category"), shownText(hit.category)},
                        {QStringLiteral("title"), title},
                        {QStringLiteral("amount"), amount},
                        {QStringLiteral("sectionStart"), m_rows.isEmpty() || section != lastSection},
                        {QStringLiteral("name"), name}});
        lastSection = section;
    }
    Q_EMIT resultsChanged();
}

void SearchPage::begin()
{
    if (AppState* store = state()) {
        m_startPage = store->page();
        m_startMonthIdx = store->monthIdx();
    }
}

void SearchPage::back()
{
    AppState* store = state();
    if (!store || m_startPage.isEmpty())
        return;
    store->setPage(m_startPage);
    store->setMonthIdx(m_startMonthIdx);
}

void SearchPage::open(int row)
{
    AppState* store = state();
    if (!store || row < 0 || row >= m_results.hits.size())
        return;
    const SearchHit hit = m_results.hits.at(row);
    store->setPage(pageOf(hit.kind));
    if (!hit.month.isEmpty()) {
        const qsizetype at = store->months().indexOf(hit.month);
        if (at >= 0)
            store->setMonthIdx(int(at) + store->newestMonthIdx());
    }
    switch (hit.kind) {
    case SearchKind::networth:
        if (const auto item = findById(store->nwItems(), hit.month, hit.id))
            Q_EMIT entryRequested(pageOf(hit.kind), entryRecordOf(*item, store->goals()));
        break;
    case SearchKind::income:
        if (const auto item = findById(store->incItems(), hit.month, hit.id))
            Q_EMIT entryRequested(pageOf(hit.kind), entryRecordOf(*item));
        break;
    case SearchKind::expense:
        if (const auto item = findById(store->expItems(), hit.month, hit.id))
            Q_EMIT entryRequested(pageOf(hit.kind), entryRecordOf(*item));
        break;
    default:
        break;
    }
}

} // namespace aurelo
