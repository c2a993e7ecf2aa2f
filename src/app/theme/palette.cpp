#include "palette.h"

#include "focus_ring.h"

#include <algorithm>
#include <cmath>

namespace aurelo {

namespace {

constexpr Argb kBlack = 0xFF000000U;
constexpr Argb kWhite = 0xFFFFFFFFU;

// `color` moved `amount` (0 to 1) of the way to `target`.
Argb mixed(Argb color, Argb target, double amount)
{
    const auto channel = [&](int shift) {
        const double from = double((color >> shift) & 0xFF);
        const double to = double((target >> shift) & 0xFF);
        return Argb(std::lround(std::clamp(from + (to - from) * amount, 0.0, 255.0))) << shift;
    };
    return 0xFF000000U | channel(16) | channel(8) | channel(0);
}

// `top` laid over the opaque `ground` at `alpha` of 255.
Argb over(Argb top, int alpha, Argb ground)
{
    return mixed(ground | 0xFF000000U, top, double(alpha) / 255.0);
}

// How strongly a chip's wash and its pointer shades are drawn (of 255).
constexpr int kChipWashAlpha = 24;
constexpr int kChipHoverAlpha = 8;
constexpr int kChipPressedAlpha = 18;
// How strongly a tag's wash and its outline are drawn (of 255).
constexpr int kTagWashAlpha = 28;
constexpr int kTagBorderAlpha = 60;

} // namespace

const Palette& lightPalette()
{
    static const Palette palette{
        .background = 0xFFF0F4F5,
        .surface = 0xFFFFFFFF,
        .surfaceAlt = 0xFFF5F7FA,
        .border = 0xFFE3E9EC,
        .track = 0xFFECEFF1,
        .hover = 0xFFE8EDF0,
        .pressed = 0xFFDFE5E8,
        .textDark = 0xFF263238,
        .textBody = 0xFF455A64,
        .textMuted = 0xFF546E7A,
        .grey = 0xFF5B717C,
        .lightGrey = 0xFFCFD8DC,
        .green = 0xFF00796B,
        .red = 0xFFC62828,
        .orange = 0xFFFFA726,
        .slate = 0xFF546E7A,
        .blue = 0xFF039BE5,
        .purple = 0xFF7E57C2,
        .warningText = 0xFFBF360C,
        .errorFill = 0xFFC62828,
        .dangerSoft = 0xFFFFEBEE,
        .dangerSoftHover = 0xFFFFDDE0,
        .fieldError = 0xFFFFFAFA,
        .fieldHover = 0xFFFBFCFC,
        .snackbar = 0xFF37474F,
        .shadow = 0xFF000000,
        .scrim = 0xFF263238,
        .onFill = 0xFFFFFFFF,
        .ink = 0xFF101619,
    };
    return palette;
}

const Palette& darkPalette()
{
    static const Palette palette{
        .background = 0xFF101619,
        .surface = 0xFF1A2327,
        .surfaceAlt = 0xFF222C31,
        .border = 0xFF303C42,
        .track = 0xFF2B363C,
        .hover = 0xFF2A353B,
        .pressed = 0xFF34424A,
        .textDark = 0xFFECEFF1,
        .textBody = 0xFFCFD8DC,
        .textMuted = 0xFFB0BEC5,
        .grey = 0xFF90A4AE,
        .lightGrey = 0xFF4A5A62,
        .green = 0xFF4DB6AC,
        .red = 0xFFEF7A77,
        .orange = 0xFFFFB74D,
        .slate = 0xFF546E7A,
        .blue = 0xFF29B6F6,
        .purple = 0xFFB39DDB,
        .warningText = 0xFFFFAB40,
        .errorFill = 0xFFC62828,
        .dangerSoft = 0xFF3A2327,
        .dangerSoftHover = 0xFF4A2A30,
        .fieldError = 0xFF2A1F22,
        .fieldHover = 0xFF1F292E,
        .snackbar = 0xFF37474F,
        .shadow = 0xFF000000,
        .scrim = 0xFF000000,
        .onFill = 0xFFFFFFFF,
        .ink = 0xFF101619,
    };
    return palette;
}

Argb textOnFill(Argb fill)
{
    const Argb opaque = fill | 0xFF000000U;
    const Palette& light = lightPalette();
    const double onFill = contrastRatio(light.onFill, opaque);
    const double ink = contrastRatio(light.ink, opaque);
    if (onFill >= kBodyTextMinContrast)
        return light.onFill;
    return ink > onFill ? light.ink : light.onFill;
}

Argb readableOn(Argb color, std::initializer_list<Argb> backgrounds, double minRatio)
{
    const Argb opaque = color | 0xFF000000U;
    double darkest = 1.0;
    for (const Argb background : backgrounds)
        darkest = std::min(darkest, relativeLuminance(background | 0xFF000000U));
    const Argb target = darkest > 0.18 ? kBlack : kWhite;
    constexpr int kSteps = 50;
    for (int step = 0; step <= kSteps; ++step) {
        const Argb candidate = mixed(opaque, target, double(step) / kSteps);
        if (std::all_of(backgrounds.begin(), backgrounds.end(), [&](Argb background) {
                return contrastRatio(candidate, background | 0xFF000000U) >= minRatio;
            }))
            return candidate;
    }
    return target;
}

Argb chipFillUnder(Argb fill, bool pressed, bool dark)
{
    return over(paletteFor(dark).textDark, pressed ? kChipPressedAlpha : kChipHoverAlpha, fill);
}

ChipColors chipColors(Argb color, bool selected, bool dark)
{
    const Palette& p = paletteFor(dark);
    if (!selected)
        return {p.surface, p.lightGrey, p.textMuted, p.grey};
    const Argb fill = over(color, kChipWashAlpha, p.surface);
    const std::initializer_list<Argb> grounds{fill, chipFillUnder(fill, false, dark),
                                              chipFillUnder(fill, true, dark)};
    return {fill, color | 0xFF000000U, readableOn(color, grounds, kBodyTextMinContrast),
            readableOn(color, grounds, kLargeTextMinContrast)};
}

std::vector<Argb> tagGrounds(Argb color, bool dark)
{
    const Palette& p = paletteFor(dark);
    return {over(color, kTagWashAlpha, p.background), over(color, kTagWashAlpha, p.surface),
            over(color, kTagWashAlpha, p.surfaceAlt)};
}

TagColors tagColors(Argb color, bool dark)
{
    const std::vector<Argb> grounds = tagGrounds(color, dark);
    const Argb opaque = color | 0xFF000000U;
    return {(opaque & 0xFFFFFFU) | (Argb(kTagWashAlpha) << 24),
            (opaque & 0xFFFFFFU) | (Argb(kTagBorderAlpha) << 24),
            readableOn(color, {grounds[0], grounds[1], grounds[2]}, kBodyTextMinContrast)};
}

Argb focusRingFor(Argb accent, bool dark)
{
    // Besides the window, the cards and the panels, a ring is drawn on the
    // month bar, round a control under the pointer and round a field's
    // hovered or failed fill.
    const Palette& p = paletteFor(dark);
    const Argb start = dark ? accent : focusRingColor(accent);
    return readableOn(start,
                      {p.background, p.surface, p.surfaceAlt, p.track, p.hover, p.fieldHover, p.fieldError},
                      kFocusRingMinContrast);
}

Argb focusInnerFor(bool dark)
{
    return dark ? darkPalette().background : kWhite;
}

QString colorName(Argb color)
{
    return QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString colorNameWithAlpha(Argb color)
{
    return QStringLiteral("#%1").arg(color, 8, 16, QLatin1Char('0'));
}

ThemePalette::ThemePalette(QObject* parent) : QObject(parent)
{
    rebuild();
}

void ThemePalette::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    rebuild();
    Q_EMIT changed();
}

void ThemePalette::setAccent(const QString& accentName)
{
    const Argb accent = parseArgbName(accentName).value_or(kDefaultAccentColor);
    if (accent == m_accent)
        return;
    m_accent = accent;
    rebuild();
    Q_EMIT changed();
}

QString ThemePalette::textOn(const QString& fillName)
{
    return colorName(textOnFill(parseArgbName(fillName).value_or(kDefaultAccentColor)));
}

QString ThemePalette::readable(const QString& colorName, bool dark)
{
    const Palette& p = paletteFor(dark);
    return aurelo::colorName(readableOn(parseArgbName(colorName).value_or(kDefaultAccentColor),
                                        {p.background, p.surface, p.surfaceAlt}, kBodyTextMinContrast));
}

QString ThemePalette::ring(const QString& colorName, bool dark)
{
    return aurelo::colorName(focusRingFor(parseArgbName(colorName).value_or(kDefaultAccentColor), dark));
}

QVariantMap ThemePalette::chip(const QString& colorName, bool selected, bool dark)
{
    const ChipColors colors =
        chipColors(parseArgbName(colorName).value_or(kDefaultAccentColor), selected, dark);
    return {{QStringLiteral("fill"), aurelo::colorName(colors.fill)},
            {QStringLiteral("hover"), aurelo::colorName(chipFillUnder(colors.fill, false, dark))},
            {QStringLiteral("pressed"), aurelo::colorName(chipFillUnder(colors.fill, true, dark))},
            {QStringLiteral("border"), aurelo::colorName(colors.border)},
            {QStringLiteral("label"), aurelo::colorName(colors.label)},
            {QStringLiteral("cross"), aurelo::colorName(colors.cross)}};
}

QVariantMap ThemePalette::tag(const QString& colorName, bool dark)
{
    const TagColors colors = tagColors(parseArgbName(colorName).value_or(kDefaultAccentColor), dark);
    return {{QStringLiteral("wash"), colorNameWithAlpha(colors.wash)},
            {QStringLiteral("border"), colorNameWithAlpha(colors.border)},
            {QStringLiteral("label"), aurelo::colorName(colors.label)}};
}

void ThemePalette::rebuild()
{
    const Palette& p = paletteFor(m_dark);
    const auto name = [](Argb color) { return QVariant(colorName(color)); };
    m_colors = QVariantMap{
        {QStringLiteral("background"), name(p.background)},
        {QStringLiteral("surface"), name(p.surface)},
        {QStringLiteral("surfaceAlt"), name(p.surfaceAlt)},
        {QStringLiteral("border"), name(p.border)},
        {QStringLiteral("track"), name(p.track)},
        {QStringLiteral("hover"), name(p.hover)},
        {QStringLiteral("pressed"), name(p.pressed)},
        {QStringLiteral("textDark"), name(p.textDark)},
        {QStringLiteral("textBody"), name(p.textBody)},
        {QStringLiteral("textMuted"), name(p.textMuted)},
        {QStringLiteral("grey"), name(p.grey)},
        {QStringLiteral("lightGrey"), name(p.lightGrey)},
        {QStringLiteral("green"), name(p.green)},
        {QStringLiteral("red"), name(p.red)},
        {QStringLiteral("orange"), name(p.orange)},
        {QStringLiteral("slate"), name(p.slate)},
        {QStringLiteral("blue"), name(p.blue)},
        {QStringLiteral("purple"), name(p.purple)},
        {QStringLiteral("warningText"), name(p.warningText)},
        {QStringLiteral("errorFill"), name(p.errorFill)},
        {QStringLiteral("dangerSoft"), name(p.dangerSoft)},
        {QStringLiteral("dangerSoftHover"), name(p.dangerSoftHover)},
        {QStringLiteral("fieldError"), name(p.fieldError)},
        {QStringLiteral("fieldHover"), name(p.fieldHover)},
        {QStringLiteral("snackbar"), name(p.snackbar)},
        {QStringLiteral("shadow"), name(p.shadow)},
        {QStringLiteral("scrim"), name(p.scrim)},
        {QStringLiteral("textOnFill"), name(p.onFill)},
        {QStringLiteral("ink"), name(p.ink)},
        {QStringLiteral("accent"), name(m_accent)},
        {QStringLiteral("accentText"),
         name(readableOn(m_accent, {p.background, p.surface, p.surfaceAlt}, kBodyTextMinContrast))},
        {QStringLiteral("textOnAccent"), name(textOnFill(m_accent))},
        {QStringLiteral("focusRing"), name(focusRingFor(m_accent, m_dark))},
        {QStringLiteral("focusInner"), name(focusInnerFor(m_dark))},
    };
}

} // namespace aurelo
