import QtQuick
import QtQuick.Controls
import Aurelo

// The filled button of the entry form and the copy-month dialog: white text on
// the accent colour, a quiet grey while disabled.
AbstractButton {
    id: button

    property color accent: Theme.slate

    implicitWidth: label.implicitWidth + 40
    implicitHeight: 44
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    background: Rectangle {
        radius: 10
        color: !button.enabled ? Theme.border : (button.down ? Qt.darker(button.accent, 1.2) : (button.hovered ? Qt.lighter(button.accent, 1.08) : button.accent))
        border.width: button.visualFocus ? 2 : 0
        border.color: Theme.textDark
    }

    contentItem: Label {
        id: label

        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.text
        color: button.enabled ? Theme.textOn(button.accent) : Theme.grey
        font.pixelSize: Theme.textSize(15)
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
}
