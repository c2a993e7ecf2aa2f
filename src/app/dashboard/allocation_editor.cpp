#include "allocation_editor.h"

#include "app_constants.h"
#include "dashboard_figures.h"
#include "formatters.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

constexpr double kSumTolerance = 0.01;

// A sum as shown: up to two decimals.
QString sumText(double value)
{
    return stripZeros(2, value + 0.0);
}

} // namespace

QString plannedPctText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return sumText(value);
}

QList<int> largestRemainderShares(const QList<double>& values)
{
    double total = 0;
    for (double v : values)
        total += std::isfinite(v) && v > 0 ? v : 0;
    QList<int> shares(values.size(), 0);
    if (!(total > 0))
        return shares;
    QList<QPair<double, qsizetype>> remainders;
    int given = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double exact = std::isfinite(values[i]) && values[i] > 0 ? values[i] / total * 100 : 0;
        shares[i] = int(std::floor(exact));
        given += shares[i];
        remainders.append({exact - shares[i], i});
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (qsizetype k = 0; given < 100 && k < remainders.size(); ++k, ++given)
        ++shares[remainders[k].second];
    return shares;
}

void AllocationEditor::refresh()
{
    const AppState* s = state();
    m_items = s ? assetGroups(s->curNwItems()) : QList<DonutChartData>();
    m_total = 0;
    for (const DonutChartData& item : m_items)
        m_total += item.value;
    QList<QPair<QString, QString>> kept;
    for (const auto& field : m_fields) {
        if (itemValue(field.first))
            kept.append(field);
    }
    m_fields = kept;
    QList<DonutChartData> fresh;
    for (const DonutChartData& item : m_items) {
        if (!hasField(item.label))
            fresh.append(item);
    }
    syncControllers(fresh);
    if (m_hovered && *m_hovered >= m_items.size())
        m_hovered.reset();
    // A change of the store that leaves the month's assets and the plan as they
    // were (an expense, another goal) redraws nothing of the card.
    if (!m_notified || shownState() != m_shown)
        notify();
}

QVariantList AllocationEditor::shownState() const
{
    return {itemsVariant(), m_total, totalText(),      rows(),           m_editing,
            hoveredIndex(), error(), editingSumText(), editingSumColor()};
}

void AllocationEditor::notify()
{
    m_shown = shownState();
    m_notified = true;
    Q_EMIT changed();
}

void AllocationEditor::syncControllers(const QList<DonutChartData>& items)
{
    for (const DonutChartData& item : items) {
        const QString text = plannedPctText(lastValue(item.label));
        auto it = std::find_if(m_fields.begin(), m_fields.end(),
                               [&](const auto& f) { return f.first == item.label; });
        if (it != m_fields.end())
            it->second = text;
        else
            m_fields.append({item.label, text});
    }
}

std::optional<double> AllocationEditor::itemValue(const QString& category) const
{
    for (const DonutChartData& item : m_items) {
        if (item.label == category)
            return item.value;
    }
    return std::nullopt;
}

double AllocationEditor::lastValue(const QString& category) const
{
    // A plan that is not a finite number (only a hand-edited file holds one)
    // counts as no plan, so the column never shows "NaN%".
    if (const AppState* s = state()) {
        const auto stored = plannedValue(s->plannedPct(), category);
        if (stored && std::isfinite(*stored))
            return *stored;
    }
    if (!(m_total > 0))
        return 0;
    QList<double> values;
    values.reserve(m_items.size());
    qsizetype index = -1;
    for (const DonutChartData& item : m_items) {
        if (item.label == category)
            index = values.size();
        values.append(item.value);
    }
    return index < 0 ? 0 : largestRemainderShares(values).at(index);
}

std::optional<double> AllocationEditor::fieldValue(const QString& category) const
{
    const QString text = fieldText(category);
    const double last = lastValue(category);
    // "4.17" shown for a stored 4.1667 saves 4.1667 back while untouched, so a
    // plan of 24 such shares still adds up to 100.
    if (text == plannedPctText(last))
        return last;
    return parseDecimal(text);
}

QString AllocationEditor::fieldText(const QString& category) const
{
    for (const auto& field : m_fields) {
        if (field.first == category)
            return field.second;
    }
    return {};
}

