#include "app_constants.h"
#include "focus_ring.h"
#include "palette.h"
#include "settings_page.h"

#include <gtest/gtest.h>

#include <vector>

using namespace aurelo;

namespace {

struct Pair {
    const char* what;
    Argb Palette::*text;
    Argb Palette::*on;
    double minRatio;
};

// The text and mark colours the views draw, each on what it is drawn on.
const std::vector<Pair>& pairsInUse()
{
    static const std::vector<Pair> pairs = [] {
        std::vector<Pair> all;
        const std::vector<std::pair<const char*, Argb Palette::*>> grounds{
            {"background", &Palette::background},
            {"surface", &Palette::surface},
            {"surfaceAlt", &Palette::surfaceAlt}};
        const std::vector<std::pair<const char*, Argb Palette::*>> texts{
            {"textDark", &Palette::textDark},
            {"textBody", &Palette::textBody},
            {"textMuted", &Palette::textMuted},
            {"grey", &Palette::grey},
            {"green", &Palette::green},
            {"red", &Palette::red},
            {"warningText", &Palette::warningText}};
        for (const auto& [textName, text] : texts) {
            for (const auto& [groundName, ground] : grounds)
                all.push_back({groundName, text, ground, kBodyTextMinContrast});
        }
        // A month's name on the month bar; the hint beside it.
        all.push_back({"textDark on track", &Palette::textDark, &Palette::track, kBodyTextMinContrast});
        all.push_back({"grey on track", &Palette::grey, &Palette::track, kLargeTextMinContrast});
        // Delete buttons: the red mark on its pale fill, at rest and under the pointer.
        all.push_back({"red on dangerSoft", &Palette::red, &Palette::dangerSoft, kLargeTextMinContrast});
        all.push_back(
            {"red on dangerSoftHover", &Palette::red, &Palette::dangerSoftHover, kLargeTextMinContrast});
        // A field's text on its failed and hovered fill.
        all.push_back(
            {"textDark on fieldError", &Palette::textDark, &Palette::fieldError, kBodyTextMinContrast});
        all.push_back({"red on fieldError", &Palette::red, &Palette::fieldError, kBodyTextMinContrast});
        all.push_back(
            {"textDark on fieldHover", &Palette::textDark, &Palette::fieldHover, kBodyTextMinContrast});
        all.push_back({"textDark on hover", &Palette::textDark, &Palette::hover, kBodyTextMinContrast});
        all.push_back({"textDark on pressed", &Palette::textDark, &Palette::pressed, kBodyTextMinContrast});
        // The notices: light text on their fills.
        all.push_back({"onFill on errorFill", &Palette::onFill, &Palette::errorFill, kBodyTextMinContrast});
        all.push_back({"onFill on snackbar", &Palette::onFill, &Palette::snackbar, kBodyTextMinContrast});
        all.push_back({"onFill on slate", &Palette::onFill, &Palette::slate, kBodyTextMinContrast});
        return all;
    }();
    return pairs;
}

// Every accent the settings offer and every colour a category or a goal can have.
std::vector<Argb> fills()
{
    std::vector<Argb> all(kAccentChoices.begin(), kAccentChoices.end());
    all.insert(all.end(), kPalette.begin(), kPalette.end());
    all.insert(all.end(), {lightPalette().orange, darkPalette().orange, lightPalette().blue,
                           darkPalette().blue, lightPalette().purple, darkPalette().purple});
    return all;
}

} // namespace

TEST(Palette, EveryTextReachesItsContrastInBothThemes)
{
    for (const bool dark : {false, true}) {
        const Palette& palette = paletteFor(dark);
        for (const Pair& pair : pairsInUse()) {
            SCOPED_TRACE(::testing::Message()
                         << (dark ? "dark " : "light ") << pair.what << std::hex << " text "
                         << palette.*pair.text << " on " << palette.*pair.on);
            EXPECT_GE(contrastRatio(palette.*pair.text, palette.*pair.on), pair.minRatio);
        }
    }
}

