#include "numbers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace aurelo {
namespace {

bool isSpace(char16_t c)
{
    return QChar::isSpace(c);
}

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin].unicode()))
        ++begin;
    while (end > begin && isSpace(text[end - 1].unicode()))
        --end;
    return text.mid(begin, end - begin);
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Checks the decimal grammar and copies the text (without a leading '+') as ASCII.
bool decimalToAscii(QStringView text, QVarLengthArray<char, 64>& out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out.append('-');
        ++i;
    }
    qsizetype intDigits = 0;
    while (i < n && isDigit(text[i].unicode())) {
        out.append(char(text[i].unicode()));
        ++i;
        ++intDigits;
    }
    qsizetype fracDigits = 0;
    if (i < n && text[i] == u'.') {
        out.append('.');
        ++i;
        while (i < n && isDigit(text[i].unicode())) {
            out.append(char(text[i].unicode()));
            ++i;
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        out.append('e');
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            out.append(char(text[i].unicode()));
            ++i;
        }
        qsizetype expDigits = 0;
        while (i < n && isDigit(text[i].unicode())) {
            out.append(char(text[i].unicode()));
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// Whether an out-of-range conversion overflowed (rather than underflowed):
// the decimal exponent of the leading significant digit is positive.
bool looksHuge(const QVarLengthArray<char, 64>& ascii)
{
    long long digitIndex = 0;
    long long pointIndex = -1;
    long long firstNonZero = -1;
    qsizetype i = 0;
    for (; i < ascii.size() && ascii[i] != 'e'; ++i) {
        const char c = ascii[i];
        if (c == '-')
            continue;
        if (c == '.') {
            pointIndex = digitIndex;
            continue;
        }
        if (firstNonZero < 0 && c != '0')
            firstNonZero = digitIndex;
        ++digitIndex;
    }
    if (pointIndex < 0)
        pointIndex = digitIndex;
    if (firstNonZero < 0)
        return false;
    long long exponent = 0;
    if (i < ascii.size()) {
        const char* begin = ascii.data() + i + 1;
        const char* end = ascii.data() + ascii.size();
        const bool negative = *begin == '-';
        if (*begin == '+' || *begin == '-')
            ++begin;
        if (std::from_chars(begin, end, exponent).ec != std::errc())
            exponent = std::numeric_limits<int>::max();
        if (negative)
            exponent = -exponent;
    }
    return pointIndex - firstNonZero - 1 + exponent > 0;
}

std::optional<double> asciiToDouble(const QVarLengthArray<char, 64>& ascii)
{
    double value = 0;
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = ascii[0] == '-';
        const double magnitude = looksHuge(ascii) ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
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
    QVarLengthArray<char, 64> ascii;
    if (!decimalToAscii(trimmedView(text), ascii))
        return std::nullopt;
    return asciiToDouble(ascii);
}

std::optional<double> parseStoredDouble(QStringView text)
{
    const QStringView t = trimmedView(text);
    if (t == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (t == u"Infinity")
        return std::numeric_limits<double>::infinity();
    if (t == u"-Infinity")
        return -std::numeric_limits<double>::infinity();
    return parseDecimal(t);
}

std::optional<qint64> parseInteger(QStringView text)
{
    QStringView t = trimmedView(text);
    bool negative = false;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
        negative = t[0] == u'-';
        t = t.mid(1);
    }
    int base = 10;
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        base = 16;
        t = t.mid(2);
    }
    if (t.isEmpty() || t.size() > 40)
        return std::nullopt;
    QVarLengthArray<char, 48> ascii;
    if (negative)
        ascii.append('-');
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        const bool ok = isDigit(u) || (base == 16 && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
        if (!ok)
            return std::nullopt;
        ascii.append(char(u));
    }
    qint64 value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto result = std::from_chars(ascii.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

QString shortestDouble(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    const auto [digits, exponent] = shortestDigits(value);
    const int k = int(digits.size());
    const int n = exponent + 1; // the point stands after n digits
    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits;
        out.append(size_t(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, size_t(n));
        out += '.';
        out += digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(size_t(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += exponent < 0 ? '-' : '+';
        out += std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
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
