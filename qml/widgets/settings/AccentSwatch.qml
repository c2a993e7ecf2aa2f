import QtQuick
import QtQuick.Controls
import Aurelo

// One accent colour choice: a round swatch, ringed in white with a soft glow when chosen.
Item {
    id: swatch

    property color swatchColor
    property bool selected: false
    property string name

    signal chosen

    // Room for the glow around the dot.
    property real dot: 26

    width: dot + 10
    height: dot + 10

    // The glow: fading rings of the swatch's own colour around it.
    Repeater {
        model: swatch.selected ? 3 : 0

        delegate: Rectangle {
            required property int index

            anchors.centerIn: parent
            width: swatch.dot + (index + 1) * 3
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.withAlpha(swatch.swatchColor, 90 - index * 30)
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: swatch.dot
        height: swatch.dot
        radius: swatch.dot / 2
        color: swatch.swatchColor
        border.width: swatch.selected ? 3 : 0
        border.color: Theme.surface
    }

    FocusTapArea {
        corner: width / 2
        ringMargin: 0
        Accessible.role: Accessible.RadioButton
        Accessible.name: swatch.name
        Accessible.checkable: true
        Accessible.checked: swatch.selected
        onClicked: swatch.chosen()
    }
}
