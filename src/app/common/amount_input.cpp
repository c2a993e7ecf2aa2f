#include "amount_input.h"

#include "numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

bool allDigits(QStringView part)
{
    return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
}

// The groups between commas, first to last: the first one short, the rest full.
bool groupedBy(const QStringList& groups, int lastSize, int otherSize)
{
    if (groups.last().size() != lastSize)
        return false;
    const int first = int(groups.first().size());
    if (first < 1 || first > (groups.size() == 2 ? lastSize : otherSize))
        return false;
    for (qsizetype i = 1; i + 1 < groups.size(); ++i) {
        if (groups[i].size() != otherSize)
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> withoutGrouping(QStringView text, const QString& currency)
{
    const QString trimmed = text.trimmed().toString();
    if (!trimmed.contains(QLatin1Char(',')))
        return trimmed;
    qsizetype start = 0;
    if (trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+')))
        start = 1;
    qsizetype end = trimmed.indexOf(QLatin1Char('.'));
    if (end < 0)
        end = trimmed.size();
    const QString whole = trimmed.mid(start, end - start);
    if (trimmed.indexOf(QLatin1Char(','), end) >= 0)
        return std::nullopt;
    const QStringList groups = whole.split(QLatin1Char(','));
    for (const QString& group : groups) {
        if (!allDigits(group))
            return std::nullopt;
    }
    const bool thousands = groupedBy(groups, 3, 3);
    const bool lakhs = currency == QLatin1String("INR") && groupedBy(groups, 3, 2);
    if (!thousands && !lakhs)
        return std::nullopt;
    return trimmed.left(start) + groups.join(QString()) + trimmed.mid(end);
}

QString groupedWhole(qint64 value, const QString& currency)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    QString out = digits.right(3);
    const int step = currency == QLatin1String("INR") ? 2 : 3;
    for (qsizetype end = digits.size() - 3; end > 0; end -= step)
        out.prepend(digits.mid(std::max<qsizetype>(0, end - step), std::min<qsizetype>(step, end)) +
                    QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + out : out;
}

AmountInput readAmount(const QString& text, const QString& currency, AmountRule rule)
{
    if (text.trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("Required")};
    const auto plain = withoutGrouping(text, currency);
    const auto value = plain ? parseDecimal(*plain) : std::nullopt;
    if (!value || std::isnan(*value))
        return {std::nullopt, QStringLiteral("Not a number")};
    // A typed 1e999 reads as infinity; stored, it would poison every total.
    if (std::abs(*value) > kLargestAmount)
        return {std::nullopt, QStringLiteral("Too large")};
    if (rule == AmountRule::positive && *value <= 0)
        return {std::nullopt, QStringLiteral("Must be more than 0")};
    if (rule == AmountRule::zeroOrMore && *value < 0)
        return {std::nullopt, QStringLiteral("Must be 0 or more")};
    return {*value == 0 ? 0.0 : *value, {}};
}

} // namespace aurelo
