import QtQuick
import QtQuick.Controls
import Aurelo

// The one button for what a card offers and for the answer that keeps things
// as they are in a question asked in place: Edit outlined in the card's
// colour, Delete in red on a light red, Cancel outlined in grey, Edit and
// Delete with their icons. A question's go-ahead is a FilledButton in red.
AbstractButton {
    id: button

    // "edit", "delete" or "cancel".
    property string kind: "edit"
    // The colour of an Edit: the card's own.
    property color tint: Theme.slate
    readonly property color ink: kind === "delete" ? Theme.red : (kind === "cancel" ? Theme.textMuted : Theme.readable(tint))

    text: kind === "edit" ? "Edit" : (kind === "delete" ? "Delete" : "Cancel")
    implicitWidth: row.implicitWidth + 28
    implicitHeight: Math.max(36, row.implicitHeight + 12)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    background: Rectangle {
        radius: 8
        color: Theme.withAlpha(button.ink, button.kind === "delete" ? (button.hovered ? 40 : 24) : (button.hovered ? 16 : 0))
        border.width: button.kind === "delete" ? 0 : 1
        border.color: button.kind === "cancel" ? Theme.lightGrey : Theme.withAlpha(button.ink, 140)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.withAlpha(button.ink, button.down ? 30 : 0)
        }

        FocusRing {
            shown: button.visualFocus
            corner: 8
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            MIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.kind !== "cancel"
                name: button.kind === "edit" ? "edit" : "delete_outline"
                size: 16
                color: button.ink
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: button.ink
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.DemiBold
            }
        }
    }
}
