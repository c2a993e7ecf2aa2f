#include "app_constants.h"

#include "clock.h"

#include <algorithm>

namespace aurelo {
namespace {

QStringList& monthsStore()
{
    static QStringList months;
    return months;
}

} // namespace

QStringList monthsEndingAt(const QDate& today)
{
    QStringList months;
    months.reserve(12);
    for (int i = 0; i < 12; ++i) {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-i);
        months.append(QStringLiteral("%1-%2").arg(first.year()).arg(first.month(), 2, 10, QLatin1Char('0')));
    }
    return months;
}

QString monthKey(const QDate& day)
{
    return QStringLiteral("%1-%2").arg(day.year(), 4, 10, QLatin1Char('0')).arg(day.month(), 2, 10, QLatin1Char('0'));
}

QDate monthStart(const QString& month)
{
    if (month.size() != 7 || month.at(4) != QLatin1Char('-'))
        return {};
    return QDate::fromString(month + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

QStringList offeredMonths(const QDate& today, const QString& oldestData, int atLeast)
{
    // A stray year in a hand-edited file must not fill a drop-down with centuries.
    constexpr int kMostMonthsBack = 100 * 12;
    const QDate newest(today.year(), today.month(), 1);
    int count = std::max(12, atLeast);
    const QDate oldest = monthStart(oldestData);
    if (oldest.isValid() && oldest <= newest) {
        const int back = (newest.year() - oldest.year()) * 12 + newest.month() - oldest.month();
        if (back < kMostMonthsBack)
            count = std::max(count, back + 1);
    }
    count = std::min(count, kMostMonthsBack);
    QStringList months;
    months.reserve(count);
    for (int i = 0; i < count; ++i)
        months.append(monthKey(newest.addMonths(-i)));
    return months;
}

const QStringList& kMonths()
{
    QStringList& months = monthsStore();
    if (months.isEmpty())
        months = monthsEndingAt(clock::now().date());
    return months;
}

void setMonthsTodayForTesting(const QDate& today)
{
    monthsStore() = monthsEndingAt(today);
}

const QHash<QString, Argb>& kTypeColors()
{
    static const QHash<QString, Argb> colors{
        {QStringLiteral("Asset"), 0xFF26A69A},         {QStringLiteral("Liability"), 0xFFEF5350},
        {QStringLiteral("Active Income"), 0xFF039BE5}, {QStringLiteral("Passive Income"), 0xFF66BB6A},
        {QStringLiteral("Essential"), 0xFF78909C},     {QStringLiteral("Non Essential"), 0xFFFFA726},
    };
    return colors;
}

std::optional<Argb> typeColor(const QString& type)
{
    const auto& colors = kTypeColors();
    const auto it = colors.constFind(type);
    if (it == colors.constEnd())
        return std::nullopt;
    return *it;
}

const QList<Currency>& kCurrencies()
{
    static const QList<Currency> currencies{
        {QStringLiteral("INR"), QStringLiteral("Indian Rupee"), QStringLiteral("₹")},
        {QStringLiteral("USD"), QStringLiteral("US Dollar"), QStringLiteral("$")},
        {QStringLiteral("EUR"), QStringLiteral("Euro"), QStringLiteral("€")},
        {QStringLiteral("GBP"), QStringLiteral("British Pound"), QStringLiteral("£")},
        {QStringLiteral("JPY"), QStringLiteral("Japanese Yen"), QStringLiteral("¥")},
        {QStringLiteral("CAD"), QStringLiteral("Canadian Dollar"), QStringLiteral("CA$")},
        {QStringLiteral("AUD"), QStringLiteral("Australian Dollar"), QStringLiteral("A$")},
        {QStringLiteral("CHF"), QStringLiteral("Swiss Franc"), QStringLiteral("Fr")},
        {QStringLiteral("CNY"), QStringLiteral("Chinese Yuan"), QStringLiteral("¥")},
        {QStringLiteral("SGD"), QStringLiteral("Singapore Dollar"), QStringLiteral("S$")},
        {QStringLiteral("AED"), QStringLiteral("UAE Dirham"), QStringLiteral("د.إ")},
        {QStringLiteral("HKD"), QStringLiteral("Hong Kong Dollar"), QStringLiteral("HK$")},
        {QStringLiteral("MYR"), QStringLiteral("Malaysian Ringgit"), QStringLiteral("RM")},
        {QStringLiteral("BRL"), QStringLiteral("Brazilian Real"), QStringLiteral("R$")},
        {QStringLiteral("ZAR"), QStringLiteral("South African Rand"), QStringLiteral("R")},
        {QStringLiteral("MXN"), QStringLiteral("Mexican Peso"), QStringLiteral("MX$")},
        {QStringLiteral("KRW"), QStringLiteral("South Korean Won"), QStringLiteral("₩")},
        {QStringLiteral("THB"), QStringLiteral("Thai Baht"), QStringLiteral("฿")},
    };
    return currencies;
}

const QStringList& kMonthNames()
{
    static const QStringList names{QString(),
                                   QStringLiteral("January"),
                                   QStringLiteral("February"),
                                   QStringLiteral("March"),
                                   QStringLiteral("April"),
                                   QStringLiteral("May"),
                                   QStringLiteral("June"),
                                   QStringLiteral("July"),
                                   QStringLiteral("August"),
                                   QStringLiteral("September"),
                                   QStringLiteral("October"),
                                   QStringLiteral("November"),
                                   QStringLiteral("December")};
    return names;
}

const QStringList& kMonthShortNames()
{
    static const QStringList names{QString(),
                                   QStringLiteral("Jan"),
                                   QStringLiteral("Feb"),
                                   QStringLiteral("Mar"),
                                   QStringLiteral("Apr"),
                                   QStringLiteral("May"),
                                   QStringLiteral("Jun"),
                                   QStringLiteral("Jul"),
                                   QStringLiteral("Aug"),
                                   QStringLiteral("Sep"),
                                   QStringLiteral("Oct"),
                                   QStringLiteral("Nov"),
                                   QStringLiteral("Dec")};
    return names;
}

QStringList typesFor(TransactionType kind)
{
    switch (kind) {
    case TransactionType::networth:
        return {QStringLiteral("Asset"), QStringLiteral("Liability")};
    case TransactionType::income:
        return {QStringLiteral("Active Income"), QStringLiteral("Passive Income")};
    case TransactionType::expense:
        return {QStringLiteral("Essential"), QStringLiteral("Non Essential")};
    }
    return {};
}

} // namespace aurelo
