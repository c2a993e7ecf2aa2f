#include "month_picker.h"

#include "app_constants.h"
#include "formatters.h"

#include <algorithm>

namespace aurelo {
namespace {

constexpr Argb kArrowEnabled = 0xFF546E7A;

int lastIdx(const AppState& state)
{
    return int(state.months().size()) - 1 + state.newestMonthIdx();
}

} // namespace

QString MonthPicker::label() const
{
    return state() ? monthLabel(state()->curMonth()) : QString();
}

QString MonthPicker::month() const
{
    return state() ? state()->curMonth() : QString();
}

QStringList MonthPicker::months() const
{
    return state() ? state()->months() : QStringList();
}

void MonthPicker::goTo(const QString& month)
{
    if (!state() || !state()->months().contains(month))
        return;
    const QDate current = monthStart(kMonths().first());
    const QDate picked = monthStart(month);
    state()->setMonthIdx((current.year() - picked.year()) * 12 + current.month() - picked.month());
}

bool MonthPicker::canGoOlder() const
{
    return state() && state()->monthIdx() < lastIdx(*state());
}

bool MonthPicker::canGoNewer() const
{
    return state() && state()->monthIdx() > state()->newestMonthIdx();
}

QString MonthPicker::olderArrowColor() const
{
    return argbName(canGoOlder() ? kArrowEnabled : kGrey);
}

QString MonthPicker::newerArrowColor() const
{
    return argbName(canGoNewer() ? kArrowEnabled : kGrey);
}

void MonthPicker::goOlder()
{
    if (canGoOlder())
        state()->setMonthIdx(state()->monthIdx() + 1);
}

void MonthPicker::goNewer()
{
    if (canGoNewer())
        state()->setMonthIdx(state()->monthIdx() - 1);
}

void MonthPicker::goOlderYear()
{
    if (canGoOlder())
        state()->setMonthIdx(std::min(state()->monthIdx() + 12, lastIdx(*state())));
}

void MonthPicker::goNewerYear()
{
    if (canGoNewer())
        state()->setMonthIdx(std::max(state()->monthIdx() - 12, state()->newestMonthIdx()));
}

} // namespace aurelo
