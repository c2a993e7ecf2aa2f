import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The form in which a goal is created or changed, in a sheet rising from the
// bottom of the window. It never touches the store: a successful save emits
// `saved` with the finished goal and closes the sheet.
//   GoalEditorSheet { id: goalEditor; onSaved: goal => ... }
//   goalEditor.openGoal({}, 0, 0)                       // a new goal
//   goalEditor.openGoal(goalMap, linkedCount, current)  // an existing goal
ModalSheet {
    id: sheet

    property color accent: AppState.accentColor
    readonly property alias editor: editor

    // The finished goal: id, name, target, current, deadline and description
    // (null when absent) and color, as the store's goal maps carry them.
    signal saved(var goal)

    // Opens the editor; an empty map starts a new goal. The inputs are read
    // once here and do not follow later changes of the store.
    // Enter saves from any field; a goal that passes the checks closes the sheet.
    function save() {
        if (editor.save())
            sheet.close();
    }

    function openGoal(existing, linkedCount, autoCurrent) {
        editor.open(existing ?? {}, linkedCount ?? 0, autoCurrent ?? 0);
        scroller.contentY = 0;
        open();
    }

    maxHeightRatio: 0.92
    contentNaturalHeight: form.implicitHeight
    objectName: "goalEditorSheet"
    initialFocus: nameField.input

    GoalEditor {
        id: editor

        onSaved: goal => sheet.saved(goal)
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Keys.onReturnPressed: sheet.save()
        Keys.onEnterPressed: sheet.save()
        ScrollBar.vertical: SheetScrollBar {
            view: scroller
        }

        ColumnLayout {
            id: form

            width: scroller.width
            spacing: 14

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    objectName: "goalEditorTitle"
                    text: editor.title
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(20)
                    font.weight: Font.Bold
                }

                CloseSquare {
                    closes: "goal editor"
                    objectName: "goalEditorClose"
                    onClicked: sheet.close()
                }
            }

            SheetTextField {
                id: nameField

                Layout.fillWidth: true
                objectName: "goalNameField"
                label: "Goal Name *"
                hint: "e.g. Emergency Fund"
                hasError: editor.nameError
                accent: sheet.accent
                text: editor.name
                onEdited: text => editor.name = text
            }

            DateField {
                Layout.fillWidth: true
                objectName: "goalDeadline"
                caption: "Deadline"
                value: editor.deadline
                shownText: editor.deadlineDisplay
                first: editor.pickerFirstMonth
                last: editor.pickerLastMonth
                clearable: true
                accent: sheet.accent
                onPicked: text => editor.deadline = text
                onCleared: editor.clearDeadline()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4

                    SheetTextField {
                        Layout.fillWidth: true
                        objectName: "goalTargetField"
                        label: editor.targetLabel
                        hint: "0"
                        hasError: editor.targetError
                        errorText: editor.targetErrorText
                        accent: sheet.accent
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        amount: true
                        text: editor.target
                        onEdited: text => editor.target = text
                    }

                    Label {
                        visible: editor.targetPreview !== ""
                        Layout.fillWidth: true
                        objectName: "goalTargetPreview"
                        text: editor.targetPreview
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(12)
                        elide: Text.ElideRight
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4

                    Label {
                        Layout.fillWidth: true
                        text: editor.currentLabel
                        color: Theme.textMuted
                        font.pixelSize: Theme.textSize(12)
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 46
                        radius: 10
                        color: Theme.surfaceAlt
                        border.width: 1.5
                        border.color: Theme.track

                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            objectName: "goalCurrentText"
                            verticalAlignment: Text.AlignVCenter
                            text: editor.currentText
                            color: Theme.textMuted
                            font.pixelSize: Theme.textSize(14)
                            elide: Text.ElideRight
                        }
                    }

                    Label {
                        Layout.fillWidth: true
                        objectName: "goalLinkNote"
                        text: editor.linkNote
                        color: editor.linkNoteColor
                        font.pixelSize: Theme.textSize(12)
                        wrapMode: Text.WordWrap
                    }
                }
            }

            SheetTextField {
                Layout.fillWidth: true
                objectName: "goalNotesField"
                label: "Notes"
                hint: "Optional notes…"
                accent: sheet.accent
                text: editor.description
                onEdited: text => editor.description = text
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    text: "COLOUR"
                    color: Theme.textMuted
                    font.pixelSize: Theme.textSize(12)
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: editor.swatches

                        delegate: Item {
                            id: swatch

                            required property var modelData
                            required property int index

                            objectName: "goalSwatch_" + index
                            width: 36
                            height: 36

                            // A soft glow of its own colour around the chosen swatch.
                            Rectangle {
                                visible: swatch.modelData.selected
                                anchors.centerIn: parent
                                width: 36
                                height: 36
                                radius: 18
                                color: Theme.withAlpha(swatch.modelData.color, 70)
                            }

                            Rectangle {
                                anchors.centerIn: parent
                                width: 28
                                height: 28
                                radius: 14
                                color: swatch.modelData.color
                                border.width: swatch.modelData.selected ? 3 : 0
                                border.color: Theme.surface
                            }

                            FocusTapArea {
                                corner: 18
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: swatch.modelData.name
                                Accessible.checkable: true
                                Accessible.checked: swatch.modelData.selected
                                onClicked: editor.color = swatch.modelData.color
                            }
                        }
                    }
                }
            }

            FilledButton {
                Layout.fillWidth: true
                Layout.topMargin: 4
                objectName: "goalSaveButton"
                implicitHeight: 50
                text: editor.saveLabel
                fill: sheet.accent
                font.pixelSize: Theme.textSize(15)
                onClicked: sheet.save()
            }
        }
    }
}
