// Base of the page classes that read the store: holds the store, listens to
// its change signal and recomputes on every change, like a rebuilt view.
// While inactive (its view hidden) it only notes that the store changed and
// recomputes once when it is shown again.
#pragma once

#include "app_state.h"

#include <QObject>
#include <QPointer>

namespace aurelo {

class StateClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(aurelo::AppState* state READ state WRITE setState NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] AppState* state() const { return m_state; }
    void setState(AppState* state);
    [[nodiscard]] bool isActive() const { return m_active; }
    void setActive(bool active);

Q_SIGNALS:
    void stateChanged();
    void activeChanged();

protected:
    // Recomputes everything from the store (which may be null).
    virtual void refresh() = 0;
    // Called when another store (or none) is set, before it recomputes: a
    // page takes what the store holds for it once, at that moment.
    virtual void stateReplaced() {}
    // Called when its view is shown again after being hidden, before it recomputes:
    // a page shown again starts as a page opened anew (open forms closed).
    virtual void shownAgain() {}
    // Whether what it shows depends on the shown page, so a page switch is a change too.
    [[nodiscard]] virtual bool followsPage() const { return false; }
    // Makes the next showing recompute even when the store did not change,
    // for a page that clears its own state when shown again.
    void markStale() { m_stale = true; }

private:
    QPointer<AppState> m_state;
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_pageConnection;
    bool m_active = true;
    bool m_stale = false;
};

} // namespace aurelo
