pragma Singleton
import QtQuick
import Aurelo

// Colours and sizes shared by every page. The colours are the theme in force
// (light or dark, see Appearance), decided in C++.
QtObject {
    readonly property var _colors: ThemeColors.colors
    readonly property bool dark: ThemeColors.dark

    readonly property color background: _colors.background
    readonly property color surface: _colors.surface
    // Panels inside a card: stat boxes, rows, forms.
    readonly property color surfaceAlt: _colors.surfaceAlt
    readonly property color border: _colors.border
    // Progress tracks, chart grid lines, the month bar.
    readonly property color track: _colors.track
    readonly property color hover: _colors.hover
    readonly property color pressed: _colors.pressed
    readonly property color textDark: _colors.textDark
    readonly property color textBody: _colors.textBody
    readonly property color textMuted: _colors.textMuted
    readonly property color grey: _colors.grey
    readonly property color lightGrey: _colors.lightGrey
    readonly property color green: _colors.green
    readonly property color red: _colors.red
    readonly property color orange: _colors.orange
    readonly property color slate: _colors.slate
    readonly property color blue: _colors.blue
    readonly property color purple: _colors.purple
    readonly property color warningText: _colors.warningText
    readonly property color errorFill: _colors.errorFill
    readonly property color dangerSoft: _colors.dangerSoft
    readonly property color dangerSoftHover: _colors.dangerSoftHover
    readonly property color fieldError: _colors.fieldError
    readonly property color fieldHover: _colors.fieldHover
    readonly property color snackbar: _colors.snackbar
    readonly property color shadow: _colors.shadow
    readonly property color scrim: _colors.scrim
    // Light text on a strong fill, and dark text on a fill too light for it.
    readonly property color textOnFill: _colors.textOnFill
    readonly property color ink: _colors.ink
    // The person's accent as a fill, as text on the page, and the text on it.
    readonly property color accent: _colors.accent
    readonly property color accentText: _colors.accentText
    readonly property color textOnAccent: _colors.textOnAccent
    readonly property color focusRing: _colors.focusRing
    readonly property color focusInner: _colors.focusInner

    readonly property string fontFamily: "DM Sans"
    // How much larger than designed the texts are drawn: the person's system font size.
    readonly property real textScale: SystemFont.scale

    // A text size designed as `pixels`, at the person's font size.
    function textSize(pixels: real): int {
        return Math.max(1, Math.round(pixels * textScale));
    }

    // The text colour that reads on `fill`.
    function textOn(fill) {
        return ThemeColors.textOn(String(fill));
    }

    // A text in `c` (a goal's, an account's or a type's own colour) that
    // reads on the window, a card and a panel of this theme.
    function readable(c) {
        return ThemeColors.readable(String(c), dark);
    }

    // The focus ring in `c` (a field's or a sheet's own colour), made to stand
    // out from the cards and the window of this theme.
    function ringFor(c) {
        return ThemeColors.ring(String(c), dark);
    }

    // A filter chip's colours in `c`, chosen or not: {fill, hover, pressed, border, label, cross}.
    function chipColors(c, selected: bool) {
        return ThemeColors.chip(String(c), selected, dark);
    }

    // A tag's or a badge's colours in `c`: {wash, border, label}.
    function tagColors(c) {
        return ThemeColors.tag(String(c), dark);
    }

    // `c` with its alpha replaced by `alpha` of 255.
    function withAlpha(c, alpha) {
        const k = Qt.lighter(c, 1);
        return Qt.rgba(k.r, k.g, k.b, alpha / 255);
    }
}
