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
    focusPolicy: Qt.StrongFocus
    Accessible.name: tip
    ToolTip.visible: (hovered || visualFocus) && visible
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

        FocusRing {
            anchors.margins: -1
            shown: button.visualFocus
            corner: 14
        }
    }
}
