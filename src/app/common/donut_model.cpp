#include "donut_model.h"

#include "app_state.h"
#include "donut_geometry.h"
#include "formatters.h"

namespace aurelo {

void DonutModel::setItems(const QList<DonutChartData>& items)
{
    // The cards hand their groups again on every change of the store; equal ones
    // repaint nothing. A shown slice's amount is made as it is read (a currency
    // or hidden amounts may have changed), so it is handed out again.
    if (m_items == items && !shownIndex())
        return;
    m_items = items;
    Q_EMIT itemsChanged();
}

void DonutModel::setSize(double size)
{
    if (m_size == size)
        return;
    m_size = size;
    Q_EMIT itemsChanged();
}

void DonutModel::setCenterLabel(const QString& label)
{
    if (m_centerLabel == label)
        return;
    m_centerLabel = label;
    Q_EMIT itemsChanged();
}

void DonutModel::setCenterValue(const QString& value)
{
    if (m_centerValue == value)
        return;
    m_centerValue = value;
    Q_EMIT itemsChanged();
}

void DonutModel::setHighlighted(std::optional<int> index)
{
    if (m_highlighted == index)
        return;
    m_highlighted = index;
    Q_EMIT itemsChanged();
}

QList<double> DonutModel::values() const
{
    QList<double> list;
    list.reserve(m_items.size());
    for (const DonutChartData& item : m_items)
        list.append(item.value);
    return list;
}

bool DonutModel::hasData() const
{
    return donutTotal(values()) > 0;
}

std::optional<int> DonutModel::shownIndex() const
{
    return donutShownIndex(m_highlighted, m_hovered, m_items.size());
}

QString DonutModel::caption() const
{
    const auto shown = shownIndex();
    return (shown ? m_items[*shown].label : m_centerLabel).toUpper();
}

QString DonutModel::amountText() const
{
    const auto shown = shownIndex();
    return shown ? formatAmount(m_items[*shown].value) : m_centerValue;
}

QVariantList DonutModel::arcs() const
{
    QVariantList list;
    for (const DonutArc& arc : donutArcs(values(), m_size, shownIndex())) {
        list.append(QVariantMap{{QStringLiteral("index"), arc.index},
                                {QStringLiteral("color"), argbName(m_items[arc.index].color)},
                                {QStringLiteral("startAngle"), arc.arcStart},
                                {QStringLiteral("sweepAngle"), arc.arcSweep},
                                {QStringLiteral("centerX"), arc.center.x()},
                                {QStringLiteral("centerY"), arc.center.y()},
                                {QStringLiteral("radius"), arc.radius},
                                {QStringLiteral("strokeWidth"), arc.strokeWidth},
                                {QStringLiteral("highlighted"), arc.highlighted}});
    }
    return list;
}

void DonutModel::pointerMoved(double x, double y)
{
    if (!hasData())
        return;
    setHovered(donutHitTest({x, y}, values(), m_size));
}

void DonutModel::pointerExited()
{
    if (m_hovered)
        setHovered(std::nullopt);
}

void DonutModel::setHovered(std::optional<int> index)
{
    if (m_hovered == index)
        return;
    m_hovered = index;
    Q_EMIT itemsChanged();
    Q_EMIT hoverChanged(index.value_or(-1));
}

} // namespace aurelo
