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

    // Editing starts in the first planned field, so the keyboard can type at once.
    function focusFirstField() {
        for (let i = 0; i < rows.count; ++i) {
            const input = rows.itemAt(i).input;
            if (input.visible) {
                input.forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
    }

    function save() {
        editor.saveAll();
        if (!editor.editing)
            pencil.forceActiveFocus(Qt.TabFocusReason);
    }

    function cancel() {
        editor.cancelEditing();
        pencil.forceActiveFocus(Qt.TabFocusReason);
    }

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
                        id: pencil

                        objectName: "allocationEdit"
                        visible: !editor.editing
                        anchors.fill: parent
                        padding: 0
                        focusPolicy: Qt.StrongFocus
                        ToolTip.visible: (hovered || visualFocus) && visible
                        ToolTip.text: "Edit planned shares"
                        ToolTip.delay: 300
                        Accessible.name: "Edit planned shares"
                        onClicked: {
                            editor.startEditing();
                            card.focusFirstField();
                        }
                        contentItem: MIcon {
                            name: "edit"
                            size: 16
                            color: Theme.grey
                        }
                        background: Rectangle {
                            radius: 13
                            color: pencil.hovered ? Theme.background : "transparent"

                            FocusRing {
                                anchors.margins: -1
                                shown: pencil.visualFocus
                                corner: 13
                            }
                        }
                    }
                }

                Label {
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: "Actual"
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(11)
                    font.weight: Font.DemiBold
                }

                Label {
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: "Planned"
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(11)
                    font.weight: Font.DemiBold
                }
            }

            // Counted rather than listed, so typing and hovering update rows in place.
            Repeater {
                id: rows

                model: editor.rows.length

                delegate: Rectangle {
                    id: row

                    required property int index
                    readonly property var info: editor.rows[index] ?? {}
                    readonly property bool lit: editor.hovered === index
                    readonly property alias input: field

                    objectName: "allocationRow_" + index
                    width: parent.width
                    // A long name takes a second line rather than being cut short.
                    height: Math.max(36, nameLabel.implicitHeight + 14)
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

                    // The row but its planned column opens the category's entries.
                    FocusTapArea {
                        anchors.fill: undefined
                        width: parent.width - 48
                        height: parent.height
                        corner: row.radius
                        Accessible.name: Privacy.spoken((row.info.label ?? "") + ": " + (row.info.valueText ?? "") + ", " + (row.info.shareText ?? ""))
                        Accessible.description: row.info.plannedText ?? ""
                        onClicked: editor.openCategory(row.info.label)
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

                            NameLabel {
                                id: nameLabel

                                Layout.fillWidth: true
                                // Takes whatever the figures leave, however long the name.
                                Layout.preferredWidth: 1
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                lineHeight: 0.95
                                // Its box is as tall as two lines; one line stands in the middle of the row.
                                verticalAlignment: Text.AlignVCenter
                                text: row.info.label ?? ""
                                color: row.lit ? Theme.textDark : Theme.textMuted
                                font.pixelSize: Theme.textSize(13)
                                font.weight: row.lit ? Font.DemiBold : Font.Medium
                                elide: Text.ElideRight
                            }

                            Label {
                                text: row.info.valueText ?? ""
                                color: Theme.textDark
                                font.pixelSize: Theme.textSize(13)
                                font.weight: Font.DemiBold
                            }

                            Label {
                                Layout.preferredWidth: Theme.textSize(40)
                                horizontalAlignment: Text.AlignHCenter
                                text: row.info.shareText ?? ""
                                color: Theme.grey
                                font.pixelSize: Theme.textSize(11)
                            }
                        }

                        Item {
                            Layout.preferredWidth: Theme.textSize(40)
                            Layout.fillHeight: true

                            Label {
                                visible: !editor.editing || !row.info.hasField
                                anchors.centerIn: parent
                                text: row.info.plannedText ?? ""
                                color: Theme.textBody
                                font.pixelSize: Theme.textSize(12)
                                font.weight: Font.DemiBold
                            }

                            Rectangle {
                                visible: editor.editing && row.info.hasField
                                anchors.centerIn: parent
                                width: Theme.textSize(40)
                                height: Theme.textSize(26)
                                radius: 6
                                color: row.info.invalid ? Theme.dangerSoft : Theme.surfaceAlt
                                border.width: row.info.invalid || field.activeFocus ? 1.5 : 0
                                border.color: row.info.invalid ? Theme.red : field.activeFocus ? Theme.ringFor(card.accent) : Theme.lightGrey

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
                                    font.pixelSize: Theme.textSize(12)
                                    color: Theme.textDark
                                    selectByMouse: true
                                    activeFocusOnTab: true
                                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                                    Accessible.role: Accessible.EditableText
                                    Accessible.name: "Planned share of " + (row.info.label ?? "")
                                    text: row.info.fieldText ?? ""
                                    onTextEdited: editor.setFieldText(row.info.label, text)
                                    Keys.onReturnPressed: card.save()
                                    Keys.onEnterPressed: card.save()
                                    Keys.onEscapePressed: card.cancel()
                                }

                                Label {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "%"
                                    color: Theme.grey
                                    font.pixelSize: Theme.textSize(10)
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
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.DemiBold
                }

                Button {
                    objectName: "allocationCancel"
                    text: "Cancel"
                    flat: true
                    onClicked: card.cancel()
                }

                FilledButton {
                    objectName: "allocationSave"
                    text: "Save"
                    fill: card.accent
                    implicitHeight: 32
                    corner: 8
                    onClicked: card.save()
                }
            }

            Label {
                objectName: "allocationError"
                visible: editor.editing && editor.error !== ""
                width: parent.width
                text: editor.error
                color: Theme.red
                font.pixelSize: Theme.textSize(12)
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
