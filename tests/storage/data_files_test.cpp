/*
 * Tests the reading and writing of the program's set of CSV data files, held as one byte array per
 * base name. encode turns a StorageData into that set, and decode, or decodeReporting, which also
 * fills a LoadReport, turns it back; all of this goes through in-memory QHash maps rather than
 * disk. The cases pin down round trips, line ends, text encodings, column order and older header
 * layouts. They also cover how missing or unreadable cells take defaults yet are written back as
 * they stood, how repeated ids are renumbered, and which notices a load reports. The one test that
 * touches the clock sets it before decoding and resets it right after.
 */
#include "clock.h"
#include "data_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

using Files = QHash<QString, QByteArray>;

// Feeds decodeDataFiles a lookup that answers each base name it asks for from the map, converting
// the name from Latin-1 to match the QString keys.
StorageData decode(const Files& files)
{
    return decodeDataFiles([&](const char* baseName) -> std::optional<QByteArray> {
        const auto found = files.constFind(QString::fromLatin1(baseName));
        // A name absent from the map yields nullopt, which the decoder treats as a missing file
        // whose data takes its defaults (see MissingFilesGiveDefaults).
        if (found == files.cend())
            return std::nullopt;
        return *found;
    });
}

// Builds the full set, one entry per name in kDataFileBaseNames, so even empty data yields every
// file with at least its header.
Files encode(const StorageData& data)
{
    Files files;
    for (const char* baseName : kDataFileBaseNames)
        files.insert(QString::fromLatin1(baseName), encodeDataFile(data, baseName));
    return files;
}

// Today's networth header; expectations append rows to it so whole files can be compared.
constexpr const char* kNetWorthHeader = "id,type,category,description,amount,monthYear,isEmergencyFund,goal";

TEST(DataFiles, RoundTripKeepsEveryField)
{
    // awkwardData supplies values that are hard to write as CSV; equality of the decoded set with
    // the original shows that no field is lost on the way.
    const StorageData data = test::awkwardData();
    EXPECT_EQ(decode(encode(data)), data);
}

