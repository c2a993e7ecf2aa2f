import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The month's assets by category: a donut above a table of actual against
// planned shares, whose planned column can be edited in place.
ChartCard {
    id: card

    readonly property alias editor: editor
    readonly property color accent: AppState.accentColor

    title: editor.title

    AllocationEditor {
        id: editor

        state: AppState

        active: card.visible
        onFocusReleased: card.forceActiveFocus()
    }

    Column {
        id: cardBody

        width: parent.width
        spacing: 12

        EmptyState {
            visible: editor.isEmpty
            width: parent.width
            message: editor.emptyText
        }

        CategoryDonut {
            objectName: "allocationDonut"
            visible: !editor.isEmpty
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 160
            items: editor.items
            centerLabel: editor.centerLabel
            centerValue: editor.totalText
            highlighted: editor.hovered
            onHoverChanged: index => editor.hovered = index
        }

        Column {
            visible: !editor.isEmpty
            width: parent.width
            spacing: 2

            RowLayout {
                width: parent.width
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }

                // Beside the column titles rather than after them, so the rows
                // need no empty column under it and names keep the room.
                Item {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 26

                    ToolButton {
                        objectName: "allocationEdit"
                        visible: !editor.editing
                        anchors.fill: parent
                        padding: 0
                        onClicked: editor.startEditing()
                        contentItem: MIcon {
                            name: "edit"
                            size: 16
                            color: Theme.grey
                        }
                        background: Rectangle {
                            radius: 13
                            color: parent.hovered ? Theme.background : "transparent"
                        }
                    }
                }

                Label {
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: "Actual"
                    color: Theme.grey
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }

                Label {
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: "Planned"
                    color: Theme.grey
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }

            // Counted rather than listed, so typing and hovering update rows in place.
            Repeater {
                model: editor.rows.length

                delegate: Rectangle {
                    id: row

                    required property int index
                    readonly property var info: editor.rows[index] ?? {}
                    readonly property bool lit: editor.hovered === index

                    objectName: "allocationRow_" + index
                    width: parent.width
                    height: 36
                    radius: 8
                    color: lit ? info.highlightColor : "transparent"

                    Behavior on color  {
                        ColorAnimation {
                            duration: 150
                        }
                    }

                    HoverHandler {
                        onHoveredChanged: editor.hovered = hovered ? row.index : (editor.hovered === row.index ? -1 : editor.hovered)
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        spacing: 8

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            spacing: 6

                            Rectangle {
                                Layout.preferredWidth: 8
                                Layout.preferredHeight: 8
                                radius: 2
                                color: row.info.color ?? "transparent"
                            }

                            Label {
                                Layout.fillWidth: true
                                // Takes whatever the figures leave, however long the name.
                                Layout.preferredWidth: 1
                                text: row.info.label ?? ""
                                color: row.lit ? Theme.textDark : Theme.textMuted
                                font.pixelSize: 13
                                font.weight: row.lit ? Font.DemiBold : Font.Medium
                                elide: Text.ElideRight
                            }

                            Label {
                                text: row.info.valueText ?? ""
                                color: Theme.textDark
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }

                            Label {
                                Layout.preferredWidth: 40
                                horizontalAlignment: Text.AlignHCenter
                                text: row.info.shareText ?? ""
                                color: Theme.grey
                                font.pixelSize: 11
                            }

                            TapHandler {
                                cursorShape: Qt.PointingHandCursor
                                onTapped: editor.openCategory(row.info.label)
                            }
                        }

                        Item {
                            Layout.preferredWidth: 40
                            Layout.fillHeight: true

                            Label {
                                visible: !editor.editing || !row.info.hasField
                                anchors.centerIn: parent
                                text: row.info.plannedText ?? ""
                                color: Theme.textBody
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                            }

                            Rectangle {
                                visible: editor.editing && row.info.hasField
                                anchors.centerIn: parent
                                width: 40
                                height: 26
                                radius: 6
                                color: row.info.invalid ? "#ffebee" : "#f5f7fa"
                                border.width: row.info.invalid || field.activeFocus ? 1.5 : 0
                                border.color: row.info.invalid ? Theme.red : Theme.lightGrey

                                TextInput {
                                    id: field

                                    objectName: "allocationField_" + row.index
                                    anchors.fill: parent
                                    anchors.leftMargin: 3
                                    anchors.rightMargin: 11
                                    horizontalAlignment: TextInput.AlignHCenter
                                    verticalAlignment: TextInput.AlignVCenter
                                    clip: true
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                    color: Theme.textDark
                                    selectByMouse: true
                                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                                    text: row.info.fieldText ?? ""
                                    onTextEdited: editor.setFieldText(row.info.label, text)
                                    onAccepted: card.forceActiveFocus()
                                }

                                Label {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "%"
                                    color: Theme.grey
                                    font.pixelSize: 10
                                }
                            }
                        }
                    }
                }
            }

            RowLayout {
                visible: editor.editing
                width: parent.width
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    objectName: "allocationTotal"
                    text: editor.editingSumText
                    color: editor.editingSumColor
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }

                Button {
                    objectName: "allocationCancel"
                    text: "Cancel"
                    flat: true
                    onClicked: editor.cancelEditing()
                }

                FilledButton {
                    objectName: "allocationSave"
                    text: "Save"
                    fill: card.accent
                    implicitHeight: 32
                    corner: 8
                    onClicked: editor.saveAll()
                }
            }

            Label {
                objectName: "allocationError"
                visible: editor.editing && editor.error !== ""
                width: parent.width
                text: editor.error
                color: Theme.red
                font.pixelSize: 12
                wrapMode: Text.WordWrap
            }
        }
    }

    // A tap outside a field only takes the focus away.
    TapHandler {
        enabled: editor.editing
        onTapped: card.forceActiveFocus()
    }
}
