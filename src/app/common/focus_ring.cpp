#include "focus_ring.h"

#include <algorithm>
#include <cmath>

namespace aurelo {

namespace {

double channel(Argb color, int shift)
{
    const double c = double((color >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `color` moved `amount` (0 to 1) of the way to black.
Argb darkened(Argb color, double amount)
{
    const auto scale = [&](int shift) {
        const double c = double((color >> shift) & 0xFF) * (1.0 - amount);
        return Argb(std::lround(std::clamp(c, 0.0, 255.0))) << shift;
    };
    return 0xFF000000U | scale(16) | scale(8) | scale(0);
}

bool standsOut(Argb ring, Argb against)
{
    return contrastRatio(ring, against) >= kFocusRingMinContrast;
}

} // namespace

double relativeLuminance(Argb color)
{
    return 0.2126 * channel(color, 16) + 0.7152 * channel(color, 8) + 0.0722 * channel(color, 0);
}

double contrastRatio(Argb a, Argb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Argb focusRingColor(Argb accent)
{
    const Argb opaque = accent | 0xFF000000U;
    // Black against the accent reaches 3:1 only from this luminance on.
    const bool againstAccent = standsOut(0xFF000000U, opaque);
    constexpr int kSteps = 50;
    for (int step = 0; step <= kSteps; ++step) {
        const Argb ring = darkened(opaque, double(step) / kSteps);
        if (standsOut(ring, kWindowBackground) && standsOut(ring, kSurface) &&
            (!againstAccent || standsOut(ring, opaque)))
            return ring;
    }
    return 0xFF000000U;
}

std::optional<Argb> parseArgbName(const QString& name)
{
    if (!name.startsWith(u'#') || (name.size() != 7 && name.size() != 9))
        return std::nullopt;
    bool ok = false;
    const Argb value = name.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value | 0xFF000000U;
}

QString FocusRingColors::ring(const QString& accentName)
{
    // Every ring on screen (one per card and button of a list) asks with the
    // same accent: work the answer out once per accent.
    thread_local QString lastAccent;
    thread_local QString lastRing;
    if (lastRing.isEmpty() || accentName != lastAccent) {
        const Argb ring = focusRingColor(parseArgbName(accentName).value_or(kDefaultAccentColor));
        lastRing = QStringLiteral("#%1").arg(ring & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        lastAccent = accentName;
    }
    return lastRing;
}

} // namespace aurelo
