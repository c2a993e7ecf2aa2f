#include "data_generator.h"

#include <QStringList>

#include <cmath>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace aurelo::bench {
namespace {

constexpr int kMonths = 240;
constexpr qint64 kFirstId = 1262304000000; // 2010-01-01 in milliseconds

const QStringList kAssetCategories = {u"Mutual Fund"_s, u"Stocks"_s, u"Gold"_s, u"PPF"_s, u"Fixed Deposit"_s,
                                      u"Real Estate"_s, u"Cash"_s,   u"EPF"_s,  u"NPS"_s, u"Crypto"_s};
const QStringList kLiabilityCategories = {u"Home Loan"_s, u"Car Loan"_s, u"Credit Card"_s,
                                          u"Personal Loan"_s};
const QStringList kIncomeCategories = {u"Salary"_s, u"Bonus"_s,     u"Freelance"_s,
                                       u"Rent"_s,   u"Dividends"_s, u"Interest"_s};
const QStringList kExpenseCategories = {u"Groceries"_s,     u"Rent"_s,     u"Utilities"_s, u"Dining Out"_s,
                                        u"Travel"_s,        u"Shopping"_s, u"Health"_s,    u"Education"_s,
                                        u"Entertainment"_s, u"Fuel"_s,     u"Caf\u00e9s"_s};
const QStringList kDescriptions = {
    u"Big Bazaar, Andheri"_s,
    u"Caf\u00e9 Coffee Day"_s,
    u"\"Diwali\" shopping"_s,
    u"Uber \u2013 airport"_s,
    u"Rent for flat 4B, Powai"_s,
    u"\u20b9 cashback"_s,
    u"Netflix"_s,
    u"Dr. Mehta, consultation"_s,
    u"Electricity bill (MSEB)"_s,
    u"Dubai trip \u062f.\u0625"_s,
    u"Dinner \U0001F600"_s,
    u"SIP \u2013 index fund"_s,
    u"Monthly salary"_s,
    u"Quarterly dividend"_s,
    u""_s,
};
const QStringList kGoalNames = {u"Retirement"_s,
                                u"Kids' education"_s,
                                u"Home, down payment"_s,
                                u"Car"_s,
                                u"Trip to \"Japan\""_s,
                                u"Emergency"_s,
                                u"Wedding"_s,
                                u"Laptop"_s,
                                u"Sabbatical"_s,
                                u"Gold \u20b9"_s};

// The first of the 240 months; set from the last month before generating.
QDate firstMonth(2006, 1, 1);

QString monthText(int index)
{
    const QDate month = firstMonth.addMonths(index);
    return QString::number(month.year()) + (month.month() < 10 ? u"-0"_s : u"-"_s) +
           QString::number(month.month());
}

class Source {
public:
    explicit Source(quint64 seed) : m_random(seed) {}

