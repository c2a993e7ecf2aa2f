#include "round_trip_oracle.h"

#include "data_files.h"

#include <QHash>

#include <cmath>
#include <tuple>

namespace aurelo::fuzz {
namespace {

using Files = QHash<QByteArray, QByteArray>;

StorageData decode(const Files& files)
{
    return decodeDataFiles([&files](const char* baseName) -> std::optional<QByteArray> {
        const auto found = files.constFind(QByteArray(baseName));
        if (found == files.cend())
            return std::nullopt;
        return *found;
    });
}

Files encode(const StorageData& data)
{
    Files files;
    for (const char* baseName : kDataFileBaseNames)
        files.insert(QByteArray(baseName), encodeDataFile(data, baseName));
    return files;
}

// Equality that also tells -0.0 from 0.0 (the files keep the sign) and takes
// NaN as equal to NaN.
bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

bool same(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
}

template <typename T> bool same(const T& a, const T& b)
{
    return a == b;
}

template <typename... T> bool sameFields(const std::tuple<const T&...>& a, const std::tuple<const T&...>& b)
{
    return std::apply(
        [&b](const auto&... x) {
            return std::apply([&](const auto&... y) { return (same(x, y) && ...); }, b);
        },
        a);
}

auto fields(const NetWorthItem& r)
{
    return std::tie(r.id, r.type, r.category, r.description, r.amount, r.monthYear, r.isEmergencyFund,
                    r.goal);
}
auto fields(const CashFlowItem& r)
{
    return std::tie(r.id, r.type, r.category, r.description, r.amount, r.monthYear);
}
auto fields(const Goal& r)
{
    return std::tie(r.id, r.name, r.target, r.current, r.deadline, r.description, r.color);
}
auto fields(const EFEntry& r)
{
    return std::tie(r.id, r.monthYear, r.balance, r.contribution, r.note);
}
auto fields(const Account& r)
{
    return std::tie(r.id, r.name, r.balance, r.note, r.startDate, r.stopDate, r.interestRate, r.comments,
                    r.nominee);
}
auto fields(const TransferRule& r)
{
    return std::tie(r.id, r.fromAccountId, r.toAccountId, r.amount, r.dayOfMonth, r.note);
}
auto fields(const QPair<QString, double>& r)
{
    return std::tie(r.first, r.second);
}

// The index of the first record that differs, the size when one list is a
// prefix of the other, or -1 when the lists are the same.
template <typename Record> qsizetype firstDifference(const QList<Record>& a, const QList<Record>& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (!sameFields(fields(a[i]), fields(b[i])))
            return i;
    }
    return a.size() == b.size() ? -1 : n;
}

template <typename Record> qsizetype firstDifference(const EntryList<Record>& a, const EntryList<Record>& b)
{
    return firstDifference(a.toList(), b.toList());
}

std::string compareData(const StorageData& first, const StorageData& second)
{
    std::string problems;
    const auto check = [&problems](const char* what, qsizetype index) {
        if (index >= 0)
            problems += std::string(what) + " differ from record " + std::to_string(index) + "; ";
    };
    check("net worth items", firstDifference(first.nwItems, second.nwItems));
    check("income items", firstDifference(first.incItems, second.incItems));
    check("expense items", firstDifference(first.expItems, second.expItems));
    check("goals", firstDifference(first.goals, second.goals));
    check("emergency-fund entries", firstDifference(first.efEntries, second.efEntries));
    check("planned shares", firstDifference(first.plannedPct, second.plannedPct));
    check("accounts", firstDifference(first.accounts, second.accounts));
    check("transfer rules", firstDifference(first.transferRules, second.transferRules));
    if (first.efTargetMonths != second.efTargetMonths || !(first.tweaks == second.tweaks))
        problems += "settings differ; ";
    if (!(first.extras == second.extras))
        problems += "the kept columns or cells differ; ";
    return problems;
}

Files inputFiles(QByteArrayView input)
{
    Files files;
    if (input.isEmpty())
        return files;
    const int pick = (static_cast<unsigned char>(input[0]) + 2) % 10; // '0' gives 0
    const QByteArrayView rest = input.sliced(1);
    if (pick < int(kDataFileBaseNames.size())) {
        files.insert(QByteArray(kDataFileBaseNames[size_t(pick)]), rest.toByteArray());
        return files;
    }
    const qsizetype split = rest.indexOf('\0');
    const QByteArrayView goals = split < 0 ? rest : rest.first(split);
    const QByteArrayView networth = split < 0 ? QByteArrayView() : rest.sliced(split + 1);
    files.insert(QByteArrayLiteral("goals"), goals.toByteArray());
    files.insert(QByteArrayLiteral("networth"), networth.toByteArray());
    return files;
}

} // namespace

std::string roundTripProblem(QByteArrayView input)
{
    const StorageData first = decode(inputFiles(input));
    const Files firstFiles = encode(first);
    const StorageData second = decode(firstFiles);
    std::string problems = compareData(first, second);
    const Files secondFiles = encode(second);
    for (const char* baseName : kDataFileBaseNames) {
        if (firstFiles.value(baseName) != secondFiles.value(baseName))
            problems += std::string("the ") + baseName + " file changed on the second save; ";
    }
    return problems;
}

} // namespace aurelo::fuzz
