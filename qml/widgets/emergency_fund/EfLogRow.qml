import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One logged month: month and note at the left, balance and contribution at the right.
Item {
    id: item

    property var row: ({})
    property bool last: false

    implicitHeight: content.implicitHeight + 20

    RowLayout {
        id: content

        y: 10
        width: parent.width
        spacing: 12

        Column {
            Layout.fillWidth: true
            spacing: 2

            Label {
                width: parent.width
                text: item.row.month
                color: Theme.textDark
                font.pixelSize: Theme.textSize(14)
                font.weight: Font.Bold
                elide: Text.ElideRight
            }

            Label {
                width: parent.width
                visible: text !== ""
                text: item.row.note
                color: Theme.grey
                font.pixelSize: Theme.textSize(12)
                elide: Text.ElideRight
            }
        }

        Column {
            Layout.alignment: Qt.AlignTop
            spacing: 2

            Label {
                anchors.right: parent.right
                text: item.row.balance
                color: Theme.textDark
                font.pixelSize: Theme.textSize(14)
                font.weight: Font.Bold
            }

            Label {
                anchors.right: parent.right
                visible: text !== ""
                text: item.row.contribution
                color: Theme.green
                font.pixelSize: Theme.textSize(12)
                font.weight: Font.Medium
            }
        }
    }

    Rectangle {
        visible: !item.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}
