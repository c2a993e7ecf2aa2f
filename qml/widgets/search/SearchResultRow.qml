import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One search result with an entry card's look: kind and category on the
// left, the description or name, the amount on the right.
Rectangle {
    id: row

    property int index
    property var modelData
    property bool current: false

    signal chosen(int index)

    implicitHeight: 60
    radius: 10
    color: current || tap.hovered ? Theme.background : Theme.surface
    border.color: Theme.border
    Accessible.role: Accessible.Button
    Accessible.name: modelData.name

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: row.modelData.title !== "" ? row.modelData.title : row.modelData.kindLabel
                font.pixelSize: Theme.textSize(15)
                font.weight: Font.DemiBold
                color: Theme.textDark
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Label {
                Layout.fillWidth: true
                text: [row.modelData.kindLabel, row.modelData.type, row.modelData.category].filter(part => part !== "").join(" · ")
                font.pixelSize: Theme.textSize(12)
                color: Theme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Label {
            text: row.modelData.amount
            font.pixelSize: Theme.textSize(15)
            font.weight: Font.Bold
            color: Theme.textDark
        }
    }

    FocusTapArea {
        id: tap

        corner: row.radius
        Accessible.name: row.modelData.name
        onClicked: row.chosen(row.index)
    }
}
