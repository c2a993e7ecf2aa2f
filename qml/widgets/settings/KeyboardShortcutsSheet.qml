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
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }

                CloseSquare {
                    id: closeButton

                    objectName: "keyboardShortcutsClose"
                    onClicked: sheet.close()
                }
            }

            Repeater {
                model: KeyboardShortcuts.items

                delegate: RowLayout {
                    id: line

                    required property var modelData
                    required property int index

                    objectName: "shortcutLine_" + index
                    Layout.fillWidth: true
                    spacing: 16

                    Label {
                        Layout.preferredWidth: Math.min(170, column.width * 0.42)
                        Layout.alignment: Qt.AlignTop
                        text: line.modelData.keys
                        color: Theme.textDark
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                    }

                    Label {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        text: line.modelData.description
                        color: Theme.textBody
                        font.pixelSize: 13
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
