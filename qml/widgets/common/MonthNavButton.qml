import QtQuick
import QtQuick.Controls
import Aurelo

// One arrow of the month picker: a 28-pixel target that ignores taps when disabled.
AbstractButton {
    id: button

    property string iconName
    property color tint: Theme.slate
    property string label

    signal tapped

    implicitWidth: 28
    implicitHeight: 28
    focusPolicy: Qt.TabFocus
    hoverEnabled: enabled
    Accessible.name: label
    onClicked: button.tapped()

    background: Rectangle {
        radius: 14
        color: button.down ? Theme.lightGrey : (button.hovered ? "#dfe5e8" : "transparent")
        border.width: button.visualFocus ? 1 : 0
        border.color: Theme.slate
    }

    contentItem: MIcon {
        name: button.iconName
        size: 18
        color: button.tint
    }
}
