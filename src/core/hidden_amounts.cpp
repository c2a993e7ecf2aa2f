#include "hidden_amounts.h"

namespace aurelo {

namespace {

bool& hiddenStore()
{
    static bool hidden = false;
    return hidden;
}

} // namespace

bool amountsHidden()
{
    return hiddenStore();
}

void setAmountsHidden(bool hidden)
{
    hiddenStore() = hidden;
}

QString spokenAmounts(const QString& text)
{
    QString spoken = text;
    return spoken.replace(kHiddenAmount, kHiddenAmountSpoken);
}

} // namespace aurelo
