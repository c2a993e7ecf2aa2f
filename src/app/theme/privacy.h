// Amounts hidden at a glance, for the views: the switch (kept in
// hidden_amounts.h, where the amount formatter reads it), the eye button's
// texts, and a screen reader's words for a hidden amount.
#pragma once

#include "app_state.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace aurelo {

class Privacy : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool amountsHidden READ amountsHidden WRITE setAmountsHidden NOTIFY changed FINAL)
    // What an amount shows while they are hidden.
    Q_PROPERTY(QString hiddenAmount READ hiddenAmount CONSTANT FINAL)
    // The eye button's tooltip and screen-reader name: what pressing it does.
    Q_PROPERTY(QString buttonTip READ buttonTip NOTIFY changed FINAL)
    Q_PROPERTY(QString buttonName READ buttonName NOTIFY changed FINAL)

public:
    explicit Privacy(AppState* state, QObject* parent = nullptr);

    [[nodiscard]] bool amountsHidden() const;
    // Every page recomputes its texts at once; no data changes and nothing is saved.
    void setAmountsHidden(bool hidden);
    Q_INVOKABLE void toggle() { setAmountsHidden(!amountsHidden()); }

    [[nodiscard]] static QString hiddenAmount();
    [[nodiscard]] QString buttonTip() const;
    [[nodiscard]] QString buttonName() const;

    // `text` as a screen reader should say it: a hidden amount as "amount hidden".
    Q_INVOKABLE static QString spoken(const QString& text);

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_state;
};

} // namespace aurelo
