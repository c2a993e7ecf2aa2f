#include "state_client.h"

namespace aurelo {

void StateClient::setState(AppState* state)
{
    if (m_state == state)
        return;
    QObject::disconnect(m_connection);
    QObject::disconnect(m_pageConnection);
    m_state = state;
    if (state) {
        const auto onChange = [this] {
            if (m_active)
                refresh();
            else
                m_stale = true;
        };
        m_connection = connect(state, &AppState::changed, this, onChange);
        if (followsPage())
            m_pageConnection = connect(state, &AppState::pageChanged, this, onChange);
    }
    m_stale = false;
    stateReplaced();
    refresh();
    Q_EMIT stateChanged();
}

void StateClient::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        shownAgain();
    if (active && m_stale) {
        m_stale = false;
        refresh();
    }
    Q_EMIT activeChanged();
}

} // namespace aurelo
