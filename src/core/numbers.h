// Reading and writing numbers as text, the same way on every page and in every file.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace aurelo {

// A plain decimal number as a person types it: optional sign, digits with an
// optional decimal point, an optional exponent, white space around it ignored.
// No digit-group separators, currency signs, hexadecimal or named values.
std::optional<double> parseDecimal(QStringView text);

// As parseDecimal, and also the words NaN, Infinity and -Infinity that the
// data files use for the special values.
std::optional<double> parseStoredDouble(QStringView text);

// A whole number: optional sign and decimal digits, or a hexadecimal number
// with the prefix 0x; white space around it ignored. Absent when it does not
// fit in 64 bits.
std::optional<qint64> parseInteger(QStringView text);

// The shortest text that reads back as the same double; a whole value keeps
// one decimal place (1500.0), magnitudes of 1e21 and more or below 1e-6 use
// exponent form (1e+21, 1e-7), and NaN, Infinity and -Infinity.
QString shortestDouble(double value);

// As shortestDouble, without the ".0" of a whole value (5000 rather than
// 5000.0): what an editor shows in an amount field.
QString editableDouble(double value);

// `value` with exactly `decimals` digits after the point. Halves go away from
// zero, decided on the shortest decimal that reads back as `value` (1.005 gives
// 1.01, although the double lies just below it); a result of zero has no sign.
QString fixedDecimals(double value, int decimals);

// Rounds half away from zero (2.5 gives 3, -2.5 gives -3).
double roundHalfAwayFromZero(double value);

// "entry" for a count of 1, "entries" otherwise.
QString entriesWord(qint64 count);

} // namespace aurelo
