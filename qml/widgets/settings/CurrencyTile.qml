import QtQuick
import QtQuick.Controls
import Aurelo

// One currency of the settings page: its symbol over its code, its name as tooltip.
Rectangle {
    id: tile

    property string code
    property string symbol
    property string name
    property bool selected: false
    property color accent

    signal chosen

    width: 68
    height: 58
    radius: 12
    color: selected ? accent : Theme.background
    border.width: 1
    border.color: selected ? accent : Theme.lightGrey

    Behavior on color  {
        ColorAnimation {
            duration: 150
        }
    }

    Behavior on border.color  {
        ColorAnimation {
            duration: 150
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 1

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, tile.width - 8)
            text: tile.symbol
            color: tile.selected ? Theme.textOn(tile.accent) : Theme.textDark
            font.pixelSize: Theme.textSize(18)
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.code
            color: tile.selected ? Theme.textOn(tile.accent) : Theme.textMuted
            font.pixelSize: Theme.textSize(11)
            font.weight: Font.Medium
        }
    }

    FocusTapArea {
        id: area

        corner: tile.radius
        Accessible.role: Accessible.RadioButton
        Accessible.name: tile.name
        Accessible.checkable: true
        Accessible.checked: tile.selected
        ToolTip.visible: (hovered || visualFocus) && visible
        ToolTip.delay: 400
        ToolTip.text: tile.name
        onClicked: tile.chosen()
    }
}