// The file with every record end (a line feed outside quotes) replaced by `lineEnd`.
QByteArray withLineEnds(const QByteArray& file, const QByteArray& lineEnd)
{
    QByteArray result;
    // Tracks whether the scan is inside a quoted cell. A doubled quote flips the state twice, so
    // in "a ""b""" the state returns to inside after each pair, and a line feed within the cell is
    // left alone.
    bool quoted = false;
    for (const char c : file) {
        if (c == '"')
            quoted = !quoted;
        // Only a line feed outside quotes is a record end; one inside a quoted cell is text and
        // must stay a line feed for the comparison to hold.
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
    // Covers CR LF, a lone CR and CR CR LF; each variant of every file must decode to the same
    // data as the LF-only files.
    for (const QByteArray lineEnd : {"\r\n", "\r", "\r\r\n"}) {
        Files other;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            other.insert(it.key(), withLineEnds(it.value(), lineEnd));
        // The line end goes into the failure message, so a failure names the variant that broke.
        EXPECT_EQ(decode(other), decode(files)) << lineEnd.toStdString();
    }
}

TEST(DataFiles, CarriageReturnsInTextsSurviveASaveAndALoad)
{
    StorageData data;
    NetWorthItem item;
    item.id = 1;
    // Carriage returns inside cells, alone or before line feeds, must come back unchanged, so a CR
    // within a cell must be neither read as a line end nor dropped.
    item.description = QStringLiteral("line1\r\nline2");
    item.goal = QStringLiteral("a\rb");
    data.nwItems.append(item);
    ExpenseItem expense;
    expense.id = 2;
    expense.description = QStringLiteral("\r");
    // The category puts the CR CR LF sequence of the previous test inside a text.
    expense.category = QStringLiteral("x\r\r\ny");
    data.expItems.append(expense);
    const StorageData back = decode(encode(data));
    EXPECT_EQ(back.nwItems, data.nwItems);
    EXPECT_EQ(back.expItems, data.expItems);
}

TEST(DataFiles, EmptyDataSetFiles)
{
    // Empty data still writes every file. Each table file is its header alone, with no trailing
    // line feed, while settings always carries its three rows with default values.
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
    // The header-only files must read back as exactly the empty data set.
    EXPECT_EQ(decode(files), emptyStorageData);
}

TEST(DataFiles, RowsAreWrittenInColumnOrder)
{
    StorageData data;
    // Shows the cell formats: the whole amount 120000 is written 120000.0, true becomes 1, and a
    // description containing a comma is quoted.
    data.nwItems = {{1714000000000, u"Asset"_s, u"Mutual Fund"_s, u"Index fund, direct"_s, 120000,
                     u"2024-05"_s, true, u"Retirement"_s}};
    data.accounts = {
        {7, u"Wallet"_s, std::nullopt, u"n"_s, std::nullopt, std::nullopt, 7.25, std::nullopt, std::nullopt}};
    data.transferRules = {{9, 7, 8, 1500, 5, std::nullopt}};
    // The colour 0xFF546E7A is written as its unsigned decimal, 4283723386.
    data.goals = {{3, u"Car"_s, 800000, 0, u"2027-01"_s, std::nullopt, 0xFF546E7A}};
    // 1e21 and -1e-7 are written in exponent form (1e+21, -1e-7), and the quotes inside the note
    // are doubled within a quoted cell.
    data.efEntries = {{4, u"2024-05"_s, 1e21, -1e-7, u"a \"b\""_s}};
    data.plannedPct = {{u"Gold"_s, 12.5}};
    const Files files = encode(data);
    EXPECT_EQ(files[u"networth"_s], QByteArray(kNetWorthHeader) +
                                        "\n1714000000000,Asset,Mutual Fund,\"Index fund, direct\",120000.0,"
                                        "2024-05,1,Retirement");
    // split('\n').last() picks the single data row after the header.
    EXPECT_EQ(files[u"accounts"_s].split('\n').last(), "7,Wallet,,n,,,7.25,,");
    EXPECT_EQ(files[u"transfer_rules"_s].split('\n').last(), "9,7,8,1500.0,5,");
    EXPECT_EQ(files[u"goals"_s].split('\n').last(), "3,Car,800000.0,0.0,2027-01,,4283723386");
    EXPECT_EQ(files[u"ef"_s].split('\n').last(), "4,2024-05,1e+21,-1e-7,\"a \"\"b\"\"\"");
    EXPECT_EQ(files[u"planned"_s].split('\n').last(), "Gold,12.5");
}

TEST(DataFiles, ExtremeButReadableAmountsSurvive)
{
    StorageData data;
    // Negative zero, the smallest subnormal 5e-324 and ±1e15 must come back bit for bit. All four
    // rows share id 1 on purpose.
    for (const double value : {-0.0, 5e-324, 1e15, -1e15})
        data.expItems.append({1, u"Essential"_s, u"c"_s, u"d"_s, value, u"2024-01"_s});
    const StorageData back = decode(encode(data));
    ASSERT_EQ(back.expItems.size(), 4);
    // Equality cannot tell -0.0 from 0.0, so the sign bit is checked directly.
    EXPECT_TRUE(std::signbit(back.expItems[0].amount));
    EXPECT_EQ(back.expItems[1].amount, 5e-324);
    EXPECT_EQ(back.expItems[2].amount, 1e15);
    EXPECT_EQ(back.expItems[3].amount, -1e15);
    // The repeated id was made unique, the first entry keeping it.
    EXPECT_EQ(back.expItems[0].id, 1);
}

TEST(DataFiles, MissingFilesGiveDefaults)
{
    // An empty map makes the lookup return nullopt for every name.
    EXPECT_EQ(decode({}), emptyStorageData);
}

TEST(DataFiles, SettingsRules)
{
    // Each case gives one settings file alone, with the expected currency, accent and
    // emergency-fund target. The cases show the rules: a currency row that exists sets the
    // currency even to empty, and the last row for a key wins. The target must be a whole number,
    // and a quoted cell is unquoted before parsing. A colour may be hexadecimal, and -1 keeps its
    // low 32 bits. Blank lines, unknown keys and rows with an empty key are skipped.
    const struct {
        const char* name;
        QByteArray file;
        QString currency;
        // The decimal 4280391411 in the second case equals 0xFF2196F3.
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
        // Only the settings file is supplied, so every other file is missing.
        const StorageData data = decode({{u"settings"_s, c.file}});
        EXPECT_EQ(data.tweaks.currency, c.currency) << c.name;
        EXPECT_EQ(data.tweaks.accentColor, c.accent) << c.name;
        EXPECT_EQ(data.efTargetMonths, c.efTarget) << c.name;
    }
}

TEST(DataFiles, PlannedKeepsFirstPositionAndLaterValue)
{
    // Stocks appears twice: its entry stays in the first position but takes the later value 55.
    // Cash has no pct cell and Bonds an unreadable one, so both read as 0, while the quoted 10.5
    // is parsed.
    const StorageData data =
        decode({{u"planned"_s, "category,pct\nStocks,40\nGold,\"10.5\"\nStocks,55\nCash\nBonds,lots"}});
    const PlannedPct expected = {{u"Stocks"_s, 55}, {u"Gold"_s, 10.5}, {u"Cash"_s, 0}, {u"Bonds"_s, 0}};
    EXPECT_EQ(data.plannedPct, expected);
}

TEST(DataFiles, BadCellsTakeDefaultsAndKeepTheRow)
{
    // Each file holds rows with unreadable, missing or short cells; every row must still load,
    // with the bad cell taking its default.
    const Files files = {
        {u"expense"_s, "id,type,category,description,amount,monthYear\n"
                       "1,Essential,Food,Lunch,lots,2024-01\n"
                       "2,Essential\n"
                       "abc,Essential,Food,x,5,2024-01"},
        {u"accounts"_s, "id,name,balance,note,startDate,stopDate,interestRate,comments,nominee\n"
                        "5,Wallet,,  ,,,abc,,\n"
                        "6,Bank,\"1200.5\", note ,2020-01-01,,\"3\",c,n"},
        {u"transfer_rules"_s, "id,fromAccountId,toAccountId,amount,dayOfMonth,note\n"
                              "12.0,5,6,100,99999999999,\n"
                              "13,x,6,abc,-1e30,hi"},
        {u"ef"_s, "id,monthYear,balance,contribution,note\n7,2024-02,NaN,,  "},
    };
    const StorageData data = decode(files);

    // The first expense row reads 'lots' as 0. The two-cell row fills the rest with empty texts
    // and 0, and the row with id 'abc' is given a new id.
    ASSERT_EQ(data.expItems.size(), 3);
    EXPECT_EQ(data.expItems[0].amount, 0.0);
    EXPECT_EQ(data.expItems[1], (ExpenseItem{2, u"Essential"_s, QString(), QString(), 0, QString()}));
    // An id that is no number gets a new one.
    EXPECT_NE(data.expItems[2].id, 0);
    EXPECT_EQ(data.expItems[2].amount, 5.0);

    ASSERT_EQ(data.accounts.size(), 2);
    // For account 5, the note of two spaces is trimmed to nothing and so is unset, and the
    // interest 'abc' is unset rather than 0.
    EXPECT_EQ(data.accounts[0], (Account{5, u"Wallet"_s, std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    // For account 6, the quoted balance and rate are parsed and ' note ' is trimmed.
    EXPECT_EQ(data.accounts[1],
              (Account{6, u"Bank"_s, 1200.5, u"note"_s, u"2020-01-01"_s, std::nullopt, 3.0, u"c"_s, u"n"_s}));

    ASSERT_EQ(data.transferRules.size(), 2);
    EXPECT_EQ(data.transferRules[0].id, 12); // a whole number written as a double
    // The out-of-range day 99999999999 reads as 0, as does -1e30 in the next row.
    EXPECT_EQ(data.transferRules[0].dayOfMonth, 0);
    EXPECT_EQ(data.transferRules[0].note, std::nullopt);
    EXPECT_EQ(data.transferRules[1].fromAccountId, 0);
    EXPECT_EQ(data.transferRules[1].amount, 0.0);
    EXPECT_EQ(data.transferRules[1].dayOfMonth, 0);

    ASSERT_EQ(data.efEntries.size(), 1);
    // NaN is not taken as a balance, the empty contribution reads as 0, and the note of two spaces
    // becomes unset.
    EXPECT_EQ(data.efEntries[0].balance, 0.0);
    EXPECT_EQ(data.efEntries[0].contribution, 0.0);
    EXPECT_EQ(data.efEntries[0].note, std::nullopt);

    // Every cell that could not be read is written back as it stood.
    const Files saved = encode(data);
    // The unread 'lots' is written back in place of the 0 it was read as.
    EXPECT_TRUE(saved[u"expense"_s].contains(",lots,2024-01")) << saved[u"expense"_s].toStdString();
    // The note that was trimmed to nothing is written empty, while the unreadable rate 'abc' is
    // kept.
    EXPECT_TRUE(saved[u"accounts"_s].contains("5,Wallet,,,,,abc,,")) << saved[u"accounts"_s].toStdString();
    // The id read from 12.0 is written as 12, while 99999999999 comes back exactly as typed.
    EXPECT_TRUE(saved[u"transfer_rules"_s].contains("12,5,6,100.0,99999999999,"));
    EXPECT_TRUE(saved[u"transfer_rules"_s].contains(",x,6,abc,-1e30,hi"));
    // The empty contribution was missing rather than unreadable, so it is written as 0.0, while
    // NaN is kept.
    EXPECT_TRUE(saved[u"ef"_s].contains("2024-02,NaN,0.0,")) << saved[u"ef"_s].toStdString();
}

TEST(DataFiles, OlderLayoutsAreReadFromTheirHeader)
{
    // By name: the four cells older versions wrote before the flag are kept as the file's own columns.
    StorageData data =
        decode({{u"networth"_s, "id,type,category,description,amount,monthYear,a,b,c,d,isEmergencyFund,goal\n"
                                "1,Asset,Cash,d,100,2024-01,0,x,y,z,1, Home \n"
                                "2,Asset,Cash,d,100,2024-01,1,x,y,z,0,\n"
                                "3,Asset,Cash,d,100,2024-01,1,Car"}});
    ASSERT_EQ(data.nwItems.size(), 3);
    // Row 1 has the flag 1, and its goal ' Home ' is trimmed.
    EXPECT_TRUE(data.nwItems[0].isEmergencyFund);
    EXPECT_EQ(data.nwItems[0].goal, u"Home"_s);
    // Row 2 has the flag 0, and its empty goal cell gives no goal.
    EXPECT_FALSE(data.nwItems[1].isEmergencyFund);
    EXPECT_EQ(data.nwItems[1].goal, std::nullopt);
    // A short row under the header has empty cells where it ends.
    EXPECT_FALSE(data.nwItems[2].isEmergencyFund);
    EXPECT_EQ(data.nwItems[2].goal, std::nullopt);
    // The extra column names are kept in file order so they can be written back.
    EXPECT_EQ(data.extras[u"networth"_s].columns, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));

    // A header that names none of today's columns is read by position, in
    // the older layout when it is as wide as that one was.
    data = decode({{u"networth"_s, "A,B,C,D,E,F,G,H,I,J,K,L\n1,Asset,Cash,d,100,2024-01,0,x,y,z,1,Home"},
                   {u"goals"_s, "a,b,c,d,e,f,g,h\n1,Trip,ignored,5000,100,2025-12,notes,4283723386"}});
    // With twelve cells and no known names, the flag is taken from the eleventh cell and the goal
    // from the twelfth.
    ASSERT_EQ(data.nwItems.size(), 1);
    EXPECT_TRUE(data.nwItems[0].isEmergencyFund);
    EXPECT_EQ(data.nwItems[0].goal, u"Home"_s);
    ASSERT_EQ(data.goals.size(), 1);
    // The eight-cell goals row has an extra third cell. The others map to today's fields, and
    // 4283723386 is 0xFF546E7A.
    EXPECT_EQ(data.goals[0], (Goal{1, u"Trip"_s, 5000, 100, u"2025-12"_s, u"notes"_s, 0xFF546E7A}));
    // The skipped cell is kept under the header name the file gave that position, c.
    EXPECT_EQ(data.extras[u"goals"_s].columns, QStringList{u"c"_s});
}

TEST(DataFiles, GoalsRowWithOneMoreCellIsReadByTodaysHeader)
{
    // A person's note after the colour: the row is not taken for the older layout.
    const StorageData data = decode({{u"goals"_s, "id,name,target,current,deadline,description,colorValue\n"
                                                  "1,House,1000,250,2030-01,deposit,4283723386,note"}});
    ASSERT_EQ(data.goals.size(), 1);
    // The eighth cell does not shift any field, because the row is read by today's seven-column
    // header.
    EXPECT_EQ(data.goals[0], (Goal{1, u"House"_s, 1000, 250, u"2030-01"_s, u"deposit"_s, 0xFF546E7A}));
    // The extra cell is written back under an empty eighth header cell.
    EXPECT_EQ(encode(data)[u"goals"_s], "id,name,target,current,deadline,description,colorValue,\n"
                                        "1,House,1000.0,250.0,2030-01,deposit,4283723386,note");
}

TEST(DataFiles, GoalIdHeaderLinksByGoalId)
{
    // The goals repeat id 7, pad one name and leave one name blank. The networth file links by
    // goalId, so each link is looked up among the goals by id and replaced by that goal's name.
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
    // The repeated goal id was made unique: links by it go to the first goal that had it.
    EXPECT_EQ(data.nwItems[0].goal, u"First"_s);
    EXPECT_EQ(data.nwItems[1].goal, u"Other"_s);
    // The link is trimmed and a blank name links nothing, as when the link is read by name.
    EXPECT_EQ(data.nwItems[2].goal, u"Padded"_s);
    // Rows 4 to 8 link nothing: a 0, an empty cell, an id no goal has, a name where an id belongs,
    // and goal 6, whose name is blank.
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
    // Under the name header, a quoted 7 is a goal name, not an id.
    EXPECT_EQ(data.nwItems[2].goal, u"7"_s);
}

TEST(DataFiles, DamagedFilesKeepEarlierRows)
{
    // The income file opens a quote it never closes, and the expense file holds a NUL byte and two
    // bytes that are not UTF-8.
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
    // The open quote takes the rest of the file, line feed included, into one description. That
    // row therefore has no amount cell and row 3 is gone, while the row before it still loads.
    EXPECT_EQ(data.incItems[1].description,
              u"never closed,100,2024-01\n3,Active Income,Salary,lost,100,2024-01"_s);
    EXPECT_EQ(data.incItems[1].amount, 0.0);

    ASSERT_EQ(data.expItems.size(), 2);
    // The NUL byte stays inside the text instead of ending it.
    EXPECT_EQ(data.expItems[0].category, QString(u"Fo\0od"_s));
    // Bytes that are no UTF-8 are read as Windows-1252: nothing turns into U+FFFD.
    EXPECT_EQ(data.expItems[0].description, u"a\u00FF\u00FE"_s);
    EXPECT_EQ(data.expItems[0].amount, 5.0);
    // The bad bytes do not stop the next row from loading.
    EXPECT_EQ(data.expItems[1].amount, 6.0);
}

// The bytes of `text` in UTF-16 with its byte-order mark.
QByteArray utf16(const QString& text, bool bigEndian)
{
    // Starts with the byte-order mark for the chosen order.
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // Each UTF-16 code unit becomes two bytes: 'A', 0x0041, gives 00 41 big-endian and 41 00
    // little-endian.
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low);
        out.append(bigEndian ? low : high);
    }
    return out;
}

// Uses the same lookup as decode but also passes the report, which the decoder fills with notices
// and with the names of files it did not read as UTF-8.
StorageData decodeReporting(const Files& files, LoadReport& report)
{
    return decodeDataFiles(
        [&](const char* baseName) -> std::optional<QByteArray> {
            const auto found = files.constFind(QString::fromLatin1(baseName));
            if (found == files.cend())
                return std::nullopt;
            return *found;
        },
        &report);
}

// Files as spreadsheets and other programs leave them: each is read, an
// expense is added and one edited, the set is saved and read again, and the
// person's texts, amounts and own columns are all still there.
TEST(DataFiles, FilesAsPeopleKeepThemSurviveLoadChangeSaveLoad)
{
    // The text mixes accented, currency and typographic characters outside ASCII, so every
    // encoding below differs from plain UTF-8 on the first data row.
    const QString text = u"id,type,category,description,amount,monthYear\n"
                         u"1,Essential,Caf\u00e9,\u00a3 and \u20ac \u2013 \u201cquoted\u201d,12.5,2024-01\n"
                         u"2,Essential,Food,Lunch,7,2024-02"_s;
    const QByteArray utf8 = text.toUtf8();
    // The Windows-1252 copy swaps each non-ASCII character's UTF-8 byte sequence for a single
    // byte; all other bytes are plain ASCII in both forms.
    QByteArray windows1252 = utf8;
    windows1252.replace("\xC3\xA9", "\xE9")
        .replace("\xC2\xA3", "\xA3")
        .replace("\xE2\x82\xAC", "\x80")
        .replace("\xE2\x80\x93", "\x96")
        .replace("\xE2\x80\x9C", "\x93")
        .replace("\xE2\x80\x9D", "\x94");
    // reencoded says whether the file is expected to be read from something other than UTF-8,
    // which the report must list and announce with exactly one notice. A UTF-8 mark alone does not
    // count.
    const struct {
        const char* name;
        QByteArray file;
        bool reencoded;
    } encodings[] = {
        {"UTF-8", utf8, false},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, false},
        {"UTF-16 LE with its mark", utf16(text, false), true},
        {"UTF-16 BE with its mark", utf16(text, true), true},
        {"Windows-1252", windows1252, true},
        {"UTF-16 LE with CR LF", utf16(QString(text).replace(u"\n"_s, u"\r\n"_s), false), true},
    };
    for (const auto& c : encodings) {
        LoadReport report;
        StorageData data = decodeReporting({{u"expense"_s, c.file}}, report);
        ASSERT_EQ(data.expItems.size(), 2) << c.name;
        EXPECT_EQ(data.expItems[0].category, u"Caf\u00e9"_s) << c.name;
        EXPECT_EQ(data.expItems[0].description, u"\u00a3 and \u20ac \u2013 \u201cquoted\u201d"_s) << c.name;
        EXPECT_EQ(data.expItems[0].amount, 12.5) << c.name;
        EXPECT_EQ(report.reencoded.contains(u"expense"_s), c.reencoded) << c.name;
        EXPECT_EQ(report.notices.size(), c.reencoded ? 1 : 0) << c.name;

        // One entry is added and one is edited by id before saving, so the check covers changed
        // and unchanged rows together.
        data.expItems.append({3, u"Essential"_s, u"Fuel"_s, QString(), 40, u"2024-02"_s});
        data.expItems.replaceById({2, u"Essential"_s, u"Food"_s, u"Dinner"_s, 9, u"2024-02"_s});
        const Files saved = encode(data);
        // Whatever the input's encoding, mark or CR LF line ends, the file is saved as UTF-8
        // without a mark, with line feeds, and with amounts carrying a decimal point.
        EXPECT_EQ(saved[u"expense"_s],
                  QString(u"id,type,category,description,amount,monthYear\n"
                          u"1,Essential,Caf\u00e9,\u00a3 and \u20ac \u2013 \u201cquoted\u201d,12.5,2024-01\n"
                          u"2,Essential,Food,Dinner,9.0,2024-02\n3,Essential,Fuel,,40.0,2024-02"_s)
                      .toUtf8())
            << c.name;
        LoadReport again;
        EXPECT_EQ(decodeReporting(saved, again), data) << c.name;
        // The saved file is UTF-8, so it loads without notices.
        EXPECT_TRUE(again.notices.isEmpty()) << c.name;
    }

    // Each goals layout is paired with the file the save must produce after a third goal is added.
    const struct {
        const char* name;
        QByteArray file;
        QByteArray saved; // after a new goal was added
    } layouts[] = {
        {"own column at the end",
         "id,name,target,current,deadline,description,colorValue,Receipt\n"
         "1,Car,900,10,,,0,scan-1.pdf\n2,Bike,50,0,,,0,",
         "id,name,target,current,deadline,description,colorValue,Receipt\n"
         "1,Car,900.0,10.0,,,0,scan-1.pdf\n2,Bike,50.0,0.0,,,0,\n3,Trip,70.0,0.0,,,0,"},
        {"reordered, own column in between",
         "Name,Notes,ID,colorvalue,target,current\n"
         "Car,\"fast, red\",1,0,900,10\nBike,,2,0,50,0",
         "id,name,target,current,deadline,description,colorValue,Notes\n"
         "1,Car,900.0,10.0,,,0,\"fast, red\"\n2,Bike,50.0,0.0,,,0,\n3,Trip,70.0,0.0,,,0,"},
        {"one more cell than today's header",
         "id,name,target,current,deadline,description,colorValue\n"
         "1,Car,900,10,,,0,kept\n2,Bike,50,0,,,0",
         "id,name,target,current,deadline,description,colorValue,\n"
         "1,Car,900.0,10.0,,,0,kept\n2,Bike,50.0,0.0,,,0,\n3,Trip,70.0,0.0,,,0,"},
    };
    for (const auto& c : layouts) {
        // The second layout shows headers matched regardless of case and order, and missing
        // columns read as unset. On saving, today's columns come first and the file's own column
        // Notes follows them, with the new goal's own cell left empty.
        StorageData data = decode({{u"goals"_s, c.file}});
        ASSERT_EQ(data.goals.size(), 2) << c.name;
        EXPECT_EQ(data.goals[0], (Goal{1, u"Car"_s, 900, 10, std::nullopt, std::nullopt, 0})) << c.name;
        data.goals.append({3, u"Trip"_s, 70, 0, std::nullopt, std::nullopt, 0});
        const Files saved = encode(data);
        EXPECT_EQ(saved[u"goals"_s], c.saved) << c.name;
        EXPECT_EQ(decode(saved), data) << c.name;
    }
}

