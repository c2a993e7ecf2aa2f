#include "date_pick.h"

#include <gtest/gtest.h>

using namespace aurelo;

namespace {

constexpr auto kMonth = DatePrecision::Month;
constexpr auto kDay = DatePrecision::Day;

TEST(DatePick, ReadsAndShowsStoredTexts)
{
    struct Case {
        const char* text;
        DatePrecision precision;
        QDate date; // invalid: does not read
        const char* shown;
    };
    const Case cases[] = {
        {"2026-04", kMonth, QDate(2026, 4, 1), "Apr 2026"},
        {" 2027-3 ", kMonth, QDate(2027, 3, 1), " 2027-3 "},
        {"2026-04-17", kDay, QDate(2026, 4, 17), "17 Apr 2026"},
        {"2024-2-29", kDay, QDate(2024, 2, 29), "2024-2-29"},
        {"2024-02-29", kDay, QDate(2024, 2, 29), "29 Feb 2024"},
        {"2026-04-17", kMonth, {}, "2026-04-17"},
        {"2026-04", kDay, {}, "2026-04"},
        {"2025-02-29", kDay, {}, "2025-02-29"}, // not a day
        {"2026-13", kMonth, {}, "2026-13"},
        {"17/04/2026", kDay, {}, "17/04/2026"},
        {"", kDay, {}, ""},
        {"soon", kMonth, {}, "soon"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(parsePickedDate(text, c.precision).value_or(QDate()), c.date) << c.text;
        EXPECT_EQ(pickedDateDisplay(text, c.precision), QString::fromUtf8(c.shown)) << c.text;
    }
    EXPECT_EQ(pickedDateText(QDate(812, 7, 4), kMonth), QStringLiteral("0812-07"));
    EXPECT_EQ(pickedDateText(QDate(2026, 1, 5), kDay), QStringLiteral("2026-01-05"));
}

TEST(DatePick, MonthsFromARangeStepByYearAndStayInside)
{
    DatePick pick;
    pick.setTodayForTesting(QDate(2026, 4, 15));
    pick.setFirst(QStringLiteral("2000-01"));
    pick.setLast(QStringLiteral("2076-01"));
    pick.begin();
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-04")) << "no value: today's month";
    EXPECT_EQ(pick.title(), QStringLiteral("2026"));

    struct Case {
        const char* value;
        const char* start;
    };
    const Case starts[] = {
        {"2027-03", "2027-03"}, {"2027-13", "2026-04"}, {"1990-05", "2000-01"}, {"2200-01", "2076-01"}};
    for (const Case& c : starts) {
        pick.setValue(QString::fromUtf8(c.value));
        pick.begin();
        EXPECT_EQ(pick.pickedText(), QString::fromUtf8(c.start)) << c.value;
    }

    EXPECT_FALSE(pick.allowsMonth(1999, 12));
    EXPECT_TRUE(pick.allowsMonth(2000, 1));
    EXPECT_TRUE(pick.allowsMonth(2076, 1));
    EXPECT_FALSE(pick.allowsMonth(2076, 2));
    EXPECT_FALSE(pick.canStepForward()) << "on the last year";
    pick.step(-100);
    EXPECT_EQ(pick.shownYear(), 2000) << "kept at the first year";
    EXPECT_FALSE(pick.canStepBack());
    EXPECT_TRUE(pick.canStepForward());

    pick.setValue(QStringLiteral("2026-12"));
    pick.begin();
    pick.move(1);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2027-01")) << "across a year; the page follows";
    EXPECT_EQ(pick.shownYear(), 2027);
    pick.move(-4);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-09"));
    pick.pick(1999, 5, 1);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-09")) << "a month not offered is not taken";
    pick.pick(2030, 6, 17);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2030-06")) << "the day is dropped";
}

TEST(DatePick, OfferedMonthsWithGapsAreReachedByTheKeys)
{
    DatePick pick;
    pick.setTodayForTesting(QDate(2026, 4, 15));
    pick.setMonths({QStringLiteral("2026-05"), QStringLiteral("2026-04"), QStringLiteral("2026-03"),
                    QStringLiteral("2024-11")});
    pick.begin();
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-04"));
    pick.move(-1);
    pick.move(-1);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2024-11")) << "over the gap to the next offered month";
    EXPECT_EQ(pick.shownYear(), 2024);
    pick.move(-1);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2024-11")) << "the oldest stays";
    EXPECT_FALSE(pick.allowsMonth(2025, 6));
    EXPECT_TRUE(pick.allowsMonth(2026, 5)) << "a month ahead, such as Copy Month's next month";

    pick.setValue(QStringLiteral("2025-03"));
    pick.begin();
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2024-11"))
        << "a value not offered starts on the nearest month";
    pick.setValue(QStringLiteral("2025-12"));
    pick.begin();
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-03"));
}

TEST(DatePick, DaysOfARangeStepByMonthAndMoveByKey)
{
    DatePick pick;
    pick.setDays(true);
    pick.setTodayForTesting(QDate(2026, 4, 15));
    pick.setFirst(QStringLiteral("2000-01-01"));
    pick.setLast(QStringLiteral("2076-01-01"));
    EXPECT_FALSE(pick.allows(1999, 12, 31));
    EXPECT_TRUE(pick.allows(2000, 1, 1));
    EXPECT_TRUE(pick.allows(2076, 1, 1));
    EXPECT_FALSE(pick.allows(2076, 1, 2));
    EXPECT_FALSE(pick.allows(2027, 2, 30)) << "not a day";
    EXPECT_EQ(DatePick::dayName(2026, 12, 16), QStringLiteral("Wednesday 16 December 2026"));
    EXPECT_EQ(DatePick::dayName(2027, 2, 30), QString()) << "not a day";
    EXPECT_EQ(DatePick::monthName(2026, 12), QStringLiteral("December 2026"));

    struct Case {
        const char* value;
        int days;
        QDate to;
    };
    const Case moves[] = {
        {"2026-02-28", 1, QDate(2026, 3, 1)},  {"2027-01-03", -7, QDate(2026, 12, 27)},
        {"2000-01-03", -7, QDate(2000, 1, 1)}, {"2075-12-30", 7, QDate(2076, 1, 1)},
        {"2027-02-30", 0, QDate(2026, 4, 15)}, // no such day: today
    };
    for (const Case& c : moves) {
        pick.setValue(QString::fromUtf8(c.value));
        pick.begin();
        pick.move(c.days);
        EXPECT_EQ(QDate(pick.pickedYear(), pick.pickedMonth(), pick.pickedDay()), c.to) << c.value;
        EXPECT_EQ(QDate(pick.shownYear(), pick.shownMonth(), 1), QDate(c.to.year(), c.to.month(), 1))
            << "the page follows the picked day";
    }

    pick.setValue(QStringLiteral("2026-12-16"));
    pick.begin();
    EXPECT_EQ(pick.title(), QStringLiteral("December 2026"));
    pick.step(1);
    EXPECT_EQ(pick.title(), QStringLiteral("January 2027"));
    pick.step(-12);
    EXPECT_EQ(pick.title(), QStringLiteral("January 2026"));
    pick.step(-10000);
    EXPECT_EQ(pick.title(), QStringLiteral("January 2000")) << "kept at the first month";
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-12-16")) << "paging leaves the picked day";
    pick.pick(2000, 1, 5);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2000-01-05"));
}

TEST(DatePick, DaysWithoutARangeRunFrom1900ToFiftyYearsAhead)
{
    DatePick pick;
    pick.setDays(true);
    pick.setTodayForTesting(QDate(2026, 4, 15));
    EXPECT_EQ(pick.firstDate(), QDate(1900, 1, 1));
    EXPECT_EQ(pick.lastDate(), QDate(2076, 12, 31));
    pick.setLast(QStringLiteral("2026-04"));
    EXPECT_EQ(pick.lastDate(), QDate(2026, 4, 30)) << "a month as the end offers its every day";
}

TEST(DatePick, CalendarWeeksStartOnMondayWithTheFirstInTheFirstWeek)
{
    struct Case {
        QDate month; // its 1st falls on each weekday in turn
        int before;  // days of the month before shown in the first week, weeks from Monday
        int beforeFromSunday;
    };
    const Case cases[] = {
        {QDate(2026, 6, 1), 0, 1},  {QDate(2026, 12, 1), 1, 2}, {QDate(2026, 4, 1), 2, 3},
        {QDate(2026, 1, 1), 3, 4},  {QDate(2026, 5, 1), 4, 5},  {QDate(2026, 8, 1), 5, 6},
        {QDate(2026, 11, 1), 6, 0},
    };
    for (const Case& c : cases) {
        const std::string name = c.month.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(calendarStart(c.month), c.month.addDays(-c.before)) << name;
        EXPECT_EQ(calendarStart(c.month.addDays(20)), c.month.addDays(-c.before)) << name << ": any day";
        EXPECT_EQ(calendarStart(c.month, Qt::Sunday), c.month.addDays(-c.beforeFromSunday)) << name;
        EXPECT_EQ(calendarStart(c.month).dayOfWeek(), Qt::Monday) << name;

        DatePick pick;
        pick.setDays(true);
        pick.setValue(c.month.addDays(9).toString(Qt::ISODate));
        pick.begin();
        const QVariantList cells = pick.dayCells();
        ASSERT_EQ(cells.size(), kCalendarWeeks * 7) << name;
        const auto cell = [&](int i) { return cells.at(i).toMap(); };
        EXPECT_EQ(cell(c.before).value(QStringLiteral("day")).toInt(), 1) << name;
        EXPECT_TRUE(cell(c.before).value(QStringLiteral("inMonth")).toBool()) << name;
        if (c.before > 0) {
            EXPECT_FALSE(cell(c.before - 1).value(QStringLiteral("inMonth")).toBool()) << name;
        }
        const int last = c.before + c.month.daysInMonth() - 1;
        EXPECT_LT(last, kCalendarWeeks * 7) << name << ": the month's last day is shown";
        EXPECT_EQ(cell(last).value(QStringLiteral("day")).toInt(), c.month.daysInMonth()) << name;
        EXPECT_TRUE(cell(c.before + 9).value(QStringLiteral("chosen")).toBool()) << name;
        EXPECT_EQ(pick.chosenCell(), c.before + 9) << name;
        pick.pickCell(c.before);
        EXPECT_EQ(pick.pickedText(), c.month.toString(Qt::ISODate))
            << name << ": the first cell of the month";
        if (c.before > 0) {
            pick.pickCell(c.before - 1);
            EXPECT_EQ(pick.pickedText(), c.month.toString(Qt::ISODate))
                << name << ": a day before it is not offered";
        }
        EXPECT_EQ(cell(c.before + 9).value(QStringLiteral("name")).toString(),
                  DatePick::dayName(c.month.year(), c.month.month(), 10))
            << name;
    }
    EXPECT_EQ(DatePick::weekDayLetters(),
              QStringList({QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"), QStringLiteral("T"),
                           QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("S")}));
}

TEST(DatePick, CalendarCellsOfferOnlyTheRangesDays)
{
    DatePick pick;
    pick.setDays(true);
    pick.setFirst(QStringLiteral("2026-06-10"));
    pick.setLast(QStringLiteral("2026-06-20"));
    pick.setValue(QStringLiteral("2026-06-15"));
    pick.begin();
    for (const QVariant& value : pick.dayCells()) {
        const QVariantMap cell = value.toMap();
        const int day = cell.value(QStringLiteral("day")).toInt();
        const bool inMonth = cell.value(QStringLiteral("inMonth")).toBool();
        EXPECT_EQ(cell.value(QStringLiteral("allowed")).toBool(), inMonth && day >= 10 && day <= 20) << day;
    }
    pick.pickCell(6); // 7 June 2026, before the range
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-06-15"));
    pick.pickCell(15); // 16 June
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-06-16"));
    pick.step(1);
    EXPECT_EQ(pick.chosenCell(), 15) << "kept in range, the page stays on June";

    pick.setDays(false);
    EXPECT_TRUE(pick.dayCells().isEmpty()) << "months have no calendar";
    pick.setFirst(QStringLiteral("2026-03"));
    pick.setLast(QStringLiteral("2027-02"));
    pick.setValue(QStringLiteral("2026-06"));
    pick.begin();
    const QVariantList months = pick.monthCells();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(pick.chosenCell(), 5);
    for (int i = 0; i < 12; ++i) {
        const QVariantMap cell = months.at(i).toMap();
        EXPECT_EQ(cell.value(QStringLiteral("allowed")).toBool(), i >= 2) << i;
        EXPECT_EQ(cell.value(QStringLiteral("chosen")).toBool(), i == 5) << i;
    }
    EXPECT_EQ(months.at(2).toMap().value(QStringLiteral("shortName")).toString(), QStringLiteral("Mar"));
    pick.pickCell(1);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2026-06")) << "February 2026 is before the range";
    pick.step(1);
    EXPECT_EQ(pick.chosenCell(), -1) << "the picked month is not on 2027's page";
    pick.pickCell(1);
    EXPECT_EQ(pick.pickedText(), QStringLiteral("2027-02"));
}

} // namespace