// The text on a filled button, chip, badge or tile, for each colour a fill can
// take; the same rule in both themes, as the fills are the same.
TEST(Palette, TextOnEveryFillIsReadable)
{
    for (const Argb fill : fills()) {
        SCOPED_TRACE(::testing::Message() << std::hex << fill);
        const Argb text = textOnFill(fill);
        EXPECT_GE(contrastRatio(text, fill), kBodyTextMinContrast);
    }
    // White stays on fills where it reads, as the design has it.
    EXPECT_EQ(textOnFill(0xFF546E7A), lightPalette().onFill);
    EXPECT_EQ(textOnFill(0xFF7E57C2), lightPalette().onFill);
    EXPECT_EQ(textOnFill(0xFFFFA726), lightPalette().ink);
}

// The accent as text and as the focus ring, for each accent offered, against
// each ground in both themes; the ring also against the other grounds it is
// drawn on (the month bar, a field's hovered or failed fill, a control under
// the pointer), and it stands out from its inner edge too.
TEST(Palette, AccentTextAndFocusRingStandOutInBothThemes)
{
    std::vector<Argb> accents(kAccentChoices.begin(), kAccentChoices.end());
    accents.insert(accents.end(), {0xFFFFFFFF, 0xFF000000, 0xFFFFEB3B, 0xFF263238});
    // A field in a goal's or a sheet's own colour rings in that colour.
    accents.insert(accents.end(), kPalette.begin(), kPalette.end());
    for (const bool dark : {false, true}) {
        const Palette& p = paletteFor(dark);
        for (const Argb accent : accents) {
            SCOPED_TRACE(::testing::Message() << (dark ? "dark " : "light ") << std::hex << accent);
            const Argb text =
                readableOn(accent, {p.background, p.surface, p.surfaceAlt}, kBodyTextMinContrast);
            const Argb ring = focusRingFor(accent, dark);
            for (const Argb ground : {p.background, p.surface, p.surfaceAlt}) {
                EXPECT_GE(contrastRatio(text, ground), kBodyTextMinContrast);
                EXPECT_GE(contrastRatio(ring, ground), kFocusRingMinContrast);
            }
            for (const Argb ground : {p.track, p.hover, p.fieldHover, p.fieldError}) {
                EXPECT_GE(contrastRatio(ring, ground), kFocusRingMinContrast) << std::hex << ground;
            }
            EXPECT_GE(contrastRatio(ring, focusInnerFor(dark)), kFocusRingMinContrast);
        }
    }
}

// A filter chip's label and cross, chosen or idle, in every colour a chip can
// take (the accents for categories, the entry types', the fund's green, the
// goals'), at rest, under the pointer and held down, in both themes.
TEST(Palette, EveryChipLabelReadsOnItsChip)
{
    std::vector<Argb> colors = fills();
    colors.push_back(kGreen);
    for (const Argb type : kTypeColors())
        colors.push_back(type);
    for (const bool dark : {false, true}) {
        for (const Argb color : colors) {
            for (const bool selected : {false, true}) {
                SCOPED_TRACE(::testing::Message() << (dark ? "dark " : "light ") << std::hex << color
                                                  << (selected ? " chosen" : " idle"));
                const ChipColors chip = chipColors(color, selected, dark);
                for (const Argb ground : {chip.fill, chipFillUnder(chip.fill, false, dark),
                                          chipFillUnder(chip.fill, true, dark)}) {
                    EXPECT_GE(contrastRatio(chip.label, ground), kBodyTextMinContrast);
                    EXPECT_GE(contrastRatio(chip.cross, ground), kLargeTextMinContrast);
                }
            }
        }
    }
    // A chosen chip keeps its own colour as its outline and tints its fill with it.
    const ChipColors blue = chipColors(0xFF039BE5, true, false);
    EXPECT_EQ(blue.border, Argb(0xFF039BE5));
    EXPECT_NE(blue.fill, lightPalette().surface);
    EXPECT_EQ(chipColors(0xFF039BE5, false, true).fill, darkPalette().surface);
    // A colour that already reads stays as it is.
    EXPECT_EQ(chipColors(0xFF263238, true, false).label, Argb(0xFF263238));
}

