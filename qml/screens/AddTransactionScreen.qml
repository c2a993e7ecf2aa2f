import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Aurelo

// The full-window form that adds or edits one entry. It never touches the
// store: a save that passes the checks hands the finished record to `saved`,
// and whoever opened the form stores it and closes it. Enter saves.
FocusScope {
    id: screen

    property string kind: "networth"
    // The record to edit; an empty map for a new entry.
    property var existing: ({})
    property var categories: []
    property var goals: []
    readonly property color accent: AppState.accentColor
    readonly property EntryForm form: form
    // Where the keyboard starts when the form opens.
    readonly property Item firstField: categoryBox

    signal saved(var record)
    signal cancelled

    function save() {
        form.handleSave();
    }

    Keys.onReturnPressed: screen.save()
    Keys.onEnterPressed: screen.save()

    EntryForm {
        id: form

        objectName: "entryForm"
        kind: screen.kind
        existing: screen.existing
        categories: screen.categories
        goals: screen.goals
        months: AppState.months
        onSaved: record => screen.saved(record)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Flickable {
        id: body

        objectName: "entryFormBody"
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
        }

        ColumnLayout {
            id: column

            x: (body.width - width) / 2
            y: 24
            width: Math.min(600, body.width - 32)
            spacing: 16

            EntrySection {
                Layout.fillWidth: true
                caption: "TYPE"

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    Repeater {
                        model: form.typeOptions

                        EntryTypeChip {
                            required property string modelData

                            objectName: "typeOption_" + modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: modelData
                            chosen: form.type === modelData
                            accent: screen.accent
                            onClicked: form.type = modelData
                        }
                    }
                }
            }

            EntrySection {
                Layout.fillWidth: true
                caption: "DETAILS"

                EntryField {
                    Layout.fillWidth: true
                    label: form.addingCategory ? "New category" : "Category *"
                    error: form.errors["category"] ?? ""

                    EntryComboBox {
                        id: categoryBox

                        objectName: "categoryBox"
                        Layout.fillWidth: true
                        visible: !form.addingCategory
                        model: form.categoryItems
                        currentIndex: form.categoryIndex
                        hint: "Select category"
                        failed: form.errors["category"] !== undefined
                        accent: screen.accent
                        Accessible.name: "Category"
                        onChosen: value => form.chooseCategory(value)
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        visible: form.addingCategory
                        spacing: 8

                        EntryTextField {
                            id: newCategoryField

                            objectName: "newCategoryField"
                            Layout.fillWidth: true
                            placeholderText: "New category"
                            // Only a hint to on-screen keyboards; typed text is kept as typed.
                            inputMethodHints: Qt.ImhPreferUppercase
                            text: form.newCategoryText
                            failed: form.errors["category"] !== undefined
                            accent: screen.accent
                            Accessible.name: "New category"
                            onTextEdited: form.newCategoryText = text
                            Keys.onReturnPressed: event => {
                                form.confirmNewCategory();
                                categoryBox.forceActiveFocus();
                            }
                            Keys.onEnterPressed: event => {
                                form.confirmNewCategory();
                                categoryBox.forceActiveFocus();
                            }
                            Keys.onEscapePressed: event => {
                                form.cancelNewCategory();
                                categoryBox.forceActiveFocus();
                            }
                            onVisibleChanged: {
                                if (visible)
                                    forceActiveFocus();
                            }
                        }

                        EntrySquareButton {
                            objectName: "confirmNewCategoryButton"
                            iconName: "check"
                            fill: screen.accent
                            tint: Theme.textOnAccent
                            label: "Add category"
                            onClicked: {
                                form.confirmNewCategory();
                                categoryBox.forceActiveFocus();
                            }
                        }

                        EntrySquareButton {
                            objectName: "cancelNewCategoryButton"
                            iconName: "close"
                            fill: Theme.surface
                            tint: Theme.textMuted
                            outline: Theme.lightGrey
                            label: "Cancel new category"
                            onClicked: {
                                form.cancelNewCategory();
                                categoryBox.forceActiveFocus();
                            }
                        }
                    }
                }

                EntryField {
                    Layout.fillWidth: true
                    label: "Description *"
                    error: form.errors["description"] ?? ""

                    EntryTextField {
                        objectName: "descriptionField"
                        Layout.fillWidth: true
                        placeholderText: "Short description"
                        text: form.description
                        failed: form.errors["description"] !== undefined
                        accent: screen.accent
                        Accessible.name: "Description"
                        onTextEdited: form.description = text
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 14

                    EntryField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        label: form.amountLabel
                        error: form.errors["amount"] ?? ""
                        note: form.amountPreview

                        EntryTextField {
                            objectName: "amountField"
                            Layout.fillWidth: true
                            placeholderText: "0"
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            text: form.amountText
                            amount: true
                            failed: form.errors["amount"] !== undefined
                            accent: screen.accent
                            Accessible.name: "Amount"
                            onTextEdited: form.amountText = text
                        }
                    }

                    EntryField {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        label: "Month"
                        error: form.errors["monthYear"] ?? ""

                        DateField {
                            objectName: "monthBox"
                            Layout.fillWidth: true
                            what: "Month"
                            months: form.monthOptions
                            value: form.monthYear
                            errorText: form.errors["monthYear"] ?? ""
                            errorBelow: false
                            boxHeight: 44
                            accent: screen.accent
                            onPicked: text => form.chooseMonth(text)
                        }
                    }
                }
            }

            EntrySection {
                objectName: "optionsSection"
                Layout.fillWidth: true
                // A liability has none of the options: no empty card for it.
                visible: form.optionControlsVisible
                caption: "OPTIONS"

                AbstractButton {
                    id: efRow

                    objectName: "emergencyFundRow"
                    Layout.fillWidth: true
                    visible: form.optionControlsVisible
                    implicitHeight: 48
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    onClicked: form.toggleEmergencyFund()
                    background: Rectangle {
                        radius: 10
                        color: efRow.hovered ? Theme.background : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 4

                        CheckBox {
                            objectName: "emergencyFundBox"
                            checked: form.isEmergencyFund
                            Material.accent: screen.accent
                            Accessible.name: "Include in Emergency Fund"
                            onToggled: form.isEmergencyFund = checked
                        }

                        Label {
                            Layout.fillWidth: true
                            text: "Include in Emergency Fund"
                            color: Theme.textDark
                            font.pixelSize: Theme.textSize(14)
                        }
                    }
                }

                EntryField {
                    Layout.fillWidth: true
                    visible: form.optionControlsVisible
                    label: "Link to Goal"

                    EntryComboBox {
                        objectName: "goalBox"
                        Layout.fillWidth: true
                        model: form.goalItems
                        currentIndex: form.goalIndex
                        hint: "None"
                        accent: screen.accent
                        Accessible.name: "Link to Goal"
                        onChosen: value => form.chooseGoal(value)
                    }
                }
            }

            EntryPrimaryButton {
                objectName: "submitEntryButton"
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: 52
                text: form.submitLabel
                accent: screen.accent
                onClicked: screen.save()
            }
        }
    }

    Rectangle {
        id: topBar

        width: parent.width
        height: 60
        color: Theme.surface

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 12
            spacing: 8

            ToolButton {
                objectName: "closeEntryFormButton"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                focusPolicy: Qt.TabFocus
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Cancel"
                Accessible.name: "Cancel"
                onClicked: screen.cancelled()
                contentItem: MIcon {
                    name: "close"
                    size: 22
                    color: Theme.textBody
                }
            }

            Label {
                objectName: "entryFormTitle"
                Layout.fillWidth: true
                text: form.title
                color: Theme.textDark
                font.pixelSize: Theme.textSize(18)
                font.weight: Font.Bold
                elide: Text.ElideRight
            }

            Button {
                objectName: "saveEntryAction"
                text: form.saveActionLabel
                flat: true
                focusPolicy: Qt.TabFocus
                Material.foreground: Theme.accentText
                font.pixelSize: Theme.textSize(15)
                font.weight: Font.Bold
                onClicked: screen.save()
            }
        }
    }
}
