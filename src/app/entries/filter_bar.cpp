#include "filter_bar.h"

#include "app_constants.h"
#include "app_state.h"

namespace aurelo {
namespace {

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
                                          Argb accent)
{
    QList<FilterChipData> chips;
    for (const QString& category : categories)
        chips.append(filterChip(category, selected.contains(category), accent));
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
