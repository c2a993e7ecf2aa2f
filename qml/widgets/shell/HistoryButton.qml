import QtQuick
import QtQuick.Controls
import Aurelo

// Undo or redo in the top bar: an icon with the change it takes back as tooltip.
ToolButton {
    id: button

    property string iconName
    property string tip
    property string fallbackTip

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    focusPolicy: Qt.StrongFocus
    ToolTip.visible: (hovered || visualFocus) && visible
    ToolTip.text: tip !== "" ? tip : fallbackTip
    ToolTip.delay: 300
    Accessible.name: tip !== "" ? tip : fallbackTip

    contentItem: MIcon {
        name: button.iconName
        size: 22
        color: button.enabled ? Theme.textDark : Theme.lightGrey
    }

    background: Rectangle {
        radius: 20
        color: button.hovered && button.enabled ? Theme.background : "transparent"

        FocusRing {
            shown: button.visualFocus
            corner: 20
        }
    }
}
