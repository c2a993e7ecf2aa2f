import QtQuick
import QtQuick.Controls
import Aurelo

// One figure of the projection: "In 10 years", its month, the amount and the band's range.
Rectangle {
    id: box

    required property var modelData

    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: Theme.background
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData.label + ", " + modelData.month + ": " + modelData.value + ", " + modelData.range

    Column {
        id: column

        x: 10
        y: 10
        width: parent.width - 20
        spacing: 2

        Label {
            width: parent.width
            text: box.modelData.label
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(12)
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            text: box.modelData.value
            color: Theme.textDark
            font.pixelSize: Theme.textSize(18)
            font.weight: Font.Bold
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            text: box.modelData.month
            color: Theme.textBody
            font.pixelSize: Theme.textSize(12)
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            text: box.modelData.range
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(11)
            wrapMode: Text.WordWrap
        }
    }
}
