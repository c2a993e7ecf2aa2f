import QtQuick
import Aurelo

// The thin upright line between groups of chips in a filter box.
Item {
    implicitWidth: 1
    implicitHeight: 30

    Rectangle {
        anchors.centerIn: parent
        width: 1
        height: 20
        color: Theme.lightGrey
    }
}
