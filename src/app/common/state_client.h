// Base of the page classes that read the store: holds the store, listens to
// its change signal and recomputes on every change, like a rebuilt view.
#pragma once

#include "app_state.h"

#include <QObject>
#include <QPointer>

namespace aurelo {

class StateClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(aurelo::AppState* state READ state WRITE setState NOTIFY stateChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] AppState* state() const { return m_state; }
    void setState(AppState* state);

Q_SIGNALS:
    void stateChanged();

protected:
    // Recomputes everything from the store (which may be null).
    virtual void refresh() = 0;

private:
    QPointer<AppState> m_state;
    QMetaObject::Connection m_connection;
};

} // namespace aurelo
