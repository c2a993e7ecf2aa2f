import QtQuick
import QtQuick.Controls
import Aurelo

// A compact button of the entry card's action rows: an optional icon and a
// label, in the colours the card gives it.
AbstractButton {
    id: button

    property string iconName
    property color textColor: Theme.textMuted
    property color fillColor: "transparent"
    property color borderColor: "transparent"

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 36
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    background: Rectangle {
        radius: 8
        color: button.fillColor
        border.width: button.visualFocus ? 2 : (button.borderColor.a > 0 ? 1 : 0)
        border.color: button.visualFocus ? Theme.slate : button.borderColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.withAlpha(Theme.textDark, button.down ? 22 : (button.hovered ? 10 : 0))
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            MIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName !== ""
                name: button.iconName
                size: 16
                color: button.textColor
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: button.textColor
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.DemiBold
            }
        }
    }
}
