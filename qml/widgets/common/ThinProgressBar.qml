import QtQuick
import Aurelo

// A thin rounded progress bar; `value` is clamped to 0 … 1.
Rectangle {
    property real value: 0
    property color tint: Theme.blue

    implicitHeight: 6
    Accessible.role: Accessible.ProgressBar
    radius: height / 2
    color: Theme.track

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, parent.value))
        height: parent.height
        radius: parent.radius
        color: parent.tint
    }
}
