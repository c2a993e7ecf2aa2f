// Amounts hidden from whoever looks at the screen: one switch that the amount
// formatter consults, so every amount text follows it. Percentages and months
// are not amounts and stay as they are.
#pragma once

#include <QString>

namespace aurelo {

bool amountsHidden();
void setAmountsHidden(bool hidden);

// What every amount shows while they are hidden.
inline const QString kHiddenAmount = QStringLiteral("\u2022\u2022\u2022");
// What a screen reader says for it.
inline const QString kHiddenAmountSpoken = QStringLiteral("amount hidden");

// `text` with each hidden amount in it said in words, for a screen reader.
QString spokenAmounts(const QString& text);

} // namespace aurelo
