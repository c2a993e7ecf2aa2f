import QtQuick
import QtQuick.Controls
import Aurelo

// A small mark on an entry card ("EF", or a goal link with its flag icon).
Rectangle {
    id: mark

    property string label
    property string iconName
    property color tint: Theme.green
    readonly property var _colors: Theme.tagColors(tint)

    // From the text's own width: the row's follows the label's cut width, which follows the mark's.
    implicitWidth: text.implicitWidth + (iconName !== "" ? icon.width + 3 : 0) + 12
    implicitHeight: Math.max(20, text.implicitHeight + 4)
    radius: 6
    color: _colors.wash

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 3

        MIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            visible: mark.iconName !== ""
            name: mark.iconName
            size: 12
            color: mark._colors.label
        }

        Label {
            id: text

            anchors.verticalCenter: parent.verticalCenter
            // Cut when the mark is narrower than its text, as a long goal name makes it.
            width: Math.min(implicitWidth, mark.width - 12 - (mark.iconName !== "" ? icon.width + 3 : 0))
            elide: Text.ElideRight
            text: mark.label
            color: mark._colors.label
            font.pixelSize: Theme.textSize(10)
            font.weight: Font.Bold
        }
    }
}
