import QtQuick
import QtQuick.Controls
import Aurelo

// The small light square with "×" that closes a sheet.
AbstractButton {
    id: button

    // What it closes, for its accessible name ("Close goal editor").
    property string closes: ""

    implicitWidth: 32
    implicitHeight: 32
    focusPolicy: Qt.StrongFocus
    Accessible.name: closes === "" ? "Close" : "Close " + closes
    ToolTip.visible: (hovered || visualFocus) && visible
    ToolTip.text: "Close"
    ToolTip.delay: 300

    contentItem: Label {
        text: "×"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.textBody
        font.pixelSize: Theme.textSize(20)
    }

    background: Rectangle {
        radius: 8
        color: button.hovered ? Theme.hover : Theme.background

        // Inside the square, as it sits at the edge of a sheet that clips.
        FocusRing {
            anchors.margins: 0
            shown: button.visualFocus
            corner: 8
        }
    }
}
