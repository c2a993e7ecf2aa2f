import QtQuick
import QtQuick.Controls
import Aurelo

// The extended floating add button: a plus icon and a label on the given colour.
RoundButton {
    id: fab

    property string label
    property color tint: Theme.slate

    implicitHeight: 52
    leftPadding: 18
    rightPadding: 22
    radius: 16
    focusPolicy: Qt.StrongFocus
    Accessible.name: label
    background: FabBackground {
        tint: fab.tint
        radius: 16
        pressed: fab.down
        hovered: fab.hovered
        focused: fab.visualFocus
    }

    contentItem: Row {
        spacing: 8

        MIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "add"
            size: 22
            color: Theme.textOn(fab.tint)
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: fab.label
            color: Theme.textOn(fab.tint)
            font.pixelSize: Theme.textSize(15)
            font.weight: Font.DemiBold
        }
    }
}
