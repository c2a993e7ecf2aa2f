import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The keyboard shortcuts of the window, each with what it does.
ModalSheet {
    id: sheet

    contentNaturalHeight: column.implicitHeight
    initialFocus: closeButton

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: SheetScrollBar {
            view: scroller
        }

        ColumnLayout {
            id: column

            width: scroller.width
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 4

                Label {
                    Layout.fillWidth: true
                    text: "Keyboard Shortcuts"
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(20)
                    font.weight: Font.Bold
                }

                CloseSquare {
                    id: closeButton
                    closes: "keyboard shortcuts"

                    objectName: "keyboardShortcutsClose"
                    onClicked: sheet.close()
                }
            }

            Column {
                id: lines

                Layout.fillWidth: true
                spacing: 10

                Repeater {
                    model: KeyboardShortcuts.items

                    delegate: Row {
                        id: line

                        required property var modelData
                        required property int index

                        objectName: "shortcutLine_" + index
                        width: lines.width
                        spacing: 16

                        Label {
                            id: keys

                            width: Math.min(170, line.width * 0.42)
                            text: line.modelData.keys
                            color: Theme.textDark
                            font.pixelSize: Theme.textSize(13)
                            font.weight: Font.DemiBold
                            wrapMode: Text.WordWrap
                        }

                        Label {
                            width: line.width - keys.width - line.spacing
                            text: line.modelData.description
                            color: Theme.textBody
                            font.pixelSize: Theme.textSize(13)
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }
}