    int below(int n) { return int(m_random() % quint64(n)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // Amounts as people type them: mostly whole, some with paise.
    double amount(double scale)
    {
        const double raw = std::exp(std::normal_distribution<double>(std::log(scale), 1.0)(m_random));
        return chance(0.6) ? std::round(raw) : std::round(raw * 100) / 100;
    }
    QString description(qint64 serial)
    {
        const QString& base = kDescriptions[below(int(kDescriptions.size()))];
        // About half of the descriptions are unique, as a receipt number makes them.
        return chance(0.5) ? base + u" #"_s + QString::number(serial) : base;
    }

private:
    std::mt19937_64 m_random;
};

} // namespace

StorageData generateDataSet(qsizetype entries, quint64 seed, QDate lastMonth)
{
    firstMonth = QDate(lastMonth.year(), lastMonth.month(), 1).addMonths(1 - kMonths);
    Source source(seed);
    StorageData data;
    qint64 nextId = kFirstId;

    for (int g = 0; g < kGoalNames.size(); ++g) {
        data.goals.append(
            {nextId++, kGoalNames[g], source.amount(500000), source.amount(50000),
             g % 3 == 0 ? std::nullopt : std::optional<QString>(monthText(kMonths + 12 * g)),
             g % 2 == 0 ? std::optional<QString>(u"Plan, revised in %1"_s.arg(2010 + g)) : std::nullopt,
             0xFF000000u | quint32(source.below(0xFFFFFF))});
    }

    // Net worth 40 %, income 15 %, expense 45 % of the entries.
    const qsizetype netWorthCount = entries * 40 / 100;
    const qsizetype incomeCount = entries * 15 / 100;
    const qsizetype expenseCount = entries - netWorthCount - incomeCount;
    data.nwItems.reserve(netWorthCount);
    data.incItems.reserve(incomeCount);
    data.expItems.reserve(expenseCount);
    for (qsizetype i = 0; i < netWorthCount; ++i) {
        const int month = int(i * kMonths / std::max<qsizetype>(netWorthCount, 1));
        const bool liability = source.chance(0.2);
        const QStringList& categories = liability ? kLiabilityCategories : kAssetCategories;
        std::optional<QString> goal;
        if (!liability && source.chance(0.15))
            goal = kGoalNames[source.below(int(kGoalNames.size()))];
        data.nwItems.append({nextId++, liability ? u"Liability"_s : u"Asset"_s,
                             categories[source.below(int(categories.size()))], source.description(i),
                             source.amount(200000), monthText(month), !liability && source.chance(0.1),
                             goal});
    }
    for (qsizetype i = 0; i < incomeCount; ++i) {
        const int month = int(i * kMonths / std::max<qsizetype>(incomeCount, 1));
        data.incItems.append({nextId++, source.chance(0.8) ? u"Active Income"_s : u"Passive Income"_s,
                              kIncomeCategories[source.below(int(kIncomeCategories.size()))],
                              source.description(i), source.amount(60000), monthText(month)});
    }
    for (qsizetype i = 0; i < expenseCount; ++i) {
        const int month = int(i * kMonths / std::max<qsizetype>(expenseCount, 1));
        data.expItems.append({nextId++, source.chance(0.6) ? u"Essential"_s : u"Non Essential"_s,
                              kExpenseCategories[source.below(int(kExpenseCategories.size()))],
                              source.description(i), source.amount(2500), monthText(month)});
    }

    double balance = 0;
    for (int month = 0; month < kMonths; ++month) {
        const double contribution = source.amount(8000);
        balance += contribution;
        data.efEntries.append(
            {nextId++, monthText(month), balance, contribution,
             source.chance(0.3) ? std::optional<QString>(u"top-up, \"bonus\" month"_s) : std::nullopt});
    }
    data.efTargetMonths = 6;
    data.tweaks = {0xFF546E7A, u"INR"_s};
    data.plannedPct = {{u"Mutual Fund"_s, 40}, {u"Stocks"_s, 20},         {u"Gold"_s, 10},
                       {u"PPF"_s, 15},         {u"Fixed Deposit"_s, 7.5}, {u"Cash"_s, 7.5}};

    const QStringList banks = {u"HDFC Savings"_s, u"SBI, salary"_s,  u"ICICI \"Coral\""_s,
                               u"Axis"_s,         u"Kotak 811"_s,    u"Post Office RD"_s,
                               u"Zerodha"_s,      u"Paytm Wallet"_s, u"Emirates NBD \u062f.\u0625"_s,
                               u"Cash box"_s,     u"PPF account"_s,  u"Joint, with Asha"_s};
    for (int a = 0; a < banks.size(); ++a) {
        const bool full = a % 2 == 0;
        data.accounts.append({nextId++, banks[a],
                              full ? std::optional<double>(source.amount(100000)) : std::nullopt,
                              full ? std::optional<QString>(u"opened at branch, Pune"_s) : std::nullopt,
                              full ? std::optional<QString>(u"2015-06-01"_s) : std::nullopt, std::nullopt,
                              full ? std::optional<double>(3.5 + a * 0.25) : std::nullopt,
                              full ? std::optional<QString>(u"KYC done\nnominee updated"_s) : std::nullopt,
                              full ? std::optional<QString>(u"Asha \u00d6zt\u00fcrk"_s) : std::nullopt});
    }
    for (int r = 0; r < 24; ++r) {
        const auto& from = data.accounts[r % data.accounts.size()];
        const auto& to = data.accounts[(r * 5 + 1) % data.accounts.size()];
        data.transferRules.append({nextId++, from.id, to.id, source.amount(10000), 1 + r % 28,
                                   r % 3 == 0 ? std::optional<QString>(u"SIP, \"auto\""_s) : std::nullopt});
    }
    return data;
}

} // namespace aurelo::bench
