import QtQuick
import Aurelo

// The keyboard focus ring of the custom controls, shown while `shown` is true
// (bind it to the control's `visualFocus`): just outside the item it fills, a
// dark ring in the accent's hue with a white inner edge, so that it stands
// out against the window, a card and an accent-filled control alike.
Rectangle {
    id: ring

    property bool shown: false
    // The corner radius of the item the ring goes round.
    property real corner: 8

    anchors.fill: parent
    anchors.margins: -3
    radius: Math.max(0, corner - anchors.margins)
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    visible: shown
    z: 1

    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.border.width
        radius: Math.max(0, ring.radius - ring.border.width)
        color: "transparent"
        border.width: 1
        border.color: Theme.focusInner
    }
}
