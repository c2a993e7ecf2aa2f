// The compact display texts of amounts and months used on every page.
#pragma once

#include <QString>

#include <optional>

namespace aurelo {

// The currency code in force for formatting; "INR" until data is applied.
QString activeCurrency();
void setActiveCurrency(const QString& code);

// The symbol of `code`, or of the active currency when left out; an unknown
// code is its own symbol.
QString currencySymbol(const std::optional<QString>& code = std::nullopt);

// Compact amount with the currency symbol: lakh and crore steps for INR,
// K, M and B for every other currency.
QString formatAmount(double value);

// `value` with `decimals` digits after the point, then trailing zeros (and a
// bare point) removed.
QString stripZeros(int decimals, double value);

// The longest text a view is given whole: a cell of the files may hold any
// amount of text, and laying out a hundred megabytes takes seconds.
inline constexpr qsizetype kShownTextLimit = 1024 * 1024;
// `text` as a view shows it: cut to kShownTextLimit characters with "…" when
// longer (the record keeps it whole).
QString shownText(const QString& text);

// "2026-04" gives "April 2026" and "Apr"; anything else comes back unchanged.
QString monthLabel(const QString& month);
QString monthShort(const QString& month);
// "Dec 2025"; any other text unchanged.
QString monthShortWithYear(const QString& month);

} // namespace aurelo

namespace aurelo {

// `path` with the home folder shortened to "~", when the path is the home
// folder or lies below it. The home folder is the HOME variable when it is set
// and not empty; on Windows, where HOME is usually unset, the user's profile
// folder (USERPROFILE) stands in for it.
QString homeShortened(const QString& path);

// The rule itself: `home` is a folder with "/" separators (an empty one
// shortens nothing); on Windows names are compared without regard to case.
QString homeShortened(const QString& path, QString home, Qt::CaseSensitivity caseSensitivity);

} // namespace aurelo
