import QtQuick
import QtQuick.Controls
import Aurelo

// One selectable pill of the filter boxes, drawn in the colours its rule chose;
// a tap anywhere on it toggles it.
AbstractButton {
    id: chip

    // A FilterChipData: its label, whether selected, and the colour it is
    // drawn in; the theme works out its fill, outline and label from that.
    property var chipData: ({})
    readonly property var colors: Theme.chipColors(chipData.color ?? Theme.slate, checked)

    // As wide as when selected (bold, with its cross) also while not selected,
    // so that a press never moves the chip, or the chips after it, to another line.
    readonly property real naturalWidth: Math.ceil(boldLabel.advanceWidth + 5 + cross.implicitWidth) + 24
    // A very long name is cut to the width of the box, once the box has one.
    implicitWidth: parent && parent.width > 0 ? Math.min(naturalWidth, parent.width) : naturalWidth
    implicitHeight: 30
    checkable: false
    checked: chipData.selected ?? false
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: chipData.label ?? ""
    Accessible.role: Accessible.CheckBox

    background: Rectangle {
        radius: height / 2
        color: chip.down ? chip.colors.pressed : (chip.hovered ? chip.colors.hover : chip.colors.fill)
        border.width: 1.5
        border.color: chip.colors.border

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

        FocusRing {
            shown: chip.visualFocus
            corner: chip.height / 2
        }
    }

    TextMetrics {
        id: boldLabel

        text: chip.chipData.label ?? ""
        font.family: chip.font.family
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.Bold
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Row {
            id: content

            anchors.centerIn: parent
            spacing: 5

            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, chip.width - 24 - (cross.visible ? cross.implicitWidth + content.spacing : 0))
                elide: Text.ElideRight
                text: chip.chipData.label ?? ""
                color: chip.colors.label
                font.pixelSize: Theme.textSize(12)
                font.weight: chip.checked ? Font.Bold : Font.Medium

                Behavior on color  {
                    ColorAnimation {
                        duration: 150
                    }
                }
            }

            Label {
                id: cross

                anchors.verticalCenter: parent.verticalCenter
                visible: chip.checked
                text: "×"
                color: chip.colors.cross
                font.pixelSize: Theme.textSize(14)
                font.weight: Font.Bold
            }
        }
    }
}
