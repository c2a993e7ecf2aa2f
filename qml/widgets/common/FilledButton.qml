import QtQuick
import QtQuick.Controls
import Aurelo

// A button filled with a colour, white text on it.
AbstractButton {
    id: button

    property color fill: Theme.slate
    property real corner: 10

    implicitWidth: Math.max(label.implicitWidth + 32, 64)
    implicitHeight: 36
    hoverEnabled: true
    font.pixelSize: Theme.textSize(14)
    font.weight: Font.DemiBold
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    // Enter presses a focused button as Space does.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Label {
        id: label

        text: button.text
        font: button.font
        color: Theme.textOn(button.fill)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: button.corner
        color: button.pressed ? Qt.darker(button.fill, 1.15) : button.hovered ? Qt.lighter(button.fill, 1.08) : button.fill

        // Outside the fill, so it shows on a button of the accent colour too.
        FocusRing {
            shown: button.visualFocus
            corner: button.corner
        }
    }
}