TEST(DataFiles, SettingsRowsAndColumnsAureloDoesNotUseAreKept)
{
    // The settings here carry an extra Comment column, an unknown key, a row with an empty key and
    // an unreadable colour.
    StorageData data = decode({{u"settings"_s, "key,value,Comment\ncurrency,USD,since 2020\ntheme,dark,\n"
                                               ",orphan,x\naccentColorValue,teal,mine"}});
    EXPECT_EQ(data.tweaks.currency, u"USD"_s);
    // teal cannot be read, so the accent keeps its default.
    EXPECT_EQ(data.tweaks.accentColor, kDefaultAccentColor);
    data.efTargetMonths = 4;
    // Known keys come first in a fixed order: currency, accentColorValue, efTargetMonths. teal is
    // written back as it stood, and the new efTargetMonths row gets an empty Comment cell. The
    // other rows follow in the order they were read.
    EXPECT_EQ(encode(data)[u"settings"_s], "key,value,Comment\ncurrency,USD,since 2020\n"
                                           "accentColorValue,teal,mine\nefTargetMonths,4,\n"
                                           "theme,dark,\n,orphan,x");
    // Once the person picks a colour, the colour is written.
    data.tweaks.accentColor = 0xFF112233;
    // 4279312947 is the decimal of 0xFF112233, and the row keeps its own Comment cell.
    EXPECT_TRUE(encode(data)[u"settings"_s].contains("accentColorValue,4279312947,mine"));
}

