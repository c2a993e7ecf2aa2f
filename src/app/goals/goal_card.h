// What one goal card of the goals page shows: progress and percent, the
// deadline label, the remaining text and the inputs of its editor.
#pragma once

#include "models.h"

#include <QDateTime>
#include <QVariantMap>

#include <optional>

namespace aurelo {

// current over target clamped to 0 … 1; 0 / 0 counts as reached (1), a
// positive amount over a zero target 1 and a negative one 0.
double cardProgress(const Goal& goal);
// The progress as a whole percent, halves away from zero: 0 to 100.
int cardPercent(double progress);
// "Overdue" or "3m left" for a "YYYY-MM" deadline; nothing when the goal has
// no deadline or it is not two whole numbers around one "-".
std::optional<QString> deadlineLabel(const std::optional<QString>& deadline, const QDateTime& now);
// formatAmount of what is left and " to go", or "🎉 Goal reached!".
QString remainingText(const Goal& goal);

// id, key, name, color, percentText, progress, amountsText, linked,
// linkedCount, deadlineLabel (empty for none), deadlineColor, description
// (empty for none), remainingText, current and goal (the goal as a map).
QVariantMap goalCardToVariant(const Goal& goal, int linkedCount, const QDateTime& now);

} // namespace aurelo
