#include "date_pick.h"

#include "app_constants.h"
#include "clock.h"
#include "formatters.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <cstdlib>

namespace aurelo {
namespace {

QLocale namesLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QDate monthOf(const QDate& date)
{
    return QDate(date.year(), date.month(), 1);
}

// Either kind of stored text, for the range's ends.
std::optional<QDate> anyPickedDate(const QString& text)
{
    if (auto day = parsePickedDate(text, DatePrecision::Day))
        return day;
    return parsePickedDate(text, DatePrecision::Month);
}

int monthsBetween(const QDate& a, const QDate& b)
{
    return (b.year() - a.year()) * 12 + b.month() - a.month();
}

} // namespace

std::optional<QDate> parsePickedDate(const QString& text, DatePrecision precision)
{
    static const QRegularExpression month(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
    static const QRegularExpression day(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const auto match = (precision == DatePrecision::Day ? day : month).match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int dayOfMonth = precision == DatePrecision::Day ? match.captured(3).toInt() : 1;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), dayOfMonth);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString pickedDateText(const QDate& date, DatePrecision precision)
{
    if (!date.isValid())
        return {};
    return date.toString(precision == DatePrecision::Day ? QStringLiteral("yyyy-MM-dd")
                                                         : QStringLiteral("yyyy-MM"));
}

QString pickedDateDisplay(const QString& text, DatePrecision precision)
{
    const auto date = parsePickedDate(text, precision);
    if (!date || pickedDateText(*date, precision) != text)
        return text;
    const QString month = monthShortWithYear(monthKey(*date));
    return precision == DatePrecision::Day ? QString::number(date->day()) + QLatin1Char(' ') + month : month;
}

QDate calendarStart(const QDate& dayOfMonth, Qt::DayOfWeek weekStart)
{
    if (!dayOfMonth.isValid())
        return {};
    const QDate first = monthOf(dayOfMonth);
    return first.addDays(-((first.dayOfWeek() - weekStart + 7) % 7));
}

void DatePick::setDays(bool days)
{
    const auto precision = days ? DatePrecision::Day : DatePrecision::Month;
    if (m_precision == precision)
        return;
    m_precision = precision;
    Q_EMIT changed();
}

void DatePick::setMonths(const QStringList& months)
{
    if (m_months == months)
        return;
    m_months = months;
    Q_EMIT changed();
}

void DatePick::setFirst(const QString& first)
{
    if (m_first == first)
        return;
    m_first = first;
    Q_EMIT changed();
}

void DatePick::setLast(const QString& last)
{
    if (m_last == last)
        return;
    m_last = last;
    Q_EMIT changed();
}

void DatePick::setValue(const QString& value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT changed();
}

QDate DatePick::today() const
{
    return m_today.isValid() ? m_today : clock::now().date();
}

QDate DatePick::firstDate() const
{
    if (!days() && !m_months.isEmpty()) {
        QDate lowest;
        for (const QString& month : m_months) {
            const QDate start = monthStart(month);
            if (start.isValid() && (!lowest.isValid() || start < lowest))
                lowest = start;
        }
        if (lowest.isValid())
            return lowest;
    }
    const QDate first = anyPickedDate(m_first).value_or(QDate(1900, 1, 1));
    return days() ? first : monthOf(first);
}

QDate DatePick::lastDate() const
{
    if (!days() && !m_months.isEmpty()) {
        QDate highest;
        for (const QString& month : m_months) {
            const QDate start = monthStart(month);
            if (start.isValid() && start > highest)
                highest = start;
        }
        if (highest.isValid())
            return highest;
    }
    QDate last = QDate(today().year() + 50, 12, 31);
    if (const auto day = parsePickedDate(m_last, DatePrecision::Day))
        last = *day;
    else if (const auto month = parsePickedDate(m_last, DatePrecision::Month))
        last = month->addMonths(1).addDays(-1); // a month's end offers its every day
    return days() ? last : monthOf(last);
}

bool DatePick::offered(const QDate& date) const
{
    if (!date.isValid() || date < firstDate() || date > lastDate())
        return false;
    if (days())
        return true;
    if (m_months.isEmpty())
        return date.day() == 1;
    return m_months.contains(monthKey(date));
}

QDate DatePick::nearestOffered(const QDate& date) const
{
    const QDate clamped = std::clamp(date, firstDate(), lastDate());
    if (days())
        return clamped;
    const QDate month = monthOf(clamped);
    if (m_months.isEmpty() || offered(month))
        return month;
    QDate nearest;
    for (const QString& key : m_months) {
        const QDate start = monthStart(key);
        if (start.isValid() && (!nearest.isValid() || std::abs(monthsBetween(month, start)) <
                                                          std::abs(monthsBetween(month, nearest))))
            nearest = start;
    }
    return nearest.isValid() ? nearest : month;
}

void DatePick::show(const QDate& picked)
{
    m_picked = picked;
    m_shown = days() ? monthOf(picked) : QDate(picked.year(), 1, 1);
    Q_EMIT changed();
}

void DatePick::begin()
{
    show(nearestOffered(parsePickedDate(m_value, m_precision).value_or(today())));
}

QString DatePick::title() const
{
    if (!m_shown.isValid())
        return {};
    return days() ? monthLabel(monthKey(m_shown)) : QString::number(m_shown.year());
}

bool DatePick::canStepBack() const
{
    if (!m_shown.isValid())
        return false;
    const QDate first = firstDate();
    return days() ? m_shown > monthOf(first) : m_shown.year() > first.year();
}

bool DatePick::canStepForward() const
{
    if (!m_shown.isValid())
        return false;
    const QDate last = lastDate();
    return days() ? m_shown < monthOf(last) : m_shown.year() < last.year();
}

void DatePick::step(int pages)
{
    if (!m_shown.isValid())
        begin();
    const QDate first = firstDate();
    const QDate last = lastDate();
    if (days())
        m_shown = std::clamp(m_shown.addMonths(pages), monthOf(first), monthOf(last));
    else
        m_shown = QDate(std::clamp(m_shown.year() + pages, first.year(), last.year()), 1, 1);
    Q_EMIT changed();
}

void DatePick::move(int cells)
{
    if (!m_picked.isValid())
        begin();
    const QDate moved = days() ? m_picked.addDays(cells) : m_picked.addMonths(cells);
    QDate target = nearestOffered(moved);
    // Among offered months with gaps, a step still goes somewhere when there is a month that way.
    if (!days() && target == m_picked && cells != 0 && !m_months.isEmpty()) {
        for (const QString& key : m_months) {
            const QDate start = monthStart(key);
            if (!start.isValid() || (cells > 0 ? start <= m_picked : start >= m_picked))
                continue;
            if (target == m_picked || (cells > 0 ? start < target : start > target))
                target = start;
        }
    }
    show(target);
}

void DatePick::pick(int year, int month, int day)
{
    const QDate date(year, month, days() ? day : 1);
    if (!offered(date))
        return;
    m_picked = date;
    Q_EMIT changed();
}

bool DatePick::allows(int year, int month, int day) const
{
    return offered(QDate(year, month, day));
}

bool DatePick::allowsMonth(int year, int month) const
{
    const QDate start(year, month, 1);
    if (days())
        return start.isValid() && start <= lastDate() && start.addMonths(1) > firstDate();
    return offered(start);
}

bool DatePick::pickedAllowed() const
{
    return offered(m_picked);
}

QString DatePick::pickedText() const
{
    return pickedAllowed() ? pickedDateText(m_picked, m_precision) : QString();
}

QVariantList DatePick::dayCells() const
{
    QVariantList cells;
    if (!days() || !m_shown.isValid())
        return cells;
    const QDate start = calendarStart(m_shown);
    cells.reserve(kCalendarWeeks * 7);
    for (int i = 0; i < kCalendarWeeks * 7; ++i) {
        const QDate date = start.addDays(i);
        const bool inMonth = date.month() == m_shown.month();
        cells.append(QVariantMap{
            {QStringLiteral("year"), date.year()},
            {QStringLiteral("month"), date.month()},
            {QStringLiteral("day"), date.day()},
            {QStringLiteral("inMonth"), inMonth},
            {QStringLiteral("allowed"), inMonth && offered(date)},
            {QStringLiteral("chosen"), inMonth && date == m_picked},
            {QStringLiteral("name"), dayName(date.year(), date.month(), date.day())},
        });
    }
    return cells;
}

QVariantList DatePick::monthCells() const
{
    QVariantList cells;
    if (days() || !m_shown.isValid())
        return cells;
    cells.reserve(12);
    for (int month = 1; month <= 12; ++month) {
        cells.append(QVariantMap{
            {QStringLiteral("month"), month},
            {QStringLiteral("allowed"), allowsMonth(m_shown.year(), month)},
            {QStringLiteral("chosen"), m_picked.year() == m_shown.year() && m_picked.month() == month},
            {QStringLiteral("name"), monthName(m_shown.year(), month)},
            {QStringLiteral("shortName"), monthShortName(month)},
        });
    }
    return cells;
}

int DatePick::chosenCell() const
{
    if (!m_shown.isValid() || !m_picked.isValid())
        return -1;
    if (days()) {
        if (monthOf(m_picked) != m_shown)
            return -1;
        return static_cast<int>(calendarStart(m_shown).daysTo(m_picked));
    }
    return m_picked.year() == m_shown.year() ? m_picked.month() - 1 : -1;
}

void DatePick::pickCell(int index)
{
    if (!m_shown.isValid())
        return;
    if (days()) {
        if (index < 0 || index >= kCalendarWeeks * 7)
            return;
        const QDate date = calendarStart(m_shown).addDays(index);
        if (date.month() == m_shown.month())
            pick(date.year(), date.month(), date.day());
    } else if (index >= 0 && index < 12) {
        pick(m_shown.year(), index + 1, 1);
    }
}

QStringList DatePick::weekDayLetters()
{
    QStringList letters;
    for (int i = 0; i < 7; ++i) {
        const int day = (kWeekStart - 1 + i) % 7 + 1;
        letters.append(namesLocale().dayName(day, QLocale::NarrowFormat));
    }
    return letters;
}

QString DatePick::dayName(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? namesLocale().toString(date, QStringLiteral("dddd d MMMM yyyy")) : QString();
}

QString DatePick::monthName(int year, int month)
{
    const QDate date(year, month, 1);
    return date.isValid() ? monthLabel(monthKey(date)) : QString();
}

QString DatePick::monthShortName(int month)
{
    return month >= 1 && month <= 12 ? monthShort(monthKey(QDate(2000, month, 1))) : QString();
}

} // namespace aurelo
