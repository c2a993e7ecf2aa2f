#include "csv_codec.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace aurelo::csv {
namespace {

std::string show(const QString& text)
{
    return text.toStdString();
}

// The records of a file as lists of cell texts.
QList<QStringList> records(const QByteArray& file)
{
    QList<QStringList> rows;
    Reader reader(file);
    while (reader.next()) {
        QStringList cells;
        for (qsizetype i = 0; i < qsizetype(reader.row().size()); ++i)
            cells.append(cellText(reader.row(), i));
        rows.append(cells);
    }
    return rows;
}

TEST(CsvWriter, QuotesOnlyCommasQuotesAndLineBreaks)
{
    const struct {
        QString text;
        QByteArray cell;
    } cases[] = {
        {u"plain"_s, "plain"},
        {QString(), ""},
        {u"a,b"_s, "\"a,b\""},
        {u"say \"hi\""_s, "\"say \"\"hi\"\"\""},
        {u"\""_s, "\"\"\"\""},
        {u"line\nbreak"_s, "\"line\nbreak\""},
        {u"  blanks  "_s, "  blanks  "},
        {u"carriage\rreturn"_s, "\"carriage\rreturn\""},
        {u"line1\r\nline2"_s, "\"line1\r\nline2\""},
        {u"\u20b9 5,00"_s, "\"\xE2\x82\xB9 5,00\""},
        {u"\u062f.\u0625"_s, "\xD8\xAF.\xD8\xA5"},
    };
    for (const auto& c : cases) {
        Writer writer;
        writer.text(c.text);
        EXPECT_EQ(writer.take(), c.cell) << show(c.text);
    }
}

// What a cell must look like: the UTF-8 of the text, quoted when needed.
QByteArray expectedCell(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return utf8;
    return '"' + utf8.replace("\"", "\"\"") + '"';
}

TEST(CsvWriter, EncodesAnyTextAsQtDoes)
{
    const char16_t alphabet[] = {u'a',   u'Z',   u'0',   u' ',   u',',   u'"',   u'\n',
                                 u'\r',  0x00e9, 0x20b9, 0x062f, 0xFFFD, 0xD83D, 0xDE00,
                                 0xDC00, 0xD800, 0x0000, 0x07FF, 0x0800, 0xFFFF};
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = int(random() % 12);
        for (int j = 0; j < length; ++j)
            text.append(QChar(alphabet[random() % std::size(alphabet)]));
        Writer writer;
        writer.text(text);
        ASSERT_EQ(writer.take(), expectedCell(text)) << i;
    }
}

TEST(CsvWriter, JoinsRowsWithoutTrailingLineFeed)
{
    Writer writer;
    writer.header({"id", "note", "amount", "flag", "colour"});
    writer.integer(-42).optText(std::nullopt).number(1500).flag(true).color(0xFF546E7A).endRow();
    writer.integer(7).optText(u"x"_s).optNumber(std::nullopt).flag(false).color(0).endRow();
    EXPECT_EQ(writer.take(), "id,note,amount,flag,colour\n-42,,1500.0,1,4283723386\n7,x,,0,0");
}

TEST(CsvWriter, HeaderAloneHasNoLineFeed)
{
    Writer writer;
    writer.header({"key", "value"});
    EXPECT_EQ(writer.take(), "key,value");
}

TEST(CsvDouble, MatchesTheSharedShortestForm)
{
    const double special[] = {0.0,
                              -0.0,
                              1500.0,
                              -1500.0,
                              0.1,
                              0.1 + 0.2,
                              1e21,
                              1e20,
                              123456789012345678901.0,
                              1e-6,
                              1e-7,
                              1.5e-7,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              9007199254740991.0,
                              9007199254740992.0,
                              9007199254740993.0,
                              4503599627370497.0,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (const double value : special) {
        QByteArray out;
        appendDouble(out, value);
        EXPECT_EQ(QString::fromLatin1(out), shortestDouble(value)) << value;
    }

    std::mt19937_64 random(20240412);
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        if (i % 2 == 0) {
            const quint64 bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } else {
            // Amounts as people type them: whole or with a few decimals.
            value = double(qint64(random() % 2000000000) - 1000000000) / double(1 << (i % 4 * 2));
        }
        QByteArray out;
        appendDouble(out, value);
        ASSERT_EQ(QString::fromLatin1(out), shortestDouble(value)) << value;
    }
}

