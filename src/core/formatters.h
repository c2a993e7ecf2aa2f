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

// "2026-04" gives "April 2026" and "Apr"; anything else comes back unchanged.
QString monthLabel(const QString& month);
QString monthShort(const QString& month);

} // namespace aurelo

namespace aurelo {

// `path` with the home folder (the HOME variable, when set and not empty)
// shortened to "~", when the path is the home folder or lies below it.
QString homeShortened(const QString& path);

}  // namespace aurelo
