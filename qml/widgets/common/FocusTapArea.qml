import QtQuick
import QtQuick.Controls
import Aurelo

// Makes the item it fills a button for the keyboard as for the pointer: it
// takes the focus with Tab, Space and Enter press it, and it shows the focus
// ring round the item. Custom cards, rows, tiles and swatches use it where a
// MouseArea alone would leave them out of reach of the keyboard.
AbstractButton {
    id: area

    // The corner radius of the item, for the focus ring.
    property real corner: 8
    // Where the ring goes: just outside the item, or inside it (0) where the item clips.
    property real ringMargin: -3

    anchors.fill: parent
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button

    HoverHandler {
        cursorShape: area.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    FocusRing {
        anchors.margins: area.ringMargin
        shown: area.visualFocus
        corner: area.corner
    }
}
