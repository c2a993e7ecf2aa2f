// The chips of the two filter boxes above an entry list ("FILTER" and
// "TAGS"). The list page owns the selections; these only describe the chips.
#pragma once

#include "entry_list.h"
#include "entry_record.h"

#include <QHash>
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
    // A category chip's use (see categoryUses); 0 on every other chip.
    Q_PROPERTY(int uses MEMBER uses CONSTANT FINAL)
    // The label as a menu item's text, where "&" would mark a shortcut key.
    Q_PROPERTY(QString menuText READ menuText CONSTANT FINAL)

public:
    QString label;
    bool selected = false;
    QString color;
    qint64 id = 0;
    int uses = 0;

    [[nodiscard]] QString menuText() const
    {
        QString text = label;
        return text.replace(u'&', QStringLiteral("&&"));
    }

    bool operator==(const FilterChipData&) const = default;
};

FilterChipData filterChip(const QString& label, bool selected, Argb color);

// One chip per type, coloured by its type colour or `accent`.
QList<FilterChipData> typeFilterChips(const QStringList& typeOptions, const QStringList& selected,
                                      Argb accent);
// One chip per category, all in `accent`, each also carrying its use (see categoryUses).
QList<FilterChipData> categoryFilterChips(const QStringList& categories, const QStringList& selected,
                                          Argb accent, const QHash<QString, int>& uses = {});

// How much each category is used: the number of months holding an entry of
// it. Counted from each month's category list, so it costs a walk over the
// months, not over every entry.
template <typename T> QHash<QString, int> categoryUses(const EntryList<T>& entries)
{
    QHash<QString, int> uses;
    QHash<QString, QString> lastMonth; // a month split in parts counts once
    for (const auto& chunk : entries.chunks()) {
        for (const QString& category : chunk->categories) {
            QString& last = lastMonth[category];
            if (last != chunk->month) {
                last = chunk->month;
                ++uses[category];
            }
        }
    }
    return uses;
}

// Which chips of a filter box show when they all do not fit. The box wraps
// its chips into lines `width` wide, `spacing` apart; the `lead` chips (the
// types) always show first and `tail` (the clear button) always last. When
// every chip fits in `lines` lines, all show. Otherwise the most used (ties in
// their order) are taken while they and a "+N more" chip `moreWidth` wide still
// fit, a chip too wide for the room left making way for a narrower one; then
// a selected chip not among them (chosen from the more menu) takes the place
// of the least used shown ones, and shows even where nothing is left to give
// way. So pressing a shown chip never moves the chips. Shown chips keep their
// order; the rest are listed by the "+N more" chip.
struct ChipFit {
    QList<int> shown; // indexes of `widths`, rising
    QList<int> more;  // the rest, rising
};
ChipFit fitFilterChips(const QList<double>& lead, const QList<double>& widths, const QList<int>& uses,
                       const QList<bool>& selected, double width, double spacing, int lines, double moreWidth,
                       double tail = 0);
// "+28 more".
QString moreChipsLabel(int count);

// The overflow of a filter box for its view: the category chips it shows and
// the rest behind the "+N more" chip, from the chips' measured widths.
class ChipOverflow : public QObject {
    Q_OBJECT
    // The category chips as the page gives them.
    Q_PROPERTY(QList<aurelo::FilterChipData> chips READ chips WRITE setChips NOTIFY changed FINAL)
    // The widths of what always leads the chips and is not a chip (the separator).
    Q_PROPERTY(QVariantList leadWidths READ leadWidths WRITE setLeadWidths NOTIFY changed FINAL)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY changed FINAL)
    Q_PROPERTY(int lines READ lines WRITE setLines NOTIFY changed FINAL)
    Q_PROPERTY(double moreWidth READ moreWidth WRITE setMoreWidth NOTIFY changed FINAL)
    // The clear button's width: its room is kept whether or not it shows, so
    // its coming and going moves no chip.
    Q_PROPERTY(double tailWidth READ tailWidth WRITE setTailWidth NOTIFY changed FINAL)
    // Per chip, whether it shows.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY changed FINAL)
    // The chips behind "+N more", in their order.
    Q_PROPERTY(QList<aurelo::FilterChipData> moreChips READ moreChips NOTIFY changed FINAL)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY changed FINAL)
    // What a screen reader says of the "+N more" chip.
    Q_PROPERTY(QString moreName READ moreName NOTIFY changed FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<FilterChipData> chips() const { return m_chips; }
    void setChips(const QList<FilterChipData>& chips);
    // Each chip tells its width once it is made and whenever it changes, by
    // its label: a category chip, or a lead chip (a type) that always shows.
    // A chip not measured yet counts as a whole line, so it is not shown by mistake.
    Q_INVOKABLE void measure(const QString& label, double width);
    Q_INVOKABLE void measureLead(const QString& label, double width);
    [[nodiscard]] QVariantList leadWidths() const { return m_leadWidths; }
    void setLeadWidths(const QVariantList& widths);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] int lines() const { return m_lines; }
    void setLines(int lines);
    [[nodiscard]] double moreWidth() const { return m_moreWidth; }
    void setMoreWidth(double width);
    [[nodiscard]] double tailWidth() const { return m_tailWidth; }
    void setTailWidth(double width);

    [[nodiscard]] QVariantList shown() const;
    [[nodiscard]] QList<FilterChipData> moreChips() const;
    [[nodiscard]] QString moreLabel() const;
    [[nodiscard]] QString moreName() const;

Q_SIGNALS:
    void changed();

private:
    void refit();

    QList<FilterChipData> m_chips;
    QHash<QString, double> m_widths;
    QHash<QString, double> m_leadMeasured;
    QVariantList m_leadWidths;
    double m_width = 0;
    double m_spacing = 8;
    int m_lines = 2;
    double m_moreWidth = 0;
    double m_tailWidth = 0;
    ChipFit m_fit;
};
// The "Emergency Fund" tag.
FilterChipData emergencyFundTagChip(bool efOnly);
// One tag per goal, in the goal's colour, each carrying the goal's id.
QList<FilterChipData> goalTagChips(const QList<Goal>& goals, const QList<qint64>& selectedIds);

// A selection with `value` removed when present, appended otherwise.
QStringList toggledFilter(QStringList selection, const QString& value);
QList<qint64> toggledFilter(QList<qint64> selection, qint64 value);

} // namespace aurelo