bool AllocationEditor::hasField(const QString& category) const
{
    return std::any_of(m_fields.cbegin(), m_fields.cend(),
                       [&](const auto& f) { return f.first == category; });
}

QString AllocationEditor::totalText() const
{
    return formatAmount(m_total);
}

QVariantList AllocationEditor::rows() const
{
    QVariantList list;
    for (const DonutChartData& item : m_items) {
        const bool field = hasField(item.label);
        list.append(QVariantMap{
            {QStringLiteral("label"), item.label},
            {QStringLiteral("color"), argbName(item.color)},
            {QStringLiteral("highlightColor"), argbName(withAlpha(item.color, 20))},
            {QStringLiteral("valueText"), formatAmount(item.value)},
            {QStringLiteral("shareText"), shareText(item.value, m_total)},
            {QStringLiteral("plannedText"), plannedPctText(lastValue(item.label)) + QLatin1Char('%')},
            {QStringLiteral("fieldText"), fieldText(item.label)},
            {QStringLiteral("hasField"), field},
            {QStringLiteral("invalid"), m_invalid.contains(item.label)},
        });
    }
    return list;
}

void AllocationEditor::setHoveredIndex(int index)
{
    const std::optional<int> value = index < 0 ? std::nullopt : std::optional<int>(index);
    if (m_hovered == value)
        return;
    m_hovered = value;
    notify();
}

double AllocationEditor::editingSum() const
{
    double sum = 0;
    for (const DonutChartData& item : m_items) {
        if (const auto v = fieldValue(item.label))
            sum += *v;
    }
    return sum;
}

QString AllocationEditor::editingSumText() const
{
    return QStringLiteral("Total: ") + sumText(editingSum()) + QLatin1Char('%');
}

QString AllocationEditor::editingSumColor() const
{
    return argbName(std::abs(editingSum() - 100) < kSumTolerance ? kGreen : kRed);
}

void AllocationEditor::startEditing()
{
    if (m_editing)
        return;
    m_editing = true;
    notify();
}

void AllocationEditor::setFieldText(const QString& category, const QString& text)
{
    for (auto& field : m_fields) {
        if (field.first == category)
            field.second = text;
    }
    m_invalid.removeAll(category);
    m_error.reset();
    notify();
}

bool AllocationEditor::saveAll()
{
    QStringList invalid;
    QList<QPair<QString, double>> values;
    double sum = 0;
    for (const DonutChartData& item : m_items) {
        if (!hasField(item.label))
            continue;
        const auto v = fieldValue(item.label);
        if (!v || !(*v >= 0 && *v <= 100)) {
            invalid.append(item.label);
            continue;
        }
        values.append({item.label, *v});
        sum += *v;
    }
    if (!invalid.isEmpty()) {
        m_invalid = invalid;
        m_error = QStringLiteral("Enter a number from 0-100 for ") + invalid.join(QStringLiteral(", ")) +
                  QLatin1Char('.');
        notify();
        return false;
    }
    if (std::abs(sum - 100) > kSumTolerance) {
        m_invalid.clear();
        m_error = QStringLiteral("Planned % must add up to 100% — currently ") + sumText(sum) +
                  QStringLiteral("%.");
        notify();
        return false;
    }
    AppState* s = state();
    if (!s)
        return false;
    // One save of the allocation is one step to take back, however many categories it sets.
    s->beginChangeGroup(QStringLiteral("change the allocation"));
    for (const auto& [category, value] : values)
        s->setPlannedPct(category, value);
    s->endChangeGroup();
    leaveEditing();
    return true;
}

void AllocationEditor::cancelEditing()
{
    for (auto& field : m_fields)
        field.second = plannedPctText(lastValue(field.first));
    leaveEditing();
}

void AllocationEditor::leaveEditing()
{
    m_editing = false;
    m_invalid.clear();
    m_error.reset();
    Q_EMIT focusReleased();
    notify();
}

void AllocationEditor::openCategory(const QString& category)
{
    if (AppState* s = state())
        s->goToNetWorthFiltered(category, QStringLiteral("Asset"));
}

} // namespace aurelo
