#include "filter_bar.h"

#include "app_constants.h"
#include "app_state.h"

#include <algorithm>

namespace aurelo {
namespace {

// The lines a box needs for these widths in this order, wrapping as a Flow does.
int linesNeeded(const QList<double>& widths, double width, double spacing)
{
    int lines = 0;
    double used = 0;
    for (const double w : widths) {
        if (lines == 0 || used + spacing + w > width) {
            ++lines;
            used = w;
        } else {
            used += spacing + w;
        }
    }
    return lines;
}

template <typename T> QList<T> toggled(QList<T> selection, const T& value)
{
    if (!selection.removeOne(value))
        selection.append(value);
    return selection;
}

} // namespace

FilterChipData filterChip(const QString& label, bool selected, Argb color)
{
    FilterChipData chip;
    chip.label = label;
    chip.selected = selected;
    // The theme draws it in `color` (see chipColors), so that its label reads in either theme.
    chip.color = argbName(color);
    return chip;
}

QList<FilterChipData> typeFilterChips(const QStringList& typeOptions, const QStringList& selected,
                                      Argb accent)
{
    QList<FilterChipData> chips;
    for (const QString& type : typeOptions)
        chips.append(filterChip(type, selected.contains(type), entryTypeColor(type, accent)));
    return chips;
}

QList<FilterChipData> categoryFilterChips(const QStringList& categories, const QStringList& selected,
                                          Argb accent, const QHash<QString, int>& uses)
{
    QList<FilterChipData> chips;
    for (const QString& category : categories) {
        FilterChipData chip = filterChip(category, selected.contains(category), accent);
        chip.uses = uses.value(category);
        chips.append(chip);
    }
    return chips;
}

FilterChipData emergencyFundTagChip(bool efOnly)
{
    return filterChip(QStringLiteral("Emergency Fund"), efOnly, kGreen);
}

QList<FilterChipData> goalTagChips(const QList<Goal>& goals, const QList<qint64>& selectedIds)
{
    QList<FilterChipData> chips;
    for (const Goal& goal : goals) {
        FilterChipData chip = filterChip(goal.name, selectedIds.contains(goal.id), goal.color);
        chip.id = goal.id;
        chips.append(chip);
    }
    return chips;
}

QStringList toggledFilter(QStringList selection, const QString& value)
{
    return toggled(std::move(selection), value);
}

QList<qint64> toggledFilter(QList<qint64> selection, qint64 value)
{
    return toggled(std::move(selection), value);
}

} // namespace aurelo

namespace aurelo {

ChipFit fitFilterChips(const QList<double>& lead, const QList<double>& widths, const QList<int>& uses,
                       const QList<bool>& selected, double width, double spacing, int lines, double moreWidth,
                       double tail)
{
    ChipFit fit;
    const auto fits = [&](const QList<int>& shown, bool withMore) {
        QList<double> row = lead;
        for (const int i : shown)
            row.append(widths[i]);
        if (withMore)
            row.append(moreWidth);
        if (tail > 0)
            row.append(tail);
        return linesNeeded(row, width, spacing) <= lines;
    };
    QList<int> all;
    for (int i = 0; i < widths.size(); ++i)
        all.append(i);
    if (width <= 0 || fits(all, false)) {
        fit.shown = all;
        return fit;
    }

    // The most used first; equal use keeps the chips' order.
    QList<int> order = all;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return uses.value(a) > uses.value(b); });
    const auto withChip = [](QList<int> shown, int i) {
        shown.insert(std::lower_bound(shown.begin(), shown.end(), i), i);
        return shown;
    };
    QList<int> shown;
    for (const int i : std::as_const(order)) {
        const QList<int> tried = withChip(shown, i);
        if (fits(tried, true))
            shown = tried;
    }
    for (const int i : std::as_const(order)) {
        if (!selected.value(i) || shown.contains(i))
            continue;
        shown = withChip(shown, i);
        // The least used chip that is not selected gives way, until the chips fit again.
        for (auto it = order.crbegin(); it != order.crend() && !fits(shown, true); ++it) {
            if (!selected.value(*it))
                shown.removeOne(*it);
        }
    }
    fit.shown = shown;
    for (const int i : std::as_const(all)) {
        if (!shown.contains(i))
            fit.more.append(i);
    }
    return fit;
}

QString moreChipsLabel(int count)
{
    return QStringLiteral("+%1 more").arg(count);
}

void ChipOverflow::setChips(const QList<FilterChipData>& chips)
{
    if (m_chips == chips)
        return;
    m_chips = chips;
    refit();
}

void ChipOverflow::measure(const QString& label, double width)
{
    const auto found = m_widths.constFind(label);
    if (found != m_widths.cend() && qFuzzyCompare(*found, width))
        return;
    m_widths.insert(label, width);
    refit();
}

void ChipOverflow::measureLead(const QString& label, double width)
{
    const auto found = m_leadMeasured.constFind(label);
    if (found != m_leadMeasured.cend() && qFuzzyCompare(*found, width))
        return;
    m_leadMeasured.insert(label, width);
    refit();
}

void ChipOverflow::setLeadWidths(const QVariantList& widths)
{
    if (m_leadWidths == widths)
        return;
    m_leadWidths = widths;
    refit();
}

void ChipOverflow::setWidth(double width)
{
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    refit();
}

void ChipOverflow::setSpacing(double spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    refit();
}

void ChipOverflow::setLines(int lines)
{
    if (m_lines == lines)
        return;
    m_lines = lines;
    refit();
}

void ChipOverflow::setMoreWidth(double width)
{
    if (qFuzzyCompare(m_moreWidth, width))
        return;
    m_moreWidth = width;
    refit();
}

void ChipOverflow::setTailWidth(double width)
{
    if (qFuzzyCompare(m_tailWidth, width))
        return;
    m_tailWidth = width;
    refit();
}

void ChipOverflow::refit()
{
    QList<double> widths;
    QList<int> uses;
    QList<bool> selected;
    for (const FilterChipData& chip : std::as_const(m_chips)) {
        widths.append(m_widths.value(chip.label, m_width));
        uses.append(chip.uses);
        selected.append(chip.selected);
    }
    QList<double> lead;
    for (const double w : std::as_const(m_leadMeasured))
        lead.append(w);
    for (const QVariant& w : std::as_const(m_leadWidths))
        lead.append(w.toDouble());
    m_fit =
        fitFilterChips(lead, widths, uses, selected, m_width, m_spacing, m_lines, m_moreWidth, m_tailWidth);
    Q_EMIT changed();
}

QVariantList ChipOverflow::shown() const
{
    QVariantList shown;
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        shown.append(m_fit.shown.contains(int(i)));
    return shown;
}

QList<FilterChipData> ChipOverflow::moreChips() const
{
    QList<FilterChipData> chips;
    for (const int i : m_fit.more)
        chips.append(m_chips.value(i));
    return chips;
}

QString ChipOverflow::moreLabel() const
{
    return m_fit.more.isEmpty() ? QString() : moreChipsLabel(int(m_fit.more.size()));
}

QString ChipOverflow::moreName() const
{
    return m_fit.more.isEmpty() ? QString() : QStringLiteral("%1 more categories").arg(m_fit.more.size());
}

} // namespace aurelo
