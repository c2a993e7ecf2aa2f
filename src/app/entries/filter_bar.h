// The chips of the two filter boxes above an entry list ("FILTER" and
// "TAGS"). The list page owns the selections; these only describe the chips.
#pragma once

#include "entry_record.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace aurelo {

// One chip: its label, whether it is selected and the colour it is drawn in
// (the theme works out its fill, outline and label from that colour).
struct FilterChipData {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT FINAL)
    Q_PROPERTY(QString color MEMBER color CONSTANT FINAL)
    // A goal tag's goal; 0 on every other chip.
    Q_PROPERTY(qint64 id MEMBER id CONSTANT FINAL)

public:
    QString label;
    bool selected = false;
    QString color;
    qint64 id = 0;

    bool operator==(const FilterChipData&) const = default;
};

FilterChipData filterChip(const QString& label, bool selected, Argb color);

// One chip per type, coloured by its type colour or `accent`.
QList<FilterChipData> typeFilterChips(const QStringList& typeOptions, const QStringList& selected,
                                      Argb accent);
// One chip per category, all in `accent`.
QList<FilterChipData> categoryFilterChips(const QStringList& categories, const QStringList& selected,
                                          Argb accent);
// The "Emergency Fund" tag.
FilterChipData emergencyFundTagChip(bool efOnly);
// One tag per goal, in the goal's colour, each carrying the goal's id.
QList<FilterChipData> goalTagChips(const QList<Goal>& goals, const QList<qint64>& selectedIds);

// A selection with `value` removed when present, appended otherwise.
QStringList toggledFilter(QStringList selection, const QString& value);
QList<qint64> toggledFilter(QList<qint64> selection, qint64 value);

} // namespace aurelo
