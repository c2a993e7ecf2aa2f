#include "data_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QHash>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

using Files = QHash<QString, QByteArray>;

StorageData decode(const Files& files)
{
    return decodeDataFiles([&](const char* baseName) -> std::optional<QByteArray> {
        const auto found = files.constFind(QString::fromLatin1(baseName));
        if (found == files.cend())
            return std::nullopt;
        return *found;
    });
}

Files encode(const StorageData& data)
{
    Files files;
    for (const char* baseName : kDataFileBaseNames)
        files.insert(QString::fromLatin1(baseName), encodeDataFile(data, baseName));
    return files;
}

constexpr const char* kNetWorthHeader = "id,type,category,description,amount,monthYear,isEmergencyFund,goal";

TEST(DataFiles, RoundTripKeepsEveryField)
{
    const StorageData data = test::awkwardData();
    EXPECT_EQ(decode(encode(data)), data);
}

// The file with every record end (a line feed outside quotes) replaced by `lineEnd`.
QByteArray withLineEnds(const QByteArray& file, const QByteArray& lineEnd)
{
    QByteArray result;
    bool quoted = false;
    for (const char c : file) {
        if (c == '"')
            quoted = !quoted;
        if (c == '\n' && !quoted)
            result.append(lineEnd);
        else
            result.append(c);
    }
    return result;
}

TEST(DataFiles, EveryKindOfLineEndReadsTheSame)
{
    const Files files = encode(test::awkwardData());
    for (const QByteArray lineEnd : {"\r\n", "\r", "\r\r\n"}) {
        Files other;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            other.insert(it.key(), withLineEnds(it.value(), lineEnd));
        EXPECT_EQ(decode(other), decode(files)) << lineEnd.toStdString();
    }
}

TEST(DataFiles, CarriageReturnsInTextsSurviveASaveAndALoad)
{
    StorageData data;
    NetWorthItem item;
    item.id = 1;
    item.description = QStringLiteral("line1\r\nline2");
    item.goal = QStringLiteral("a\rb");
    data.nwItems.append(item);
    ExpenseItem expense;
    expense.id = 2;
    expense.description = QStringLiteral("\r");
    expense.category = QStringLiteral("x\r\r\ny");
    data.expItems.append(expense);
    const StorageData back = decode(encode(data));
    EXPECT_EQ(back.nwItems, data.nwItems);
    EXPECT_EQ(back.expItems, data.expItems);
}

TEST(DataFiles, EmptyDataSetFiles)
{
    const Files files = encode(emptyStorageData);
    EXPECT_EQ(files[u"settings"_s], "key,value\ncurrency,INR\naccentColorValue,4283723386\nefTargetMonths,6");
    EXPECT_EQ(files[u"networth"_s], kNetWorthHeader);
    EXPECT_EQ(files[u"income"_s], "id,type,category,description,amount,monthYear");
    EXPECT_EQ(files[u"expense"_s], "id,type,category,description,amount,monthYear");
    EXPECT_EQ(files[u"goals"_s], "id,name,target,current,deadline,description,colorValue");
    EXPECT_EQ(files[u"ef"_s], "id,monthYear,balance,contribution,note");
    EXPECT_EQ(files[u"planned"_s], "category,pct");
    EXPECT_EQ(files[u"accounts"_s], "id,name,balance,note,startDate,stopDate,interestRate,comments,nominee");
    EXPECT_EQ(files[u"transfer_rules"_s], "id,fromAccountId,toAccountId,amount,dayOfMonth,note");
    EXPECT_EQ(decode(files), emptyStorageData);
}

