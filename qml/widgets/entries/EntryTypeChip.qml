import QtQuick
import QtQuick.Controls
import Aurelo

// One type choice of the entry form: filled in the accent colour when chosen.
AbstractButton {
    id: chip

    property bool chosen: false
    property color accent: Theme.slate

    implicitHeight: 42
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    background: Rectangle {
        radius: 10
        color: chip.chosen ? chip.accent : (chip.hovered ? Theme.hover : Theme.surfaceAlt)
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? Theme.textDark : (chip.chosen ? chip.accent : Theme.lightGrey)

        Behavior on color  {
            ColorAnimation {
                duration: 150
            }
        }
    }

    contentItem: Label {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: chip.text
        color: chip.chosen ? Theme.textOn(chip.accent) : Theme.textMuted
        font.pixelSize: Theme.textSize(14)
        font.weight: chip.chosen ? Font.Bold : Font.Medium
        elide: Text.ElideRight
    }
}
