#include "privacy.h"

#include "hidden_amounts.h"

namespace aurelo {

Privacy::Privacy(AppState* state, QObject* parent) : QObject(parent), m_state(state) {}

bool Privacy::amountsHidden() const
{
    return aurelo::amountsHidden();
}

void Privacy::setAmountsHidden(bool hidden)
{
    if (hidden == amountsHidden())
        return;
    aurelo::setAmountsHidden(hidden);
    Q_EMIT changed();
    // The pages hold their texts made by the formatter; the store's change
    // signal has each visible one make them again, as after a month change.
    if (m_state)
        Q_EMIT m_state->changed();
}

QString Privacy::hiddenAmount()
{
    return kHiddenAmount;
}

QString Privacy::buttonName() const
{
    return amountsHidden() ? QStringLiteral("Show amounts") : QStringLiteral("Hide amounts");
}

QString Privacy::buttonTip() const
{
    return buttonName() + QStringLiteral(" (Ctrl+Shift+H)");
}

QString Privacy::spoken(const QString& text)
{
    return spokenAmounts(text);
}

} // namespace aurelo