TEST(CsvReader, SplitsRowsAndCells)
{
    const struct {
        const char* name;
        QByteArray file;
        QList<QStringList> expected;
    } cases[] = {
        {"plain", "h1,h2\na,b\nc,d", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {"trailing line feed adds no row", "h\na,b\n", {{u"a"_s, u"b"_s}}},
        {"windows line ends", "h1,h2\r\na,b\r\nc,d\r\n", {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
        {"empty file", "", {}},
        {"header only", "id,name", {}},
        {"header and line feed", "id,name\n", {}},
        {"white space only", "  \n\t\n  ", {}},
        {"blank lines skipped", "h\n\na\n\n\nb\n\n", {{u"a"_s}, {u"b"_s}}},
        {"empty first cell dropped", "h\n,x\ny,", {{u"y"_s, QString()}}},
        {"blank first cell kept", "h\n ,x", {{u" "_s, u"x"_s}}},
        {"quoted separators", "h\n\"a,b\",\"c\"\"d\",\"l1\nl2\"", {{u"a,b"_s, u"c\"d"_s, u"l1\nl2"_s}}},
        {"quoted line break in windows file kept as typed",
         "h\r\n\"l1\r\nl2\",x\r\n",
         {{u"l1\r\nl2"_s, u"x"_s}}},
        {"quote inside unquoted cell is text", "h\nab\"c,d", {{u"ab\"c"_s, u"d"_s}}},
        {"text after closing quote", "h\n\"ab\"cd,e", {{u"abcd"_s, u"e"_s}}},
        {"empty quoted cell", "h\nx,\"\",y", {{u"x"_s, QString(), u"y"_s}}},
        {"trailing empty cell", "h\na,\n", {{u"a"_s, QString()}}},
        {"lone carriage return ends a record", "h\na\rb,c", {{u"a"_s}, {u"b"_s, u"c"_s}}},
        {"byte-order mark ignored", "\xEF\xBB\xBFh\na", {{u"a"_s}}},
        {"unbalanced quote runs to the end",
         "h\nfirst,1\nx,\"open,\nrest\nmore",
         {{u"first"_s, u"1"_s}, {u"x"_s, u"open,\nrest\nmore"_s}}},
        {"nul byte is text", QByteArray("h\na\0b,c\nd", 9), {{QString(u"a\0b"_s), u"c"_s}, {u"d"_s}}},
        {"invalid utf-8 replaced",
         "h\nok,1\n\xFF\xFEx,2\nlast,3",
         {{u"ok"_s, u"1"_s}, {u"\uFFFD\uFFFDx"_s, u"2"_s}, {u"last"_s, u"3"_s}}},
        {"truncated utf-8 at the end",
         "h\nok,1\n\xE2\x82",
         {{u"ok"_s, u"1"_s}, {QString::fromUtf8("\xE2\x82")}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(records(c.file), c.expected) << c.name;
}

// A file of many megabytes is handed back to the system as it is read: the
// caller's copy stays whole, and quoted cells that span the released parts
// (line feeds, doubled quotes) read as written.
TEST(CsvReader, LargeFileReadsWholeWhileItsReadPartIsReleased)
{
    Writer writer;
    writer.header({"id", "text"});
    QList<QStringList> expected;
    for (int i = 0; i < 200'000; ++i) {
        const QString text =
            i % 7 == 0 ? u"line one\nline \"two\", %1"_s.arg(i) : u"plain, %1 "_s.arg(i).repeated(8);
        writer.integer(i).text(text).endRow();
        expected.append({QString::number(i), text});
    }
    const QByteArray file = writer.take();
    ASSERT_GT(file.size(), 12 * 1024 * 1024);
    const QByteArray before(file.constData(), file.size()); // a copy of its own
    EXPECT_EQ(records(file), expected);
    EXPECT_EQ(file, before) << "the caller's bytes are not the reader's to release";
}

TEST(CsvReader, EveryLineEndEndsARecordAndQuotedOnesStay)
{
    const QList<QStringList> twoRecords = {{u"1"_s, u"a"_s}, {u"2"_s, u"b"_s}};
    const struct {
        QByteArray file;
        QList<QStringList> records;
    } cases[] = {
        {"h,h\n1,a\n2,b", twoRecords},
        {"h,h\r\n1,a\r\n2,b\r\n", twoRecords},
        {"h,h\r1,a\r2,b\r", twoRecords},       // old spreadsheets: CR alone
        {"h,h\r\r\n1,a\r\r\n2,b", twoRecords}, // CR CR LF
        {"h,h\r\n1,a\r\r2,b", twoRecords},     // a blank record between them is dropped
        {"h\n1,\"line1\r\nline2\"\n2,\"cr\ronly\"", {{u"1"_s, u"line1\r\nline2"_s}, {u"2"_s, u"cr\ronly"_s}}},
        {"h\r1,\"a \"\"q\"\"\r b\"\r2,x", {{u"1"_s, u"a \"q\"\r b"_s}, {u"2"_s, u"x"_s}}},
        {"h\r1,a\"b\r2,c", {{u"1"_s, u"a\"b"_s}, {u"2"_s, u"c"_s}}}, // a quote inside a cell opens nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(records(c.file), c.records) << c.file.toStdString();
    EXPECT_EQ(headerCells("goalId\rx"), QStringList{u"goalId"_s});
}

TEST(CsvReader, ByteOrderMarkInsideACellIsAlwaysKept)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    Reader reader(bom + "h,h\n1," + bom + "\n2," + bom + "text\n3,\"" + bom + "\"");
    const QString feff(QChar(0xFEFF));
    const QStringList expected = {feff, feff + u"text"_s, feff};
    for (const QString& text : expected) {
        ASSERT_TRUE(reader.next());
        EXPECT_EQ(cellText(reader.row(), 1), text);
        EXPECT_EQ(cellOptText(reader.row(), 1), text);
        TextPool pool;
        EXPECT_EQ(cellText(reader.row(), 1, &pool), text);
    }
}

TEST(CsvReader, OneLongQuotedCellReservesLittle)
{
    QByteArray file = "h,h\n1,\"";
    file.append(QByteArray(4 * 1024 * 1024, '\n'));
    file.append("\"\n2,b");
    Reader reader(file);
    EXPECT_LT(reader.estimatedRows(), 1000);
    EXPECT_LE(Reader("h\n" + QByteArray(4 * 1024 * 1024, '\n')).estimatedRows(), 2 * 1024 * 1024 + 1);
}

TEST(CsvReader, FindsSeparatorsAtEveryOffset)
{
    for (int first = 0; first <= 20; ++first) {
        for (int second = 0; second <= 20; ++second) {
            const QByteArray a(first + 1, 'a');
            const QByteArray b(second, 'b');
            const QByteArray file = "h\n" + a + "," + b + "\n" + b + "x," + a;
            const QList<QStringList> expected = {{QString::fromLatin1(a), QString::fromLatin1(b)},
                                                 {QString::fromLatin1(b + "x"), QString::fromLatin1(a)}};
            ASSERT_EQ(records(file), expected) << first << " " << second;
        }
    }
}

TEST(CsvReader, MarksQuotedCells)
{
    Reader reader("h\n\"12\",12,\"\"");
    ASSERT_TRUE(reader.next());
    const Row& row = reader.row();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_TRUE(row[0].quoted);
    EXPECT_FALSE(row[1].quoted);
    EXPECT_TRUE(row[2].quoted);
    EXPECT_FALSE(reader.next());
}

TEST(CsvReader, HeaderCellsAreTrimmedAndUntyped)
{
    EXPECT_EQ(headerCells("id,\"goalId\" , 007 \r\n1,2,3"), (QStringList{u"id"_s, u"goalId"_s, u"007"_s}));
    // Only a cell that begins with the quote is a quoted cell.
    EXPECT_EQ(headerCells("id, \"goalId\""), (QStringList{u"id"_s, u"\"goalId\""_s}));
    EXPECT_EQ(headerCells("\"a\nb\",c\nx"), (QStringList{u"a"_s}));
    EXPECT_TRUE(headerCells("").isEmpty());
    EXPECT_TRUE(headerCells("   \nid,goalId").isEmpty());
}

// One cell as it stands in a file, and what each reader makes of it.
struct CellCase {
    const char* cell;
    QString text;
    std::optional<QString> optText;
    double real;
    std::optional<double> optReal;
    qint64 integer;
    std::optional<qint64> optInteger;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool sameDouble(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || sameDouble(*a, *b));
}

TEST(CsvCellReaders, ReadEveryKindOfCell)
{
    const std::optional<double> none;
    const CellCase cases[] = {
        {"12", u"12"_s, u"12"_s, 12, 12.0, 12, 12},
        {"-7", u"-7"_s, u"-7"_s, -7, -7.0, -7, -7},
        {"+5", u"+5"_s, u"+5"_s, 5, 5.0, 5, 5},
        {"12.9", u"12.9"_s, u"12.9"_s, 12.9, 12.9, 12, std::nullopt},
        {"-12.9", u"-12.9"_s, u"-12.9"_s, -12.9, -12.9, -12, std::nullopt},
        {" 7 ", u" 7 "_s, u"7"_s, 7, 7.0, 7, 7},
        {"007", u"007"_s, u"007"_s, 7, 7.0, 7, 7},
        {"0x1F", u"0x1F"_s, u"0x1F"_s, 31, 31.0, 31, 31},
        {"1e3", u"1e3"_s, u"1e3"_s, 1000, 1000.0, 1000, std::nullopt},
        {".5", u".5"_s, u".5"_s, 0.5, 0.5, 0, std::nullopt},
        {"5.", u"5."_s, u"5."_s, 5, 5.0, 5, std::nullopt},
        {"0", u"0"_s, u"0"_s, 0, 0.0, 0, std::nullopt},
        {"-0", u"-0"_s, u"-0"_s, 0, 0.0, 0, std::nullopt},
        {"NaN", u"NaN"_s, u"NaN"_s, kNaN, kNaN, 0, std::nullopt},
        {"Infinity", u"Infinity"_s, u"Infinity"_s, kInf, kInf, 0, std::nullopt},
        {"-Infinity", u"-Infinity"_s, u"-Infinity"_s, -kInf, -kInf, 0, std::nullopt},
        {"nan", u"nan"_s, u"nan"_s, 0, none, 0, std::nullopt},
        {"inf", u"inf"_s, u"inf"_s, 0, none, 0, std::nullopt},
        {"1e300", u"1e300"_s, u"1e300"_s, 1e300, 1e300, kMax, std::nullopt},
        {"-1e300", u"-1e300"_s, u"-1e300"_s, -1e300, -1e300, kMin, std::nullopt},
        {"1e400", u"1e400"_s, u"1e400"_s, kInf, kInf, 0, std::nullopt},
        {"1e-400", u"1e-400"_s, u"1e-400"_s, 0, 0.0, 0, std::nullopt},
        {"99999999999999999999", u"99999999999999999999"_s, u"99999999999999999999"_s, 1e20, 1e20, kMax,
         std::nullopt},
        {"-9223372036854775808", u"-9223372036854775808"_s, u"-9223372036854775808"_s, -9223372036854775808.0,
         -9223372036854775808.0, kMin, kMin},
        {"0x", u"0x"_s, u"0x"_s, 0, none, 0, std::nullopt},
        {"1,5", u"1"_s, u"1"_s, 1, 1.0, 1, 1},
        {"abc", u"abc"_s, u"abc"_s, 0, none, 0, std::nullopt},
        {"12abc", u"12abc"_s, u"12abc"_s, 0, none, 0, std::nullopt},
        {"1 000", u"1 000"_s, u"1 000"_s, 0, none, 0, std::nullopt},
        {"", QString(), std::nullopt, 0, none, 0, std::nullopt},
        {"   ", u"   "_s, std::nullopt, 0, none, 0, std::nullopt},
        {"\"12\"", u"12"_s, u"12"_s, 12, 12.0, 12, 12},
        {"\"12.9\"", u"12.9"_s, u"12.9"_s, 12.9, 12.9, 0, std::nullopt},
        {"\"0x10\"", u"0x10"_s, u"0x10"_s, 0, none, 16, 16},
        {"\" 8 \"", u" 8 "_s, u"8"_s, 8, 8.0, 8, 8},
        {"\"a\"\"b\"", u"a\"b"_s, u"a\"b"_s, 0, none, 0, std::nullopt},
        {"\"\"", QString(), std::nullopt, 0, none, 0, std::nullopt},
        {"\xC2\xA0 42\xC2\xA0", u"\u00a0 42\u00a0"_s, u"42"_s, 42, 42.0, 42, 42},
        {"\xE2\x82\xB9", u"\u20b9"_s, u"\u20b9"_s, 0, none, 0, std::nullopt},
        {"\xFF", u"\uFFFD"_s, u"\uFFFD"_s, 0, none, 0, std::nullopt},
    };
    for (const CellCase& c : cases) {
        Reader reader(QByteArray("first,value\nx,") + c.cell);
        ASSERT_TRUE(reader.next()) << c.cell;
        const Row& row = reader.row();
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(cellText(row, 1), c.text);
        EXPECT_EQ(cellOptText(row, 1), c.optText);
        EXPECT_TRUE(sameDouble(cellDouble(row, 1), c.real)) << cellDouble(row, 1);
        EXPECT_TRUE(sameDouble(cellOptDouble(row, 1), c.optReal));
        EXPECT_EQ(cellInt(row, 1), c.integer);
        EXPECT_EQ(cellOptInt(row, 1), c.optInteger);
    }
}

// Number typing straight from bytes must agree with the shared text parsers.
TEST(CsvCellReaders, TypingAgreesWithTheSharedParsers)
{
    std::mt19937 random(99);
    const auto digits = [&](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text.append(char('0' + random() % 10));
        return text;
    };
    for (int i = 0; i < 100000; ++i) {
        QByteArray text;
        if (random() % 10 == 0)
            text.append(" ");
        if (random() % 3 == 0)
            text.append(random() % 2 ? "-" : "+");
        text.append(digits(int(random() % 21)));
        if (random() % 2) {
            text.append('.');
            text.append(digits(int(random() % 19)));
        }
        if (random() % 8 == 0)
            text.append((random() % 2 ? "e" : "E") + QByteArray(random() % 2 ? "-" : "") +
                        digits(int(random() % 4)));
        if (random() % 10 == 0)
            text.append("\t");

        const QString asText = QString::fromLatin1(text);
        NumberCell expected;
        if (const auto integer = parseInteger(asText)) {
            expected.kind = NumberCell::Kind::Integer;
            expected.integer = *integer;
        } else if (const auto real = parseStoredDouble(asText)) {
            expected.kind = NumberCell::Kind::Double;
            expected.real = *real;
        }
        const NumberCell actual = typeCell(Cell{text.constData(), text.size(), false});
        ASSERT_EQ(int(actual.kind), int(expected.kind)) << text.constData();
        ASSERT_EQ(actual.integer, expected.integer) << text.constData();
        ASSERT_TRUE(std::memcmp(&actual.real, &expected.real, sizeof(double)) == 0)
            << text.constData() << " " << actual.real << " " << expected.real;
    }
}

TEST(CsvCellReaders, MissingCellsTakeDefaults)
{
    Reader reader("h\nonly");
    ASSERT_TRUE(reader.next());
    const Row& row = reader.row();
    EXPECT_EQ(cellText(row, 5), QString());
    EXPECT_EQ(cellOptText(row, 5), std::nullopt);
    EXPECT_EQ(cellDouble(row, 5), 0.0);
    EXPECT_EQ(cellOptDouble(row, 5), std::nullopt);
    EXPECT_EQ(cellInt(row, 5), 0);
    EXPECT_EQ(cellOptInt(row, 5), std::nullopt);
    EXPECT_FALSE(cellIsOne(row, 5));
}

TEST(CsvCellReaders, FlagIsTheNumberOne)
{
    const struct {
        const char* cell;
        bool expected;
    } cases[] = {{"1", true},    {"\"1\"", true}, {" 1 ", true}, {"01", true}, {"0x1", true},
                 {"+1", true},   {"1.0", false},  {"0", false},  {"", false},  {"\"1 \"", false},
                 {"yes", false}, {"true", false}, {"2", false},  {"-1", false}};
    for (const auto& c : cases) {
        Reader reader(QByteArray("h,flag\nx,") + c.cell);
        ASSERT_TRUE(reader.next());
        EXPECT_EQ(cellIsOne(reader.row(), 1), c.expected) << c.cell;
    }
}

TEST(CsvTextPool, SharesEqualTextsAndKeepsDistinctOnesApart)
{
    TextPool pool;
    const QString a = pool.text("Essential");
    const QString b = pool.text("Essential");
    EXPECT_EQ(a, u"Essential"_s);
    EXPECT_EQ(a.constData(), b.constData());
    EXPECT_EQ(pool.text("Non Essential"), u"Non Essential"_s);
    EXPECT_EQ(pool.text(""), QString());
    EXPECT_EQ(pool.interned("Essential"), InternedText(u"Essential"_s));
    EXPECT_EQ(pool.interned(""), InternedText());
    // Far more distinct texts than the pool keeps: each still comes back right.
    for (int i = 0; i < 20000; ++i) {
        const QByteArray key = QByteArray::number(i) + "-\xE2\x82\xB9";
        ASSERT_EQ(pool.text(key), QString::fromUtf8(key));
        ASSERT_EQ(pool.interned(key).text(), QString::fromUtf8(key));
        ASSERT_EQ(pool.interned(key), InternedText(QString::fromUtf8(key)));
    }
    const QByteArray longText(200, 'x');
    EXPECT_EQ(pool.text(longText), QString::fromLatin1(longText));
    EXPECT_EQ(pool.interned(longText), InternedText(QString::fromLatin1(longText)));
}

TEST(CsvTruncate, SaturatesAndZeroesNonFinite)
{
    EXPECT_EQ(truncateToInteger(12.9), 12);
    EXPECT_EQ(truncateToInteger(-12.9), -12);
    EXPECT_EQ(truncateToInteger(9.3e18), kMax);
    EXPECT_EQ(truncateToInteger(-9.3e18), kMin);
    EXPECT_EQ(truncateToInteger(-9223372036854775808.0), kMin);
    EXPECT_EQ(truncateToInteger(kNaN), 0);
    EXPECT_EQ(truncateToInteger(kInf), 0);
    EXPECT_EQ(truncateToInteger(-kInf), 0);
}

TEST(CsvDecodeText, EveryByteStandsForACharacter)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
    } cases[] = {
        {"plain UTF-8", "a,\xC3\xA9,\xF0\x9F\x98\x80", u"a,\u00e9,\U0001F600"_s, TextEncoding::Utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBFid", u"id"_s, TextEncoding::Utf8WithMark},
        {"Windows-1252", "Caf\xE9 \x80\x85\xA3", u"Caf\u00e9 \u20ac\u2026\u00a3"_s,
         TextEncoding::Windows1252},
        {"bytes Windows-1252 leaves undefined", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008d\u008f\u0090\u009d"_s,
         TextEncoding::Windows1252},
        // A row added by a program of the older encoding to a UTF-8 file: both kept.
        {"UTF-8 and Windows-1252 mixed", "\xC3\xA9,\xE9", u"\u00e9,\u00e9"_s, TextEncoding::Windows1252},
        // Forms UTF-8 forbids are no UTF-8: an overlong slash, a surrogate, a cut sequence.
        {"overlong form", "\xC0\xAF", u"\u00c0\u00af"_s, TextEncoding::Windows1252},
        {"encoded surrogate", "\xED\xA0\x80", u"\u00ed\u00a0\u20ac"_s, TextEncoding::Windows1252},
        {"sequence cut by the end", "a\xE2\x82", u"a\u00e2\u201a"_s, TextEncoding::Windows1252},
        {"UTF-8 mark then Windows-1252", "\xEF\xBB\xBF\xE9", u"\u00e9"_s, TextEncoding::Windows1252},
        {"UTF-16 LE", QByteArray("\xFF\xFEi\0d\0,\0\xAC\x20", 10), u"id,\u20ac"_s, TextEncoding::Utf16LE},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0i\0d\xD8\x3D\xDE\x00", 10), u"id\U0001F600"_s,
         TextEncoding::Utf16BE},
        {"UTF-16 with a lone surrogate and an odd byte", QByteArray("\xFF\xFE\x00\xD8x\0y", 7), u"?x"_s,
         TextEncoding::Utf16LE},
        {"empty", "", QString(), TextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = decodeText(c.bytes);
        EXPECT_EQ(QString::fromUtf8(decoded.utf8), c.text) << c.name;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
        EXPECT_FALSE(QString::fromUtf8(decoded.utf8).contains(QChar(0xFFFD))) << c.name;
        // What is decoded is valid UTF-8: decoding it again changes nothing.
        EXPECT_EQ(decodeText(decoded.utf8).utf8, decoded.utf8) << c.name;
    }
}

} // namespace
} // namespace aurelo::csv
