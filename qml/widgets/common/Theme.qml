pragma Singleton
import QtQuick
import Aurelo

// Colours and sizes shared by every page.
QtObject {
    readonly property color background: "#f0f4f5"
    readonly property color surface: "#ffffff"
    readonly property color border: "#e3e9ec"
    readonly property color textDark: "#263238"
    readonly property color textBody: "#455a64"
    readonly property color textMuted: "#607d8b"
    readonly property color grey: "#90a4ae"
    readonly property color lightGrey: "#cfd8dc"
    readonly property color green: "#26a69a"
    readonly property color red: "#ef5350"
    readonly property color orange: "#ffa726"
    readonly property color slate: "#546e7a"
    readonly property string fontFamily: "DM Sans"
    // How much larger than designed the texts are drawn: the person's system font size.
    readonly property real textScale: SystemFont.scale

    // A text size designed as `pixels`, at the person's font size.
    function textSize(pixels: real): int {
        return Math.max(1, Math.round(pixels * textScale));
    }

    // `c` with its alpha replaced by `alpha` of 255.
    function withAlpha(c, alpha) {
        const k = Qt.lighter(c, 1);
        return Qt.rgba(k.r, k.g, k.b, alpha / 255);
    }
}
