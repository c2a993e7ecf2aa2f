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
    focusPolicy: Qt.StrongFocus
    hoverEnabled: enabled
    Accessible.name: label
    ToolTip.visible: (hovered || visualFocus) && visible
    ToolTip.text: label
    ToolTip.delay: 300
    onClicked: button.tapped()

    background: Rectangle {
        radius: 14
        color: button.down ? Theme.lightGrey : (button.hovered ? Theme.pressed : "transparent")

        FocusRing {
            anchors.margins: -1
            shown: button.visualFocus
            corner: 14
        }
    }

    contentItem: MIcon {
        name: button.iconName
        size: 18
        color: button.tint
    }
}
