// Entry files in any row order (shuffled, or sorted by amount as a spreadsheet
// leaves them): the entries load into month chunks like a month-ordered file,
// answer every month the same, and are written back in the file's own order,
// byte for byte, also after edits.
#include "data_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHash>

#include <algorithm>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

using Files = QHash<QString, QByteArray>;

Files fixtureFiles(const QString& name)
{
    Files files;
    for (const char* baseName : kDataFileBaseNames)
        files.insert(QString::fromLatin1(baseName),
                     test::readFile(dataFilePath(QStringLiteral(AURELO_FIXTURES_DIR "/") + name, baseName,
                                                 u"_20260101_090000"_s)));
    return files;
}

StorageData decode(const Files& files)
{
    return decodeDataFiles([&](const char* baseName) -> std::optional<QByteArray> {
        return files.value(QString::fromLatin1(baseName));
    });
}

// The file the writer gives for these entries in this order, built row by row.
template <typename T>
QByteArray fileOf(EntryList<T> StorageData::*field, const char* baseName, const QList<T>& rows)
{
    QByteArray bytes = encodeDataFile(StorageData(), baseName);
    for (const T& row : rows) {
        StorageData one;
        one.*field = EntryList<T>{row};
        const QByteArray file = encodeDataFile(one, baseName);
        bytes += file.mid(file.indexOf('\n'));
    }
    return bytes;
}

template <typename T> QList<T> ofMonth(const QList<T>& rows, const QString& month)
{
    QList<T> result;
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(result),
                 [&](const T& e) { return e.monthYear == month; });
    return result;
}

// Loads `rows` (every entry of the fixture's file, reordered), checks what the
// pages ask and what is written, then edits and checks the file again.
template <typename T>
void checkOrder(const Files& fixture, EntryList<T> StorageData::*field, const char* baseName, QList<T> rows)
{
    Files files = fixture;
    files[QString::fromLatin1(baseName)] = fileOf(field, baseName, rows);
    StorageData loaded = decode(files);
    EntryList<T>& list = loaded.*field;
    ASSERT_EQ(list.toList(), rows);
    ASSERT_EQ(encodeDataFile(loaded, baseName), files[QString::fromLatin1(baseName)]);

    // The chunks of the same entries in month order.
    QList<T> byMonth = rows;
    std::stable_sort(byMonth.begin(), byMonth.end(),
                     [](const T& a, const T& b) { return a.monthYear < b.monthYear; });
    EXPECT_EQ(list.chunks().size(), EntryList<T>(byMonth).chunks().size());
    QStringList months;
    for (const T& e : rows) {
        if (!months.contains(e.monthYear))
            months.append(e.monthYear);
    }
    for (const QString& month : months)
        ASSERT_EQ(list.ofMonth(month), ofMonth(rows, month)) << month.toStdString();

    // An entry moved to another month keeps its row; a deleted one leaves; an added one comes last.
    T moved = rows[rows.size() / 3];
    moved.monthYear = months.first() == moved.monthYear ? months.last() : months.first();
    moved.amount += 1;
    ASSERT_TRUE(list.replaceById(moved));
    for (T& e : rows) {
        if (e.id == moved.id)
            e = moved;
    }
    const qint64 gone = rows[rows.size() / 2].id;
    ASSERT_TRUE(list.removeById(gone));
    rows.removeIf([gone](const T& e) { return e.id == gone; });
    T added = rows.first();
    added.id = 1;
    list.append(added);
    rows.append(added);
    EXPECT_EQ(encodeDataFile(loaded, baseName), fileOf(field, baseName, rows));
    for (const QString& month : months)
        ASSERT_EQ(list.ofMonth(month), ofMonth(rows, month)) << month.toStdString();
}

template <typename T>
void checkOrders(const Files& fixture, EntryList<T> StorageData::*field, const char* baseName)
{
    const QList<T> rows = (decode(fixture).*field).toList();
    ASSERT_GT(rows.size(), 2);
    QList<T> shuffled = rows;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(25));
    checkOrder(fixture, field, baseName, shuffled);
    QList<T> largestFirst = rows;
    std::stable_sort(largestFirst.begin(), largestFirst.end(),
                     [](const T& a, const T& b) { return a.amount > b.amount; });
    checkOrder(fixture, field, baseName, largestFirst);
}

class RowOrder : public testing::TestWithParam<QString> {};

TEST_P(RowOrder, AnyRowOrderLoadsIntoMonthChunksAndIsWrittenBackAsItWas)
{
    const Files fixture = fixtureFiles(GetParam());
    checkOrders(fixture, &StorageData::nwItems, "networth");
    checkOrders(fixture, &StorageData::incItems, "income");
    checkOrders(fixture, &StorageData::expItems, "expense");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RowOrder, testing::Values(u"demo"_s, u"large"_s),
                         [](const testing::TestParamInfo<QString>& fixture) {
                             return fixture.param.toStdString();
                         });

} // namespace
} // namespace aurelo
