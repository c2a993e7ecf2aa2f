#include "focus_ring.h"
#include "settings_page.h"

#include <gtest/gtest.h>

using namespace aurelo;

TEST(FocusRing, ContrastRatiosMatchTheKnownValues)
{
    EXPECT_NEAR(contrastRatio(0xFF000000, 0xFFFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0xFFFFFFFF, 0xFFFFFFFF), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(contrastRatio(0xFF039BE5, kWindowBackground),
                     contrastRatio(kWindowBackground, 0xFF039BE5));
    // The blue and teal accents themselves fall short as a ring on the window.
    EXPECT_LT(contrastRatio(0xFF039BE5, kWindowBackground), 3.0);
    EXPECT_LT(contrastRatio(0xFF26A69A, kWindowBackground), 3.0);
}

// Every accent the settings offer, and colours a settings file may hold: the
// ring stands out against the window, the surface and the accent-filled
// control; where no darker ring can against a dark accent, its white inner
// edge does.
TEST(FocusRing, StandsOutWithEveryAccent)
{
    std::vector<Argb> accents(kAccentChoices.begin(), kAccentChoices.end());
    accents.insert(accents.end(), {0xFFFFFFFF, 0xFF000000, 0xFFFFEB3B, 0xFF263238, 0xFF00FF00, 0x00546E7A});
    for (const Argb accent : accents) {
        SCOPED_TRACE(::testing::Message() << std::hex << accent);
        const Argb opaque = accent | 0xFF000000U;
        const Argb ring = focusRingColor(accent);
        EXPECT_GE(contrastRatio(ring, kWindowBackground), kFocusRingMinContrast);
        EXPECT_GE(contrastRatio(ring, kSurface), kFocusRingMinContrast);
        const Argb inner = parseArgbName(FocusRingColors::inner()).value();
        EXPECT_GE(std::max(contrastRatio(ring, opaque), contrastRatio(inner, opaque)), kFocusRingMinContrast);
        EXPECT_GE(contrastRatio(ring, inner), kFocusRingMinContrast);
    }
}

// A ring in the accent's own hue, not plain black, for each accent offered.
TEST(FocusRing, KeepsTheAccentsHue)
{
    for (const Argb accent : kAccentChoices) {
        SCOPED_TRACE(::testing::Message() << std::hex << accent);
        const Argb ring = focusRingColor(accent);
        EXPECT_NE(ring, 0xFF000000u);
        const auto strongest = [](Argb c) {
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            return r >= g && r >= b ? 0 : (g >= b ? 1 : 2);
        };
        EXPECT_EQ(strongest(ring), strongest(accent));
    }
}

TEST(FocusRing, QmlNamesInAndOut)
{
    EXPECT_EQ(parseArgbName(QStringLiteral("#ff039be5")), Argb(0xFF039BE5));
    EXPECT_EQ(parseArgbName(QStringLiteral("#039be5")), Argb(0xFF039BE5));
    for (const char* bad : {"", "039be5", "#03", "#zz9be5", "#ff039be5ff"})
        EXPECT_EQ(parseArgbName(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(FocusRingColors::ring(QStringLiteral("#ff039be5")).size(), 7);
    EXPECT_EQ(FocusRingColors::ring(QStringLiteral("nonsense")),
              FocusRingColors::ring(QStringLiteral("#ff546e7a")));
}

// QML asks once per ring with the accent of the moment: a change of accent,
// and a change back, must each give that accent's ring.
TEST(FocusRing, QmlRingFollowsEveryChangeOfAccent)
{
    const auto named = [](Argb ring) {
        return QStringLiteral("#%1").arg(ring & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    };
    for (const QString& accent :
         {QStringLiteral("#ff039be5"), QStringLiteral("#ff26a69a"), QStringLiteral("#ff039be5"),
          QStringLiteral("#ff039be5"), QStringLiteral("#ffffeb3b"), QStringLiteral("#ff26a69a")}) {
        EXPECT_EQ(FocusRingColors::ring(accent), named(focusRingColor(parseArgbName(accent).value())))
            << qPrintable(accent);
    }
}
