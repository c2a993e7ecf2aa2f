// The colour of the keyboard focus ring: the accent, darkened until the ring
// stands out (3:1, the least a focus indicator needs) against the window's
// background, the white of cards and sheets and, where a dark ring can, the
// accent-filled controls it goes round.
#pragma once

#include "models.h"

#include <QObject>
#include <QString>

#include <optional>

namespace aurelo {

inline constexpr Argb kWindowBackground = 0xFFF0F4F5;
inline constexpr Argb kSurface = 0xFFFFFFFF;
inline constexpr double kFocusRingMinContrast = 3.0;

// Relative luminance (sRGB, as contrast ratios use it), 0 for black to 1 for white.
double relativeLuminance(Argb color);

// The contrast ratio of two opaque colours, from 1 (the same) to 21.
double contrastRatio(Argb a, Argb b);

// The ring for this accent. An accent too dark for a darker ring to stand out
// against it gets a ring that does against the background and the surface;
// the ring's white inner edge then separates it from the control.
Argb focusRingColor(Argb accent);

// `#rrggbb` or `#aarrggbb` (alpha ignored); nullopt for anything else.
std::optional<Argb> parseArgbName(const QString& name);

// The same, for QML.
class FocusRingColors : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // The ring for an accent named as the store names it; a dark grey for a name it cannot read.
    Q_INVOKABLE static QString ring(const QString& accentName);
    // What goes between the ring and the control it surrounds.
    Q_INVOKABLE static QString inner() { return QStringLiteral("#ffffff"); }
};

} // namespace aurelo
