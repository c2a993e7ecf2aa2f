#include "month_picker.h"

#include "app_constants.h"
#include "formatters.h"

namespace aurelo {
namespace {

constexpr Argb kArrowEnabled = 0xFF546E7A;

} // namespace

void MonthPicker::setState(AppState* state)
{
    if (m_state == state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &AppState::changed, this, &MonthPicker::changed);
    Q_EMIT stateChanged();
    Q_EMIT changed();
}

QString MonthPicker::label() const
{
    return m_state ? monthLabel(m_state->curMonth()) : QString();
}

bool MonthPicker::canGoOlder() const
{
    return m_state && m_state->monthIdx() < kMonths().size() - 1;
}

bool MonthPicker::canGoNewer() const
{
    return m_state && m_state->monthIdx() > 0;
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
        m_state->setMonthIdx(m_state->monthIdx() + 1);
}

void MonthPicker::goNewer()
{
    if (canGoNewer())
        m_state->setMonthIdx(m_state->monthIdx() - 1);
}

} // namespace aurelo
