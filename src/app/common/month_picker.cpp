#include "month_picker.h"

#include "app_constants.h"
#include "formatters.h"

namespace aurelo {
namespace {

constexpr Argb kArrowEnabled = 0xFF546E7A;

} // namespace

QString MonthPicker::label() const
{
    return state() ? monthLabel(state()->curMonth()) : QString();
}

bool MonthPicker::canGoOlder() const
{
    return state() && state()->monthIdx() < kMonths().size() - 1;
}

bool MonthPicker::canGoNewer() const
{
    return state() && state()->monthIdx() > 0;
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

} // namespace aurelo
