#include "numbers.h"

#include "number_grammar.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace aurelo {
namespace {

using AsciiText = QVarLengthArray<char, 64>;

// The text without the blanks around it, as ASCII; false when another
// character is left, which no number grammar accepts.
bool toAscii(QStringView text, AsciiText& out)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return false;
        out.append(char(c));
    }
    return true;
}

std::string_view viewOf(const AsciiText& text)
{
    return {text.data(), size_t(text.size())};
}

// The significant digits of the shortest text that reads back as |value|
// (finite, not zero) and the decimal exponent of the first of them.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits shortestDigits(double value)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific);
    const std::string_view sci(buffer, size_t(result.ptr - buffer));
    const size_t ePos = sci.find('e');
    DecimalDigits out;
    for (size_t i = 0; i < ePos; ++i) {
        if (sci[i] != '.')
            out.digits.push_back(sci[i]);
    }
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    out.exponent);
    return out;
}

} // namespace

std::optional<double> parseDecimal(QStringView text)
{
    AsciiText ascii;
    if (!toAscii(text, ascii))
        return std::nullopt;
    return parseDecimalAscii(viewOf(ascii));
}

std::optional<double> parseStoredDouble(QStringView text)
{
    AsciiText ascii;
    if (!toAscii(text, ascii))
        return std::nullopt;
    return parseStoredDoubleAscii(viewOf(ascii));
}

std::optional<qint64> parseInteger(QStringView text)
{
    AsciiText ascii;
    if (!toAscii(text, ascii))
        return std::nullopt;
    return parseIntegerAscii(viewOf(ascii));
}

QString shortestDouble(double value)
{
    char text[kMaxDoubleChars];
    return QString::fromLatin1(text, writeShortestDouble(text, value) - text);
}

QString editableDouble(double value)
{
    QString text = shortestDouble(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QString fixedDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return shortestDouble(value);
    decimals = std::max(decimals, 0);
    // Kept digits, the last of them `decimals` places after the point.
    std::string kept;
    bool roundUp = false;
    if (value != 0) {
        const auto [digits, exponent] = shortestDigits(value);
        const qint64 keep = qint64(exponent) + 1 + decimals;
        if (keep >= 0) {
            kept = digits.substr(0, size_t(keep));
            kept.append(size_t(keep) - kept.size(), '0');
            // The shortest digits are the decimal the person sees, so a dropped
            // 5 is an exact tie there and goes away from zero.
            roundUp = size_t(keep) < digits.size() && digits[size_t(keep)] >= '5';
        }
    }
    if (roundUp) {
        auto digit = kept.rbegin();
        for (; digit != kept.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == kept.rend())
            kept.insert(kept.begin(), '1');
        else
            ++*digit;
    }
    if (kept.size() < size_t(decimals) + 1)
        kept.insert(0, size_t(decimals) + 1 - kept.size(), '0');
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    // Nothing left to show is zero, without a sign.
    std::string out = value < 0 && !zero ? "-" : "";
    out += kept.substr(0, kept.size() - size_t(decimals));
    if (decimals > 0) {
        out += '.';
        out += kept.substr(kept.size() - size_t(decimals));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double roundHalfAwayFromZero(double value)
{
    return std::round(value);
}

QString entriesWord(qint64 count)
{
    return count == 1 ? QStringLiteral("entry") : QStringLiteral("entries");
}

} // namespace aurelo
