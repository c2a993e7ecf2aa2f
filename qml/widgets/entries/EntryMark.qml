import QtQuick
import QtQuick.Controls
import Aurelo

// A small mark on an entry card ("EF", or a goal link with its flag icon).
Rectangle {
    id: mark

    property string label
    property string iconName
    property color tint: Theme.green

    implicitWidth: row.implicitWidth + 12
    implicitHeight: 20
    radius: 6
    color: Theme.withAlpha(tint, 30)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 3

        MIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: mark.iconName !== ""
            name: mark.iconName
            size: 12
            color: mark.tint
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            // Cut when the mark is narrower than its text, as a long goal name makes it.
            width: Math.min(implicitWidth, mark.width - 12 - (mark.iconName !== "" ? 15 : 0))
            elide: Text.ElideRight
            text: mark.label
            color: mark.tint
            font.pixelSize: Theme.textSize(10)
            font.weight: Font.Bold
        }
    }
}
