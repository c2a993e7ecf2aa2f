import QtQuick
import Aurelo

// The raised background of a floating button: the fill with a soft shadow under it.
Item {
    property color tint: Theme.slate
    property real radius: 16
    property bool pressed: false
    property bool hovered: false
    property bool focused: false

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        anchors.leftMargin: 1
        anchors.rightMargin: -1
        radius: parent.radius
        color: Theme.withAlpha(Theme.shadow, 38)
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: parent.pressed ? Qt.darker(parent.tint, 1.2) : (parent.hovered ? Qt.lighter(parent.tint, 1.08) : parent.tint)
    }

    FocusRing {
        shown: parent.focused
        corner: parent.radius
    }
}
