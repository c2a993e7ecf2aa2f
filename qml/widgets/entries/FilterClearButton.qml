import QtQuick
import QtQuick.Controls
import Aurelo

// The small grey "Clear all" text button at the end of a filter box.
AbstractButton {
    id: button

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 30
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: label.text

    background: Rectangle {
        radius: 15
        color: button.down ? Theme.border : (button.hovered ? Theme.background : "transparent")
        border.width: button.visualFocus ? 1 : 0
        border.color: Theme.slate
    }

    contentItem: Label {
        id: label

        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Clear all"
        color: Theme.grey
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.Medium
        font.underline: button.hovered
    }
}