// Rows of keys this version has no field for (the plan's assumptions, a
// later version's settings, a value that is no number) survive a change and a
// save in their order, cells and all.
TEST(DataFiles, SettingsRowsOfOtherKeysSurviveAChangeAndASave)
{
    StorageData read = decode({{u"settings"_s, "key,value\ncurrency,EUR\nplanReturnPct,6.5\n"
                                               "forecastHorizon,40\nplanInflationPct,lots\n"
                                               "efTargetMonths,6"}});
    read.efTargetMonths = 9;
    // accentColorValue was absent, so its default row is written among the known keys, ahead of
    // the three other keys; 'lots' stays as typed.
    EXPECT_EQ(encode(read)[u"settings"_s], "key,value\ncurrency,EUR\naccentColorValue,4283723386\n"
                                           "efTargetMonths,9\nplanReturnPct,6.5\nforecastHorizon,40\n"
                                           "planInflationPct,lots");
}

// Three entries with one id (rows copied in a spreadsheet), one of them in February.
TEST(DataFiles, RepeatedIdsAreMadeUniqueAndChangesReachOneEntry)
{
    // Fixes the clock for the decode only and then restores it, so anything the decoder takes from
    // the current time is the same on every run.
    clock::setNowForTesting([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); });
    const Files files = {
        {u"expense"_s, "id,type,category,description,amount,monthYear\n"
                       "7,Essential,Food,a,10,2024-01\n"
                       "7,Essential,Food,b,20,2024-01\n"
                       "7,Essential,Food,c,30,2024-02\n"
                       ",Essential,Food,typed in a spreadsheet,40,2024-02"},
        {u"accounts"_s, "id,name,balance,note,startDate,stopDate,interestRate,comments,nominee\n"
                        "5,First,,,,,,,\n5,Second,,,,,,,"},
        {u"transfer_rules"_s, "id,fromAccountId,toAccountId,amount,dayOfMonth,note\n9,5,5,1,1,"},
    };
    LoadReport report;
    StorageData data = decodeReporting(files, report);
    clock::resetForTesting();
    ASSERT_EQ(data.expItems.size(), 4);
    QSet<qint64> ids;
    for (const ExpenseItem& item : data.expItems)
        ids.insert(item.id);
    // All four ids differ after the load, including the one that was empty.
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ(data.expItems[0].id, 7); // the first keeps its id, and rows keep their order
    EXPECT_EQ(data.expItems[1].description, u"b"_s);
    EXPECT_EQ(data.expItems[2].monthYear, u"2024-02"_s);
    EXPECT_EQ(data.expItems[3].description, u"typed in a spreadsheet"_s);
    EXPECT_EQ(data.accounts[0].id, 5);
    EXPECT_NE(data.accounts[1].id, 5);
    EXPECT_EQ(data.transferRules[0].fromAccountId, 5); // still the first account
    // Rows are counted with the header as row 1, so the three renumbered expense rows are 3 to 5.
    // The transfer rule has no repeated id and adds no notice.
    EXPECT_EQ(report.notices,
              (QStringList{
                  u"3 rows in Expenses had a missing, unreadable or repeated id (rows 3, 4, 5); they "
                  u"have new ids"_s,
                  u"1 row in Accounts had a missing, unreadable or repeated id (row 3); it has a new id"_s}));

    // Editing the second entry leaves the other two as they were; deleting it deletes one.
    const ExpenseItem second = data.expItems[1];
    // Each change works on its own copy of the loaded list.
    EntryList<ExpenseItem> edited = data.expItems;
    ASSERT_TRUE(edited.replaceById({second.id, u"Essential"_s, u"Food"_s, u"b"_s, 25, u"2024-01"_s}));
    EXPECT_EQ(edited[0].amount, 10);
    EXPECT_EQ(edited[1].amount, 25);
    EXPECT_EQ(edited[2].amount, 30);
    EXPECT_EQ(edited[2].monthYear, u"2024-02"_s);
    EntryList<ExpenseItem> removed = data.expItems;
    ASSERT_TRUE(removed.removeById(second.id));
    // Only one of the three entries that shared id 7 is removed.
    EXPECT_EQ(removed.size(), 3);

    // The new ids are written, so the next load finds them unique.
    LoadReport again;
    // The decode of the saved set equals the loaded data, new ids included.
    EXPECT_EQ(decodeReporting(encode(data), again), data);
    EXPECT_TRUE(again.notices.isEmpty()) << again.notices.join(u'|').toStdString();
}

