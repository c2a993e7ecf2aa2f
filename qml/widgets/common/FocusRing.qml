import QtQuick
import Aurelo

// The keyboard focus ring of the custom controls: an outline in the accent
// colour just outside the item it fills, shown while `shown` is true (bind
// it to the control's `visualFocus`).
Rectangle {
    property bool shown: false
    // The corner radius of the item the ring goes round.
    property real corner: 8

    anchors.fill: parent
    anchors.margins: -3
    radius: Math.max(0, corner - anchors.margins)
    color: "transparent"
    border.width: 2
    border.color: AppState.accentColor
    visible: shown
    z: 1
}
