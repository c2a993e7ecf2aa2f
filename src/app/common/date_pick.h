// The one date and month picker of every form: what a field holds and shows,
// which days or months it offers, and how its popup steps and picks. A month
// is stored as "yyyy-MM", a day as "yyyy-MM-dd"; the view only draws.
#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace aurelo {

enum class DatePrecision { Month, Day };

// The date a stored text names: "yyyy-MM" (its first day) for a month,
// "yyyy-MM-dd" for a day (a one-digit month or day reads too), spaces around
// allowed; nullopt for anything else.
std::optional<QDate> parsePickedDate(const QString& text, DatePrecision precision);
// The stored text of `date`: "2026-04" or "2026-04-17".
QString pickedDateText(const QDate& date, DatePrecision precision);
// The day the app's weeks start on.
inline constexpr Qt::DayOfWeek kWeekStart = Qt::Monday;
// The first day a month's calendar shows: the month's 1st when it falls on
// `weekStart`, else the `weekStart` before it, so the first week always holds
// the 1st and no week of the calendar is empty of the month.
QDate calendarStart(const QDate& dayOfMonth, Qt::DayOfWeek weekStart = kWeekStart);
// The weeks a calendar shows, always six, so it keeps its size from month to month.
inline constexpr int kCalendarWeeks = 6;

// What a field shows: "Apr 2026" or "17 Apr 2026"; any text but the stored
// form ("2027-3", " 2027-03") comes back unchanged, so an oddity stays visible.
QString pickedDateDisplay(const QString& text, DatePrecision precision);

class DatePick : public QObject {
    Q_OBJECT
    // Days to pick (a calendar), else months (a year of months).
    Q_PROPERTY(bool days READ days WRITE setDays NOTIFY changed FINAL)
    // The months offered ("yyyy-MM", any order); empty offers every month
    // from `first` to `last`. Days are always offered by range.
    Q_PROPERTY(QStringList months READ months WRITE setMonths NOTIFY changed FINAL)
    // The range, as "yyyy-MM" or "yyyy-MM-dd"; empty: 1 January 1900 and 31
    // December fifty years after this one.
    Q_PROPERTY(QString first READ first WRITE setFirst NOTIFY changed FINAL)
    Q_PROPERTY(QString last READ last WRITE setLast NOTIFY changed FINAL)
    // The field's stored text, which the picker starts on.
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY changed FINAL)
    Q_PROPERTY(QString display READ display NOTIFY changed FINAL)
    // The page the popup shows: a month of days, or a year of months.
    Q_PROPERTY(int shownYear READ shownYear NOTIFY changed FINAL)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(bool canStepBack READ canStepBack NOTIFY changed FINAL)
    Q_PROPERTY(bool canStepForward READ canStepForward NOTIFY changed FINAL)
    // The shown month's calendar: six weeks from calendarStart, each cell a map
    // of year, month (1 to 12), day, inMonth, allowed, chosen and name (what a
    // screen reader says).
    Q_PROPERTY(QVariantList dayCells READ dayCells NOTIFY changed FINAL)
    // The shown year's twelve months, each a map of month (1 to 12), allowed,
    // chosen, name and shortName ("Mar").
    Q_PROPERTY(QVariantList monthCells READ monthCells NOTIFY changed FINAL)
    // Where the picked day or month stands among the shown cells; -1 off the page.
    Q_PROPERTY(int chosenCell READ chosenCell NOTIFY changed FINAL)
    // The calendar's column heads from the week's first day: "M", "T", ….
    Q_PROPERTY(QStringList weekDayLetters READ weekDayLetters CONSTANT FINAL)
    // The cell picked in the popup, and whether it may be taken.
    Q_PROPERTY(int pickedYear READ pickedYear NOTIFY changed FINAL)
    Q_PROPERTY(int pickedMonth READ pickedMonth NOTIFY changed FINAL)
    Q_PROPERTY(int pickedDay READ pickedDay NOTIFY changed FINAL)
    Q_PROPERTY(bool pickedAllowed READ pickedAllowed NOTIFY changed FINAL)
    // The text the picked cell stores.
    Q_PROPERTY(QString pickedText READ pickedText NOTIFY changed FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] bool days() const { return m_precision == DatePrecision::Day; }
    void setDays(bool days);
    [[nodiscard]] QStringList months() const { return m_months; }
    void setMonths(const QStringList& months);
    [[nodiscard]] QString first() const { return m_first; }
    void setFirst(const QString& first);
    [[nodiscard]] QString last() const { return m_last; }
    void setLast(const QString& last);
    [[nodiscard]] QString value() const { return m_value; }
    void setValue(const QString& value);
    [[nodiscard]] QString display() const { return pickedDateDisplay(m_value, m_precision); }

    [[nodiscard]] int shownYear() const { return m_shown.year(); }
    [[nodiscard]] int shownMonth() const { return m_shown.month(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool canStepBack() const;
    [[nodiscard]] bool canStepForward() const;
    [[nodiscard]] QVariantList dayCells() const;
    [[nodiscard]] QVariantList monthCells() const;
    [[nodiscard]] int chosenCell() const;
    [[nodiscard]] static QStringList weekDayLetters();
    [[nodiscard]] int pickedYear() const { return m_picked.year(); }
    [[nodiscard]] int pickedMonth() const { return m_picked.month(); }
    [[nodiscard]] int pickedDay() const { return m_picked.day(); }
    [[nodiscard]] bool pickedAllowed() const;
    [[nodiscard]] QString pickedText() const;

    // The first and last offered day (for months, the first day of each).
    [[nodiscard]] QDate firstDate() const;
    [[nodiscard]] QDate lastDate() const;

    // Sets the popup on the stored value, or on today when it names nothing,
    // taken to the nearest offered day or month.
    Q_INVOKABLE void begin();
    // A page back or on: a month of days, a year of months; kept in range.
    Q_INVOKABLE void step(int pages);
    // The picked cell `cells` days (or months) on, kept in range; the page follows it.
    Q_INVOKABLE void move(int cells);
    // A cell clicked: the day (ignored for months) of month 1 to 12.
    Q_INVOKABLE void pick(int year, int month, int day);
    // A cell of the shown page clicked, counted from 0 as dayCells or
    // monthCells list them; ignored when it may not be picked.
    Q_INVOKABLE void pickCell(int index);
    // Whether the cell may be picked.
    Q_INVOKABLE bool allows(int year, int month, int day) const;
    Q_INVOKABLE bool allowsMonth(int year, int month) const;
    // A cell as a screen reader says it: "Wednesday 16 December 2026", "December 2026".
    Q_INVOKABLE static QString dayName(int year, int month, int day);
    Q_INVOKABLE static QString monthName(int year, int month);
    // "Jan" to "Dec" for the cells of the month grid.
    Q_INVOKABLE static QString monthShortName(int month);

    // Today, which `begin` starts on without a value; tests set it.
    void setTodayForTesting(const QDate& today) { m_today = today; }

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QDate today() const;
    [[nodiscard]] bool offered(const QDate& date) const;
    [[nodiscard]] QDate nearestOffered(const QDate& date) const;
    void show(const QDate& picked);

    DatePrecision m_precision = DatePrecision::Month;
    QStringList m_months;
    QString m_first;
    QString m_last;
    QString m_value;
    QDate m_shown;
    QDate m_picked;
    QDate m_today;
};

} // namespace aurelo