// A tag's label (a category on an entry card, the fund's and a goal's marks,
// "Auto") on its own wash, laid over the window, a card or a panel, in every
// colour a tag can take, in both themes; the wash stays translucent and in
// the tag's own colour.
TEST(Palette, EveryTagLabelReadsOnItsOwnWash)
{
    std::vector<Argb> colors = fills();
    colors.push_back(kGreen);
    for (const Argb type : kTypeColors())
        colors.push_back(type);
    for (const bool dark : {false, true}) {
        const Palette& p = paletteFor(dark);
        colors.insert(colors.end(), {p.green, p.red, p.blue, p.slate});
        for (const Argb color : colors) {
            SCOPED_TRACE(::testing::Message() << (dark ? "dark " : "light ") << std::hex << color);
            const TagColors tag = tagColors(color, dark);
            for (const Argb ground : tagGrounds(color, dark))
                EXPECT_GE(contrastRatio(tag.label, ground), kBodyTextMinContrast);
            EXPECT_EQ(tag.wash & 0xFFFFFFU, color & 0xFFFFFFU);
            EXPECT_LT(tag.wash >> 24, 0x80U);
        }
    }
    // The light orange of a category read faint on its pale wash: it is darkened now.
    const Argb orange = lightPalette().orange;
    EXPECT_LT(contrastRatio(orange, tagGrounds(orange, false)[1]), kLargeTextMinContrast);
    EXPECT_LT(relativeLuminance(tagColors(orange, false).label), relativeLuminance(orange));
    const QVariantMap tag = ThemePalette::tag(QStringLiteral("#ffffa726"), false);
    EXPECT_EQ(tag.value(QStringLiteral("label")).toString(), colorName(tagColors(orange, false).label));
    EXPECT_EQ(tag.value(QStringLiteral("wash")).toString().size(), 9);
}

TEST(Palette, ReadableOnKeepsAColourThatAlreadyReads)
{
    EXPECT_EQ(readableOn(0xFF263238, {0xFFFFFFFF}, kBodyTextMinContrast), Argb(0xFF263238));
    EXPECT_EQ(readableOn(0xFFECEFF1, {0xFF101619}, kBodyTextMinContrast), Argb(0xFFECEFF1));
    // A light accent on a light ground darkens; a dark one on a dark ground lightens.
    EXPECT_LT(relativeLuminance(readableOn(0xFF039BE5, {0xFFFFFFFF}, kBodyTextMinContrast)),
              relativeLuminance(0xFF039BE5));
    EXPECT_GT(relativeLuminance(readableOn(0xFF546E7A, {0xFF101619}, kBodyTextMinContrast)),
              relativeLuminance(0xFF546E7A));
}

TEST(Palette, QmlSeesTheColoursOfTheThemeInForce)
{
    ThemePalette palette;
    int changes = 0;
    QObject::connect(&palette, &ThemePalette::changed, [&] { ++changes; });
    EXPECT_EQ(palette.colors().value(QStringLiteral("background")).toString(),
              colorName(lightPalette().background));
    palette.setDark(true);
    EXPECT_EQ(palette.colors().value(QStringLiteral("background")).toString(),
              colorName(darkPalette().background));
    EXPECT_EQ(palette.colors().value(QStringLiteral("focusRing")).toString(),
              colorName(focusRingFor(kDefaultAccentColor, true)));
    palette.setAccent(QStringLiteral("#ff039be5"));
    EXPECT_EQ(palette.colors().value(QStringLiteral("accent")).toString(), QStringLiteral("#039be5"));
    EXPECT_EQ(palette.colors().value(QStringLiteral("textOnAccent")).toString(),
              colorName(textOnFill(0xFF039BE5)));
    palette.setDark(true);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ThemePalette::textOn(QStringLiteral("#ffa726")), colorName(lightPalette().ink));
    const QString orange = ThemePalette::readable(QStringLiteral("#ffffa726"), false);
    EXPECT_GE(contrastRatio(parseArgbName(orange).value(), lightPalette().surfaceAlt), kBodyTextMinContrast);
    EXPECT_EQ(ThemePalette::ring(QStringLiteral("#ff7e57c2"), true),
              colorName(focusRingFor(0xFF7E57C2, true)));
    const QVariantMap chip = ThemePalette::chip(QStringLiteral("#ff039be5"), true, true);
    EXPECT_EQ(chip.value(QStringLiteral("label")).toString(),
              colorName(chipColors(0xFF039BE5, true, true).label));
}