TEST(DataFiles, CellsThatCannotBeReadAreReportedKeptAndNeverSummed)
{
    // A 1 followed by 308 zeros is 1e308, which fits a double. Even so, it is reported unreadable
    // like 2e15, whereas 1e15 is read in ExtremeButReadableAmountsSurvive.
    const QByteArray longNumber = "1" + QByteArray(308, '0');
    const QByteArray file = "id,type,category,description,amount,monthYear\n"
                            "1,Essential,Food,a,\"1,234.56\",2024-01\n"
                            "2,Essential,Food,b,12abc,2024-01\n"
                            "3,Essential,Food,c,1e999,2024-01\n"
                            "4,Essential,Food,d,NaN,2024-01\n"
                            "5,Essential,Food,e," +
                            longNumber +
                            ",2024-01\n"
                            "6,Essential,Food,f,5,2024-13\n"
                            "7,Essential,Food,g,2e15,2024-01\n"
                            "8,Essential,Food,h,3,2024-01";
    LoadReport report;
    StorageData data = decodeReporting({{u"expense"_s, file}}, report);
    ASSERT_EQ(data.expItems.size(), 8);
    // Only row 9, with amount 3, counts for 2024-01. The six unreadable amounts of that month are
    // left out, and row 7 is in 2024-13.
    EXPECT_EQ(monthTotal(data.expItems, u"2024-01"_s), 3.0);
    EXPECT_EQ(data.expItems[5].monthYear, u"2024-13"_s);
    // The seven cells are the five amounts of rows 2 to 6, the month 2024-13 of row 7 and the 2e15
    // of row 8. The single notice lists the first three and ends with an ellipsis.
    ASSERT_EQ(report.notices.size(), 1);
    EXPECT_EQ(report.notices[0],
              u"7 cells in Expenses could not be read (row 2, amount: \"1,234.56\"; row 3, "
              u"amount: \"12abc\"; row 4, amount: \"1e999\"; \u2026)"_s);

    // Written back as they stood; an amount the person sets is written instead.
    ASSERT_TRUE(data.expItems.replaceById({2, u"Essential"_s, u"Food"_s, u"b"_s, 12, u"2024-01"_s}));
    const QByteArray saved = encode(data)[u"expense"_s];
    // Only row 3, whose amount was set to 12, changes; the readable 5 and 3 gain .0 as usual.
    const QByteArray expected = "id,type,category,description,amount,monthYear\n"
                                "1,Essential,Food,a,\"1,234.56\",2024-01\n"
                                "2,Essential,Food,b,12.0,2024-01\n"
                                "3,Essential,Food,c,1e999,2024-01\n"
                                "4,Essential,Food,d,NaN,2024-01\n"
                                "5,Essential,Food,e," +
                                longNumber +
                                ",2024-01\n"
                                "6,Essential,Food,f,5.0,2024-13\n"
                                "7,Essential,Food,g,2e15,2024-01\n"
                                "8,Essential,Food,h,3.0,2024-01";
    EXPECT_EQ(saved, expected);

    // One cell is named as such; a long text is quoted in part.
    LoadReport one;
    // A 100-character unreadable cell is quoted by its first 40 characters plus an ellipsis, and a
    // single cell takes the singular wording.
    decodeReporting({{u"planned"_s, "category,pct\nGold," + QByteArray(100, 'x')}}, one);
    EXPECT_EQ(one.notices, QStringList{u"1 cell in Planned allocation could not be read (row 2, pct: \""_s +
                                       QString(40, u'x') + u"\u2026\")"_s});
}

} // namespace
} // namespace aurelo
