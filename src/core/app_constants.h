// Constants shared by every page: the selectable months, meaning-carrying
// colours, the palette and the currency table.
#pragma once

#include "models.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <array>

namespace aurelo {

// The 12 selectable months, newest first, computed once from the clock.
const QStringList& kMonths();
// Recomputes the month list as if the program started on `today`.
void setMonthsTodayForTesting(const QDate& today);
// The twelve months ending with the month of `today`, newest first.
QStringList monthsEndingAt(const QDate& today);
// "2026-04" for any day of April 2026.
QString monthKey(const QDate& day);
// The first day of a "yyyy-MM" month; invalid for any other text.
QDate monthStart(const QString& month);
// The months a person can browse and enter, newest first: from the month of
// `today` back to `oldestData` (the oldest month holding data) or twelve
// months back, whichever is older, and at least `atLeast` months. A month
// that is not "yyyy-MM", lies ahead of `today` or more than a century back
// does not widen the list.
QStringList offeredMonths(const QDate& today, const QString& oldestData, int atLeast = 0);

inline constexpr Argb kGreen = 0xFF26A69A;
inline constexpr Argb kRed = 0xFFEF5350;
inline constexpr Argb kOrange = 0xFFFFA726;
inline constexpr Argb kGrey = 0xFF90A4AE;

// Colour of an entry sub-kind; nullopt for a type without one.
std::optional<Argb> typeColor(const QString& type);
const QHash<QString, Argb>& kTypeColors();

inline constexpr std::array<Argb, 12> kPalette{0xFF039BE5, 0xFF26A69A, 0xFF7E57C2, 0xFFFFA726,
                                               0xFF26C6DA, 0xFF66BB6A, 0xFFEC407A, 0xFF8D6E63,
                                               0xFF78909C, 0xFF42A5F5, 0xFFAB47BC, 0xFFEF5350};

struct Currency {
    QString code;
    QString name;
    QString symbol;
};
const QList<Currency>& kCurrencies();

// Full and short month names at positions 1 to 12; position 0 is empty.
const QStringList& kMonthNames();
const QStringList& kMonthShortNames();

// The sub-kinds of each kind of entry, in the order they are offered.
QStringList typesFor(TransactionType kind);

} // namespace aurelo
