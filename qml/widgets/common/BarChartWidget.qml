import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The ranked list under a donut: colour, category, amount and share per row,
// with the highlight the card shares with its donut.
Column {
    id: list

    // Rows as the rules hand them: label, color, highlightColor, valueText, shareText.
    property var items: []
    property int highlighted: -1

    signal hovered(int index)
    signal tapped(string label)

    visible: items.length > 0
    spacing: 2

    RowLayout {
        width: list.width
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        Label {
            Layout.preferredWidth: 44
            horizontalAlignment: Text.AlignHCenter
            text: "Actual"
            color: Theme.grey
            font.pixelSize: Theme.textSize(11)
            font.weight: Font.DemiBold
        }
    }

    // Counted rather than listed, so a new highlight repaints rows instead of remaking them.
    Repeater {
        model: list.items.length

        delegate: Rectangle {
            id: row

            required property int index
            readonly property var modelData: list.items[index] ?? {}
            readonly property bool lit: list.highlighted === index

            objectName: "barRow_" + index
            width: list.width
            height: Math.max(34, Theme.textSize(34))
            radius: 8
            color: lit ? modelData.highlightColor : "transparent"

            Behavior on color  {
                ColorAnimation {
                    duration: 150
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                spacing: 8

                Rectangle {
                    Layout.preferredWidth: 8
                    Layout.preferredHeight: 8
                    radius: 2
                    color: row.modelData.color
                }

                NameLabel {
                    Layout.fillWidth: true
                    text: row.modelData.label
                    color: row.lit ? Theme.textDark : Theme.textMuted
                    font.pixelSize: Theme.textSize(13)
                    font.weight: row.lit ? Font.DemiBold : Font.Medium
                    elide: Text.ElideRight
                }

                Label {
                    text: row.modelData.valueText
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.DemiBold
                }

                Label {
                    Layout.preferredWidth: Theme.textSize(44)
                    horizontalAlignment: Text.AlignHCenter
                    text: row.modelData.shareText
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(11)
                }
            }

            FocusTapArea {
                corner: row.radius
                Accessible.name: Privacy.spoken(row.modelData.label + ": " + row.modelData.valueText + ", " + row.modelData.shareText)
                onHoveredChanged: list.hovered(hovered || activeFocus ? row.index : -1)
                onActiveFocusChanged: list.hovered(hovered || activeFocus ? row.index : -1)
                onClicked: list.tapped(row.modelData.label)
            }
        }
    }
}
