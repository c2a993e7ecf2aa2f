/*
 * Turns amounts, month keys and file paths into display text. One currency code is kept for the
 * whole process: setActiveCurrency writes it, and currencySymbol and formatAmount read it. For
 * INR, amounts shrink to crore and lakh; for other currencies, to B and M; below those thresholds,
 * K or a whole number is used, unless amounts are hidden. The month functions accept only
 * "YYYY-MM" through splitMonth and hand back any other text unchanged.
 */
#include "formatters.h"

#include "app_constants.h"
#include "hidden_amounts.h"
#include "numbers.h"

#include <QDir>
#include <QStringList>

#include <cmath>

namespace aurelo {
namespace {

// A function-local static, created on first use and starting as INR, so the currency is known
// before any setActiveCurrency call.
QString& activeCurrencyStore()
{
    static QString code = QStringLiteral("INR");
    return code;
}

// The month number 1 to 12 and the year of "YYYY-MM", when it is one.
std::optional<std::pair<qint64, int>> splitMonth(const QString& month)
{
    const QStringList parts = month.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return std::nullopt;
    const auto monthNumber = parseInteger(parts[1]);
    if (!monthNumber || *monthNumber < 1 || *monthNumber > 12)
        return std::nullopt;
    // A year that parseInteger rejects becomes 0 rather than making the whole month invalid.
    return std::pair{parseInteger(parts[0]).value_or(0), int(*monthNumber)};
}

} // namespace

QString activeCurrency()
{
    return activeCurrencyStore();
}

void setActiveCurrency(const QString& code)
{
    activeCurrencyStore() = code;
}

QString currencySymbol(const std::optional<QString>& code)
{
    const QString wanted = code.value_or(activeCurrency());
    for (const Currency& currency : kCurrencies()) {
        if (currency.code == wanted)
            return currency.symbol;
    }
    // A code missing from kCurrencies is shown as itself, so "XYZ" yields "XYZ".
    return wanted;
}

QString stripZeros(int decimals, double value)
{
    QString text = fixedDecimals(value, decimals);
    if (!text.contains(QLatin1Char('.')))
        return text;
    // Zeros are chopped only after a decimal point, so "100" keeps its zeros while "2.50" becomes
    // "2.5" and "3.00" becomes "3".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString formatAmount(double value)
{
    // Every amount text comes through here, so hiding them is this one check.
    if (amountsHidden())
        return kHiddenAmount;
    const QString s = currencySymbol();
    const double a = std::abs(value);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    // NaN fails every size test below, so it is caught here; its sign is empty because NaN < 0 is
    // false.
    if (std::isnan(value))
        return s + QStringLiteral("NaN");

    if (activeCurrency() == QLatin1String("INR")) {
        // 25,000,000 gives stripZeros(2, 2.5), shown as the symbol then "2.5 Cr"; from 1e8 up only
        // one decimal is kept.
        if (a >= 1e7)
            return sign + s + stripZeros(a >= 1e8 ? 1 : 2, a / 1e7) + QStringLiteral(" Cr");
        if (a >= 1e5)
            return sign + s + stripZeros(2, a / 1e5) + QStringLiteral(" L");
    } else {
        if (a >= 1e9)
            return sign + s + stripZeros(a >= 1e10 ? 1 : 2, a / 1e9) + QStringLiteral("B");
        if (a >= 1e6)
            return sign + s + stripZeros(a >= 1e7 ? 1 : 2, a / 1e6) + QStringLiteral("M");
    }
    // 1,234 gives "1.2K"; below 1,000 the amount is rounded half away from zero to a whole number.
    if (a >= 1e3)
        return sign + s + stripZeros(1, a / 1e3) + QStringLiteral("K");
    return sign + s + QString::number(qint64(roundHalfAwayFromZero(a)));
}

QString shownText(const QString& text)
{
    if (text.size() <= kShownTextLimit)
        return text;
    // A surrogate pair is never split.
    qsizetype cut = kShownTextLimit;
    // Stepping back over a trailing high surrogate keeps the pair whole, so the kept text can be
    // one unit shorter than the limit.
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return text.first(cut) + u'\u2026';
}

QString monthLabel(const QString& month)
{
    const auto parts = splitMonth(month);
    if (!parts)
        return month;
    return kMonthNames()[parts->second] + QLatin1Char(' ') + QString::number(parts->first);
}

QString monthShort(const QString& month)
{
    const auto parts = splitMonth(month);
    if (!parts)
        return month;
    return kMonthShortNames()[parts->second];
}

QString monthShortWithYear(const QString& month)
{
    const auto parts = splitMonth(month);
    if (!parts)
        return month;
    return kMonthShortNames()[parts->second] + QLatin1Char(' ') + QString::number(parts->first);
}

} // namespace aurelo

namespace aurelo {

QString homeShortened(const QString& path, QString home, Qt::CaseSensitivity caseSensitivity)
{
    // A root ("/", "C:/") keeps its slash; other folders lose a trailing one.
    const auto isRoot = [](const QString& folder) {
        return folder == QLatin1String("/") ||
               (folder.size() == 3 && folder.at(1) == u':' && folder.at(2) == u'/');
    };
    // Trailing slashes go, so "/home/anna/" matches like "/home/anna"; a root keeps its own slash.
    while (home.size() > 1 && home.endsWith(QLatin1Char('/')) && !isRoot(home))
        home.chop(1);
    if (home.isEmpty())
        return path;
    // For a root home the slash is left out, so it can match the path's next slash: home "/" with
    // path "/etc" gives "~/etc".
    const qsizetype kept = isRoot(home) ? home.size() - 1 : home.size();
    // Only a whole leading folder is the home folder: /home/anna is not below /home/ann.
    if (path.compare(home, caseSensitivity) == 0 && !isRoot(home))
        return QStringLiteral("~");
    // Home "/home/ann" with path "/home/anna/x" has 'a' at index 9, not '/', so the path comes
    // back unchanged.
    if (path.startsWith(home.left(kept), caseSensitivity) && path.size() > kept && path.at(kept) == u'/')
        return QLatin1Char('~') + path.mid(kept);
    return path;
}

QString homeShortened(const QString& path)
{
    QString home = qEnvironmentVariable("HOME");
#ifdef Q_OS_WIN
    if (home.isEmpty())
        home = qEnvironmentVariable("USERPROFILE");
    return homeShortened(path, QDir::fromNativeSeparators(home), Qt::CaseInsensitive);
#else
    return homeShortened(path, home, Qt::CaseSensitive);
#endif
}

} // namespace aurelo
