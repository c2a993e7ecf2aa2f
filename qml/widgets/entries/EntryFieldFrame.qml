import QtQuick
import Aurelo

// The outline of a text field or drop-down of the entry form: grey at rest,
// the accent colour with the focus, red when the last save marked it.
Rectangle {
    property bool focused: false
    property bool hovered: false
    property bool failed: false
    property color accent: Theme.slate

    radius: 10
    color: failed ? Theme.fieldError : (hovered && !focused ? Theme.fieldHover : Theme.surface)
    border.width: focused || failed ? 2 : 1
    border.color: failed ? Theme.red : (focused ? Theme.ringFor(accent) : (hovered ? Theme.grey : Theme.lightGrey))

    Behavior on border.color  {
        ColorAnimation {
            duration: 120
        }
    }
}
