import QtQuick
import QtQuick.Controls
import Aurelo

// A square icon button beside the new-category field (confirm or cancel).
AbstractButton {
    id: button

    property string iconName
    property color fill: Theme.surface
    property color tint: Theme.textMuted
    property color outline: "transparent"
    property string label

    implicitWidth: 44
    implicitHeight: 44
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: label
    ToolTip.visible: hovered && label !== "" && visible
    ToolTip.text: label
    ToolTip.delay: 500

    background: Rectangle {
        radius: 10
        color: button.fill
        border.width: button.visualFocus ? 2 : (button.outline.a > 0 ? 1 : 0)
        border.color: button.visualFocus ? Theme.textDark : button.outline

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.withAlpha(Theme.textDark, button.down ? 24 : (button.hovered ? 10 : 0))
        }
    }

    contentItem: MIcon {
        name: button.iconName
        size: 20
        color: button.tint
    }
}
