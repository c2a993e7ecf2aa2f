import QtQuick
import QtQuick.Controls
import Aurelo

// The small round icon button in a card's header, with its tooltip.
ToolButton {
    id: button

    property string iconName
    property string tip

    implicitWidth: 28
    implicitHeight: 28
    padding: 0
    ToolTip.visible: hovered
    ToolTip.text: tip
    ToolTip.delay: 300

    contentItem: MIcon {
        name: button.iconName
        size: 20
        color: Theme.grey
    }

    background: Rectangle {
        radius: 14
        color: button.hovered ? Theme.background : "transparent"
    }
}
