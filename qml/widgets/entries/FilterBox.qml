import QtQuick
import QtQuick.Controls
import Aurelo

// The white box of a filter bar: its caption sits on the top border, on a
// white patch that interrupts the line; the chips wrap inside.
Item {
    id: box

    property string caption
    default property alias chips: flow.data
    // The width the chips wrap in, and the room between them.
    readonly property real rowWidth: flow.width
    readonly property real chipSpacing: flow.spacing

    implicitHeight: frame.y + flow.implicitHeight + 28

    Rectangle {
        id: frame

        y: captionLabel.height / 2
        width: box.width
        height: box.height - y
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
    }

    Rectangle {
        x: 12
        width: captionLabel.implicitWidth + 10
        height: captionLabel.height
        color: Theme.surface

        Label {
            id: captionLabel

            x: 5
            text: box.caption
            color: Theme.grey
            font.pixelSize: Theme.textSize(10)
            font.weight: Font.Bold
            font.letterSpacing: 1
        }
    }

    Flow {
        id: flow

        x: 14
        y: frame.y + 14
        width: box.width - 28
        spacing: 8
    }
}
