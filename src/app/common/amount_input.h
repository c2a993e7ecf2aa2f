// Reading an amount typed into a form, with the message that says what is
// wrong with it: the same words in every editor.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace aurelo {

// The largest amount a form accepts; beyond it a double no longer keeps paise and cents.
inline constexpr double kLargestAmount = 1e15;

struct AmountInput {
    std::optional<double> value; // set when the text passed
    QString error;               // "Required", "Not a number", "Must be more than 0", "Too large"
};

// What an amount may be besides a finite number up to kLargestAmount.
enum class AmountRule { positive, zeroOrMore };

// `text` without the digit-group commas of `currency`: groups of three
// ("1,450", "12,500,000"), and for INR also the lakh style, groups of two
// before the last three ("1,45,000"). Absent when the commas group the digits
// in neither way, or stand after the decimal point.
std::optional<QString> withoutGrouping(QStringView text, const QString& currency);

// A whole amount with the currency's digit grouping: "1,44,200" in rupees, "144,200" otherwise.
QString groupedWhole(qint64 value, const QString& currency);

// Reads `text` as typed in a form: white space around it, a sign, a decimal
// point, an exponent and the currency's digit grouping are accepted.
AmountInput readAmount(const QString& text, const QString& currency, AmountRule rule = AmountRule::positive);

} // namespace aurelo
