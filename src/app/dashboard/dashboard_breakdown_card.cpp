#include "dashboard_breakdown_card.h"

#include "dashboard_figures.h"
#include "formatters.h"

namespace aurelo {
namespace {

bool isLiability(const QString& kind)
{
    return kind == QLatin1String("liability");
}

} // namespace

void BreakdownCardModel::setKind(const QString& kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    m_notified = false;
    refresh();
}

QString BreakdownCardModel::title() const
{
    if (isLiability(m_kind))
        return QStringLiteral("Liability Breakdown");
    return m_kind == QLatin1String("expense") ? QStringLiteral("Expense Breakdown")
                                              : QStringLiteral("Income Breakdown");
}

QString BreakdownCardModel::emptyText() const
{
    return isLiability(m_kind) ? QStringLiteral("No liabilities recorded")
                               : QStringLiteral("No data recorded");
}

QString BreakdownCardModel::centerLabel() const
{
    return isLiability(m_kind) ? QStringLiteral("Liabilities") : breakdownCenterLabel(title());
}

QString BreakdownCardModel::totalText() const
{
    return formatAmount(m_total);
}

void BreakdownCardModel::refresh()
{
    const AppState* s = state();
    m_items.clear();
    m_total = 0;
    if (s) {
        const CategoryGroups groups = categoryGroups(s->curNwItems(), s->curIncItems(), s->curExpItems());
        const MonthFigures figures = monthFigures(s->curNwItems(), s->curIncItems(), s->curExpItems());
        if (isLiability(m_kind)) {
            m_items = groups.liabilities;
            m_total = figures.liabilities;
        } else if (m_kind == QLatin1String("expense")) {
            m_items = groups.expenses;
            m_total = figures.expenses;
        } else {
            m_items = groups.income;
            m_total = figures.income;
        }
    }
    if (m_highlighted && *m_highlighted >= m_items.size())
        m_highlighted.reset();
    // Most changes of the store leave two of the three cards showing what they
    // showed (their texts as made now, for a currency or hidden amounts); those
    // redraw nothing.
    QVariantList shownItems = itemsVariant();
    QString shownTotal = totalText();
    if (m_notified && shownItems == m_shownItems && shownTotal == m_shownTotal &&
        m_highlighted == m_shownHighlight)
        return;
    m_notified = true;
    m_shownItems = std::move(shownItems);
    m_shownTotal = std::move(shownTotal);
    m_shownHighlight = m_highlighted;
    Q_EMIT changed();
}

void BreakdownCardModel::setHighlightedIndex(int index)
{
    const std::optional<int> value = index < 0 ? std::nullopt : std::optional<int>(index);
    if (m_highlighted == value)
        return;
    m_highlighted = value;
    m_shownHighlight = value;
    Q_EMIT changed();
}

void BreakdownCardModel::select(const QString& category)
{
    AppState* s = state();
    if (!s)
        return;
    if (isLiability(m_kind))
        s->goToNetWorthFiltered(category, QStringLiteral("Liability"));
    else if (m_kind == QLatin1String("expense"))
        s->goToExpenseFiltered(category);
    else
        s->goToIncomeFiltered(category);
}

} // namespace aurelo
