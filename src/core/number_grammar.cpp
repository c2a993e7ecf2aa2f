#include "number_grammar.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace aurelo {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The blanks QChar::isSpace finds among ASCII characters.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimAscii(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Optional sign, digits with an optional decimal point (at least one digit
// in all), an optional exponent of at least one digit; nothing else.
bool isDecimal(std::string_view t)
{
    size_t i = 0;
    const size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && isDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && isDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(t[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// Whether an out-of-range conversion of a decimal overflowed (rather than
// underflowed): the decimal exponent of the leading significant digit is positive.
bool looksHuge(std::string_view decimal)
{
    long long digitIndex = 0;
    long long pointIndex = -1;
    long long firstNonZero = -1;
    size_t i = 0;
    for (; i < decimal.size() && decimal[i] != 'e' && decimal[i] != 'E'; ++i) {
        const char c = decimal[i];
        if (c == '-' || c == '+')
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
    if (i < decimal.size()) {
        const char* begin = decimal.data() + i + 1;
        const char* end = decimal.data() + decimal.size();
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

char* writeLiteral(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* writeDigits(char* out, qint64 value)
{
    return std::to_chars(out, out + kMaxDoubleChars, value).ptr;
}

} // namespace

std::optional<double> parseDecimalAscii(std::string_view text)
{
    const std::string_view t = trimAscii(text);
    if (!isDecimal(t))
        return std::nullopt;
    const char* begin = t.data() + (t.front() == '+' ? 1 : 0);
    const char* end = t.data() + t.size();
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        const double magnitude = looksHuge(t) ? std::numeric_limits<double>::infinity() : 0.0;
        return t.front() == '-' ? -magnitude : magnitude;
    }
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> parseStoredDoubleAscii(std::string_view text)
{
    const std::string_view t = trimAscii(text);
    if (t == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (t == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (t == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    return parseDecimalAscii(t);
}

std::optional<qint64> parseIntegerAscii(std::string_view text)
{
    std::string_view t = trimAscii(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty() || t.size() > 40)
        return std::nullopt;
    for (const char c : t) {
        if (!(base == 16 ? isHexDigit(c) : isDigit(c)))
            return std::nullopt;
    }
    quint64 magnitude = 0;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), magnitude, base);
    if (result.ec != std::errc())
        return std::nullopt;
    constexpr quint64 kMaxPositive = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > kMaxPositive + 1)
            return std::nullopt;
        return magnitude == kMaxPositive + 1 ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    }
    if (magnitude > kMaxPositive)
        return std::nullopt;
    return qint64(magnitude);
}

char* writeShortestDouble(char* out, double value)
{
    if (std::isnan(value))
        return writeLiteral(out, "NaN");
    if (std::isinf(value))
        return writeLiteral(out, value > 0 ? "Infinity" : "-Infinity");
    if (value == 0)
        return writeLiteral(out, std::signbit(value) ? "-0.0" : "0.0");
    // Whole values below 2^53 are exact integers: their shortest form is their digits.
    constexpr double kExactLimit = 9007199254740992.0;
    if (std::abs(value) < kExactLimit && value == std::trunc(value))
        return writeLiteral(writeDigits(out, qint64(value)), ".0");

    char sci[32];
    const auto result = std::to_chars(sci, sci + sizeof sci, std::abs(value), std::chars_format::scientific);
    const char* ePos = static_cast<const char*>(std::memchr(sci, 'e', size_t(result.ptr - sci)));
    char digits[24];
    int k = 0;
    for (const char* c = sci; c < ePos; ++c) {
        if (*c != '.')
            digits[k++] = *c;
    }
    int exponent = 0;
    std::from_chars(ePos + 1 + (ePos[1] == '+' ? 1 : 0), result.ptr, exponent);

    const int n = exponent + 1; // the point stands after n digits
    if (value < 0)
        *out++ = '-';
    if (k <= n && n <= 21) {
        out = writeLiteral(out, {digits, size_t(k)});
        std::memset(out, '0', size_t(n - k));
        return writeLiteral(out + (n - k), ".0");
    }
    if (0 < n && n <= 21) {
        out = writeLiteral(out, {digits, size_t(n)});
        *out++ = '.';
        return writeLiteral(out, {digits + n, size_t(k - n)});
    }
    if (-6 < n && n <= 0) {
        out = writeLiteral(out, "0.");
        std::memset(out, '0', size_t(-n));
        return writeLiteral(out + (-n), {digits, size_t(k)});
    }
    *out++ = digits[0];
    if (k > 1) {
        *out++ = '.';
        out = writeLiteral(out, {digits + 1, size_t(k - 1)});
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    return writeDigits(out, std::abs(exponent));
}

} // namespace aurelo
