import QtQuick
import QtQuick.Controls
import Aurelo

// The full-width save button of the account and transfer-rule editors:
// white text on the accent colour.
Button {
    id: button

    property color accent: Theme.slate

    implicitHeight: 50
    focusPolicy: Qt.StrongFocus

    contentItem: Label {
        text: button.text
        color: Theme.textOn(button.accent)
        font.pixelSize: Theme.textSize(15)
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 12
        color: button.down ? Qt.darker(button.accent, 1.15) : button.hovered ? Qt.darker(button.accent, 1.06) : button.accent

        FocusRing {
            shown: button.visualFocus
            corner: 12
        }
    }
}
