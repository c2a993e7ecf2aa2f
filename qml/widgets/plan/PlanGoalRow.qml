import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One goal on the plan page: its colour, name and where it stands against its pace and deadline.
RowLayout {
    id: row

    required property var modelData

    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData.name + ": " + modelData.text

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 5
        implicitWidth: 10
        implicitHeight: 10
        radius: 5
        color: row.modelData.color
    }

    Column {
        Layout.fillWidth: true
        spacing: 2

        Label {
            width: parent.width
            text: row.modelData.name
            color: Theme.textDark
            font.pixelSize: Theme.textSize(14)
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            text: row.modelData.text
            color: Theme.textBody
            font.pixelSize: Theme.textSize(12)
            wrapMode: Text.WordWrap
        }
    }
}
