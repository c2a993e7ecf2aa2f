import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The month's total of one entry type, at the top of a list page.
Rectangle {
    id: card

    property string typeName
    property color tint: Theme.slate
    property string amountText

    implicitWidth: Math.max(148, column.implicitWidth + 32)
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: Theme.surface
    border.width: 1
    border.color: Theme.border

    ColumnLayout {
        id: column

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        RowLayout {
            spacing: 8

            Rectangle {
                Layout.preferredWidth: 10
                Layout.preferredHeight: 10
                radius: 3
                color: card.tint
            }

            Label {
                text: card.typeName
                color: Theme.textMuted
                font.pixelSize: Theme.textSize(12)
                font.weight: Font.Medium
            }
        }

        Label {
            text: card.amountText
            color: Theme.textDark
            font.pixelSize: Theme.textSize(20)
            font.weight: Font.Bold
        }
    }
}
