#include "state_client.h"

namespace aurelo {

void StateClient::setState(AppState* state)
{
    if (m_state == state)
        return;
    QObject::disconnect(m_connection);
    m_state = state;
    if (state)
        m_connection = connect(state, &AppState::changed, this, [this] { refresh(); });
    refresh();
    Q_EMIT stateChanged();
}

} // namespace aurelo