TEST(DataFiles, RowsAreWrittenInColumnOrder)
{
    StorageData data;
    data.nwItems = {{1714000000000, u"Asset"_s, u"Mutual Fund"_s, u"Index fund, direct"_s, 120000,
                     u"2024-05"_s, true, u"Retirement"_s}};
    data.accounts = {
        {7, u"Wallet"_s, std::nullopt, u"n"_s, std::nullopt, std::nullopt, 7.25, std::nullopt, std::nullopt}};
    data.transferRules = {{9, 7, 8, 1500, 5, std::nullopt}};
    data.goals = {{3, u"Car"_s, 800000, 0, u"2027-01"_s, std::nullopt, 0xFF546E7A}};
    data.efEntries = {{4, u"2024-05"_s, 1e21, -1e-7, u"a \"b\""_s}};
    data.plannedPct = {{u"Gold"_s, 12.5}};
    const Files files = encode(data);
    EXPECT_EQ(files[u"networth"_s], QByteArray(kNetWorthHeader) +
                                        "\n1714000000000,Asset,Mutual Fund,\"Index fund, direct\",120000.0,"
                                        "2024-05,1,Retirement");
    EXPECT_EQ(files[u"accounts"_s].split('\n').last(), "7,Wallet,,n,,,7.25,,");
    EXPECT_EQ(files[u"transfer_rules"_s].split('\n').last(), "9,7,8,1500.0,5,");
    EXPECT_EQ(files[u"goals"_s].split('\n').last(), "3,Car,800000.0,0.0,2027-01,,4283723386");
    EXPECT_EQ(files[u"ef"_s].split('\n').last(), "4,2024-05,1e+21,-1e-7,\"a \"\"b\"\"\"");
    EXPECT_EQ(files[u"planned"_s].split('\n').last(), "Gold,12.5");
}

TEST(DataFiles, SpecialAmountsSurvive)
{
    StorageData data;
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), -0.0, 5e-324};
    for (const double value : values)
        data.expItems.append({1, u"Essential"_s, u"c"_s, u"d"_s, value, u"2024-01"_s});
    const StorageData back = decode(encode(data));
    ASSERT_EQ(back.expItems.size(), 5);
    EXPECT_TRUE(std::isnan(back.expItems[0].amount));
    EXPECT_EQ(back.expItems[1].amount, std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.expItems[2].amount, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(back.expItems[3].amount));
    EXPECT_EQ(back.expItems[4].amount, 5e-324);
}

TEST(DataFiles, MissingFilesGiveDefaults)
{
    EXPECT_EQ(decode({}), emptyStorageData);
}

TEST(DataFiles, SettingsRules)
{
    const struct {
        const char* name;
        QByteArray file;
        QString currency;
        Argb accent;
        int efTarget;
    } cases[] = {
        {"header only", "key,value", u"INR"_s, kDefaultAccentColor, 6},
        {"all three", "key,value\ncurrency,USD\naccentColorValue,4280391411\nefTargetMonths,12", u"USD"_s,
         0xFF2196F3, 12},
        {"present but empty currency stays empty", "key,value\ncurrency,", QString(), kDefaultAccentColor, 6},
        {"currency row with one cell", "key,value\ncurrency", QString(), kDefaultAccentColor, 6},
        {"later row wins", "key,value\nefTargetMonths,3\ncurrency,EUR\nefTargetMonths,9\ncurrency,GBP",
         u"GBP"_s, kDefaultAccentColor, 9},
        {"target not a whole number", "key,value\nefTargetMonths,4.5", u"INR"_s, kDefaultAccentColor, 6},
        {"target not a number", "key,value\nefTargetMonths,six", u"INR"_s, kDefaultAccentColor, 6},
        {"quoted target", "key,value\nefTargetMonths,\"8\"", u"INR"_s, kDefaultAccentColor, 8},
        {"hexadecimal colour", "key,value\naccentColorValue,0xFF112233", u"INR"_s, 0xFF112233, 6},
        {"negative colour keeps the low 32 bits", "key,value\naccentColorValue,-1", u"INR"_s, 0xFFFFFFFF, 6},
        {"bad colour", "key,value\naccentColorValue,teal", u"INR"_s, kDefaultAccentColor, 6},
        {"unknown keys and blank lines", "key,value\n\ntheme,dark\n,INR\ncurrency,\"\u20ac, euro\"",
         u"\u20ac, euro"_s, kDefaultAccentColor, 6},
    };
    for (const auto& c : cases) {
        const StorageData data = decode({{u"settings"_s, c.file}});
        EXPECT_EQ(data.tweaks.currency, c.currency) << c.name;
        EXPECT_EQ(data.tweaks.accentColor, c.accent) << c.name;
        EXPECT_EQ(data.efTargetMonths, c.efTarget) << c.name;
    }
}

