import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A white section card with an upper-case title and an optional add button.
Item {
    id: card

    property string title
    property bool addable: false
    default property alias content: body.data

    signal add

    implicitWidth: 320
    implicitHeight: frame.height + 16

    Rectangle {
        // A faint shadow one pixel below the card.
        x: frame.x - 0.5
        y: frame.y + 1
        width: frame.width + 1
        height: frame.height + 1.5
        radius: 17
        color: Theme.withAlpha(Theme.shadow, 15)
    }

    Rectangle {
        id: frame

        width: card.width
        height: column.implicitHeight + 32
        radius: 16
        color: Theme.surface

        ColumnLayout {
            id: column

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 28
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    text: card.title.toUpperCase()
                    color: Theme.textMuted
                    font.pixelSize: Theme.textSize(12)
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                    elide: Text.ElideRight
                }

                ToolButton {
                    id: addButton

                    objectName: card.objectName + "_add"
                    visible: card.addable
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    padding: 0
                    focusPolicy: Qt.StrongFocus
                    ToolTip.visible: (hovered || visualFocus) && visible
                    ToolTip.text: "Add entry"
                    Accessible.name: "Add " + card.title + " entry"
                    onClicked: card.add()
                    contentItem: MIcon {
                        name: "add"
                        size: 20
                        color: Theme.grey
                    }
                    background: Rectangle {
                        radius: 14
                        color: addButton.hovered ? Theme.background : "transparent"

                        FocusRing {
                            anchors.margins: -1
                            shown: addButton.visualFocus
                            corner: 14
                        }
                    }
                }
            }

            Item {
                id: body

                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
        }
    }
}
