import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One navigation row: tinted with the accent when selected, plain otherwise.
ItemDelegate {
    id: tile

    property var item: ({})
    property bool selected: false
    property color accent: Theme.slate

    // Up or Down moves the focus to the tile above or below.
    signal stepRequested(bool down)

    implicitHeight: 44
    leftPadding: 14
    rightPadding: 10
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: tile.item.label ?? ""
    Accessible.role: Accessible.PageTab
    Accessible.selectable: true
    Accessible.selected: tile.selected
    Accessible.onPressAction: tile.clicked()
    Keys.onUpPressed: tile.stepRequested(false)
    Keys.onDownPressed: tile.stepRequested(true)
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    background: Rectangle {
        radius: 14
        color: tile.selected ? Theme.withAlpha(tile.accent, 20) : (tile.hovered ? Theme.withAlpha(Theme.grey, 18) : "transparent")
        border.width: 1
        border.color: tile.selected ? Theme.withAlpha(tile.accent, 40) : "transparent"

        Behavior on color  {
            ColorAnimation {
                duration: 180
            }
        }

        Behavior on border.color  {
            ColorAnimation {
                duration: 180
            }
        }

        FocusRing {
            anchors.margins: 0
            shown: tile.visualFocus
            corner: 14
        }
    }

    contentItem: RowLayout {
        spacing: 12

        MIcon {
            name: tile.item.icon ?? ""
            size: 18
            color: tile.selected ? Theme.accentText : Theme.grey

            Behavior on color  {
                ColorAnimation {
                    duration: 180
                }
            }
        }

        Label {
            Layout.fillWidth: true
            text: tile.item.label ?? ""
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Theme.textSize(14)
            font.weight: tile.selected ? Font.Bold : Font.Medium
            color: tile.selected ? Theme.accentText : Theme.textMuted

            Behavior on color  {
                ColorAnimation {
                    duration: 180
                }
            }
        }

        MIcon {
            name: "chevron_right"
            size: 18
            color: Theme.accentText
            opacity: tile.selected ? 1 : 0

            Behavior on opacity  {
                NumberAnimation {
                    duration: 180
                }
            }
        }
    }
}
