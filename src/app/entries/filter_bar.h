// The chips of the two filter boxes above an entry list ("FILTER" and
// "TAGS"). The list page owns the selections; these only describe the chips.
#pragma once

#include "entry_record.h"

#include <QStringList>

namespace aurelo {

// One chip: "label", "selected" and the "color" it is drawn in.
QVariantMap filterChip(const QString& label, bool selected, Argb color);

// One chip per type, coloured by its type colour or `accent`.
QVariantList typeFilterChips(const QStringList& typeOptions, const QStringList& selected, Argb accent);
// One chip per category, all in `accent`.
QVariantList categoryFilterChips(const QStringList& categories, const QStringList& selected, Argb accent);
// The "Emergency Fund" tag.
QVariantMap emergencyFundTagChip(bool efOnly);
// One tag per goal, in the goal's colour, each also carrying the goal's "id".
QVariantList goalTagChips(const QList<Goal>& goals, const QList<qint64>& selectedIds);

// A selection with `value` removed when present, appended otherwise.
QStringList toggledFilter(QStringList selection, const QString& value);
QList<qint64> toggledFilter(QList<qint64> selection, qint64 value);

} // namespace aurelo