TEST(DataFiles, PlannedKeepsFirstPositionAndLaterValue)
{
    const StorageData data =
        decode({{u"planned"_s, "category,pct\nStocks,40\nGold,\"10.5\"\nStocks,55\nCash\nBonds,lots"}});
    const PlannedPct expected = {{u"Stocks"_s, 55}, {u"Gold"_s, 10.5}, {u"Cash"_s, 0}, {u"Bonds"_s, 0}};
    EXPECT_EQ(data.plannedPct, expected);
}

TEST(DataFiles, BadCellsTakeDefaultsAndKeepTheRow)
{
    const Files files = {
        {u"expense"_s, "id,type,category,description,amount,monthYear\n"
                       "1,Essential,Food,Lunch,lots,2024-01\n"
                       "2,Essential\n"
                       "abc,Essential,Food,x,5,2024-01"},
        {u"accounts"_s, "id,name,balance,note,startDate,stopDate,interestRate,comments,nominee\n"
                        "5,Wallet,,  ,,,abc,,\n"
                        "6,Bank,\"1200.5\", note ,2020-01-01,,\"3\",c,n"},
        {u"transfer_rules"_s, "id,fromAccountId,toAccountId,amount,dayOfMonth,note\n"
                              "12.9,5,6,100,99999999999,\n"
                              "13,x,6,abc,-1e30,hi"},
        {u"ef"_s, "id,monthYear,balance,contribution,note\n7,2024-02,NaN,,  "},
    };
    const StorageData data = decode(files);

    ASSERT_EQ(data.expItems.size(), 3);
    EXPECT_EQ(data.expItems[0].amount, 0.0);
    EXPECT_EQ(data.expItems[1], (ExpenseItem{2, u"Essential"_s, QString(), QString(), 0, QString()}));
    EXPECT_EQ(data.expItems[2].id, 0);

    ASSERT_EQ(data.accounts.size(), 2);
    EXPECT_EQ(data.accounts[0], (Account{5, u"Wallet"_s, std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(data.accounts[1],
              (Account{6, u"Bank"_s, 1200.5, u"note"_s, u"2020-01-01"_s, std::nullopt, 3.0, u"c"_s, u"n"_s}));

    ASSERT_EQ(data.transferRules.size(), 2);
    EXPECT_EQ(data.transferRules[0].id, 12);
    EXPECT_EQ(data.transferRules[0].dayOfMonth, std::numeric_limits<int>::max());
    EXPECT_EQ(data.transferRules[0].note, std::nullopt);
    EXPECT_EQ(data.transferRules[1].fromAccountId, 0);
    EXPECT_EQ(data.transferRules[1].amount, 0.0);
    EXPECT_EQ(data.transferRules[1].dayOfMonth, std::numeric_limits<int>::min());

    ASSERT_EQ(data.efEntries.size(), 1);
    EXPECT_TRUE(std::isnan(data.efEntries[0].balance));
    EXPECT_EQ(data.efEntries[0].contribution, 0.0);
    EXPECT_EQ(data.efEntries[0].note, std::nullopt);
}

TEST(DataFiles, OlderNetWorthLayoutReadsFlagAndGoalFromTheEnd)
{
    const StorageData data =
        decode({{u"networth"_s, "id,type,category,description,amount,monthYear,a,b,c,d,isEmergencyFund,goal\n"
                                "1,Asset,Cash,d,100,2024-01,0,x,y,z,1, Home \n"
                                "2,Asset,Cash,d,100,2024-01,1,x,y,z,0,\n"
                                "3,Asset,Cash,d,100,2024-01,1,Car"}});
    ASSERT_EQ(data.nwItems.size(), 3);
    EXPECT_TRUE(data.nwItems[0].isEmergencyFund);
    EXPECT_EQ(data.nwItems[0].goal, u"Home"_s);
    EXPECT_FALSE(data.nwItems[1].isEmergencyFund);
    EXPECT_EQ(data.nwItems[1].goal, std::nullopt);
    // A row of the current layout in the same file still reads from its own positions.
    EXPECT_TRUE(data.nwItems[2].isEmergencyFund);
    EXPECT_EQ(data.nwItems[2].goal, u"Car"_s);
}

TEST(DataFiles, OlderGoalsLayoutSkipsTheCellAfterTheName)
{
    const StorageData data = decode({{u"goals"_s, "id,name,x,target,current,deadline,description,colorValue\n"
                                                  "1,Trip,ignored,5000,100,2025-12,notes,4283723386\n"
                                                  "2,Car,90000,10,2026-01,,4280391411"}});
    ASSERT_EQ(data.goals.size(), 2);
    EXPECT_EQ(data.goals[0], (Goal{1, u"Trip"_s, 5000, 100, u"2025-12"_s, u"notes"_s, 0xFF546E7A}));
    EXPECT_EQ(data.goals[1], (Goal{2, u"Car"_s, 90000, 10, u"2026-01"_s, std::nullopt, 0xFF2196F3}));
}

TEST(DataFiles, GoalIdHeaderLinksByGoalId)
{
    const Files files = {
        {u"goals"_s, "id,name,target,current,deadline,description,colorValue\n"
                     "7,First,1,0,,,0\n"
                     "9,Other,1,0,,,0\n"
                     "7,Second,1,0,,,0\n"
                     "5, Padded ,1,0,,,0\n"
                     "6,  ,1,0,,,0"},
        {u"networth"_s, "id,type,category,description,amount,monthYear,isEmergencyFund,goalId\n"
                        "1,Asset,c,d,1,2024-01,0,7\n"
                        "2,Asset,c,d,1,2024-01,0,9\n"
                        "3,Asset,c,d,1,2024-01,0,5\n"
                        "4,Asset,c,d,1,2024-01,0,0\n"
                        "5,Asset,c,d,1,2024-01,0,\n"
                        "6,Asset,c,d,1,2024-01,0,42\n"
                        "7,Asset,c,d,1,2024-01,0,Other\n"
                        "8,Asset,c,d,1,2024-01,0,6"},
    };
    const StorageData data = decode(files);
    ASSERT_EQ(data.nwItems.size(), 8);
    EXPECT_EQ(data.nwItems[0].goal, u"Second"_s); // the last goal with that id
    EXPECT_EQ(data.nwItems[1].goal, u"Other"_s);
    // The link is trimmed and a blank name links nothing, as when the link is read by name.
    EXPECT_EQ(data.nwItems[2].goal, u"Padded"_s);
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(data.nwItems[i].goal, std::nullopt) << i;
}

TEST(DataFiles, GoalLinkByNameIsTrimmedAndBlankIsAbsent)
{
    const StorageData data =
        decode({{u"networth"_s, QByteArray(kNetWorthHeader) + "\n1,Asset,c,d,1,2024-01,0,  Trip  \n"
                                                              "2,Asset,c,d,1,2024-01,0,   \n"
                                                              "3,Asset,c,d,1,2024-01,0,\"7\""}});
    ASSERT_EQ(data.nwItems.size(), 3);
    EXPECT_EQ(data.nwItems[0].goal, u"Trip"_s);
    EXPECT_EQ(data.nwItems[1].goal, std::nullopt);
    EXPECT_EQ(data.nwItems[2].goal, u"7"_s);
}

TEST(DataFiles, DamagedFilesKeepEarlierRows)
{
    const Files files = {
        {u"income"_s, "id,type,category,description,amount,monthYear\n"
                      "1,Active Income,Salary,ok,100,2024-01\n"
                      "2,Active Income,Salary,\"never closed,100,2024-01\n"
                      "3,Active Income,Salary,lost,100,2024-01"},
        {u"expense"_s, QByteArray("id,type,category,description,amount,monthYear\n1,Essential,Fo") + '\0' +
                           "od,a\xFF\xFE,5,2024-01\n2,Essential,Food,b,6,2024-01"},
    };
    const StorageData data = decode(files);
    ASSERT_EQ(data.incItems.size(), 2);
    EXPECT_EQ(data.incItems[0].description, u"ok"_s);
    EXPECT_EQ(data.incItems[1].description,
              u"never closed,100,2024-01\n3,Active Income,Salary,lost,100,2024-01"_s);
    EXPECT_EQ(data.incItems[1].amount, 0.0);

    ASSERT_EQ(data.expItems.size(), 2);
    EXPECT_EQ(data.expItems[0].category, QString(u"Fo\0od"_s));
    EXPECT_EQ(data.expItems[0].description, u"a\uFFFD\uFFFD"_s);
    EXPECT_EQ(data.expItems[0].amount, 5.0);
    EXPECT_EQ(data.expItems[1].amount, 6.0);
}

} // namespace
} // namespace aurelo
