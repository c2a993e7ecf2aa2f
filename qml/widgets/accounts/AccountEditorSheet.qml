import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The form in which an account is created or changed, in a sheet rising from
// the bottom of the window. It never touches the store: a successful save
// emits `saved` with the finished account and closes the sheet.
ModalSheet {
    id: sheet

    property color accent: AppState.accentColor
    readonly property alias editor: editor

    signal saved(var account)

    // An empty map starts a new account.
    // Enter saves from any field; a account that passes the checks closes the sheet.
    function save() {
        if (editor.save())
            sheet.close();
    }

    function openAccount(existing) {
        editor.open(existing ?? {});
        scroller.contentY = 0;
        open();
    }

    objectName: "accountEditorSheet"
    maxHeightRatio: 0.92
    contentNaturalHeight: form.implicitHeight
    initialFocus: nameField.input

    AccountEditor {
        id: editor

        onSaved: account => sheet.saved(account)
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
                    objectName: "accountEditorTitle"
                    text: editor.title
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(20)
                    font.weight: Font.Bold
                }

                CloseSquare {
                    closes: "account editor"
                    objectName: "accountEditorClose"
                    onClicked: sheet.close()
                }
            }

            AccountFormField {
                id: nameField

                Layout.fillWidth: true
                objectName: "field_name"
                label: "Account Name *"
                hint: "e.g. SBI - Vardel"
                errorText: editor.errors["name"] ?? ""
                accent: sheet.accent
                text: editor.name
                onEdited: text => editor.name = text
            }

            AccountFormField {
                Layout.fillWidth: true
                objectName: "field_balance"
                label: editor.balanceLabel
                hint: "0"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                amount: true
                errorText: editor.errors["balance"] ?? ""
                accent: sheet.accent
                text: editor.balance
                onEdited: text => editor.balance = text
            }

            AccountFormField {
                Layout.fillWidth: true
                objectName: "field_note"
                label: "Note"
                hint: "Optional"
                accent: sheet.accent
                text: editor.note
                onEdited: text => editor.note = text
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                DateField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    objectName: "field_startDate"
                    caption: "Start Date"
                    days: true
                    clearable: true
                    errorText: editor.errors["startDate"] ?? ""
                    accent: sheet.accent
                    value: editor.startDate
                    onPicked: text => editor.startDate = text
                    onCleared: editor.startDate = ""
                }

                DateField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    objectName: "field_stopDate"
                    caption: "End Date"
                    days: true
                    clearable: true
                    errorText: editor.errors["stopDate"] ?? ""
                    accent: sheet.accent
                    value: editor.stopDate
                    onPicked: text => editor.stopDate = text
                    onCleared: editor.stopDate = ""
                }
            }

            AccountFormField {
                Layout.fillWidth: true
                objectName: "field_interestRate"
                label: "Interest Rate (%)"
                hint: "0.00"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                errorText: editor.errors["interestRate"] ?? ""
                accent: sheet.accent
                text: editor.interestRate
                onEdited: text => editor.interestRate = text
            }

            AccountFormField {
                Layout.fillWidth: true
                objectName: "field_nominee"
                label: "Nominee"
                hint: "Optional"
                accent: sheet.accent
                text: editor.nominee
                onEdited: text => editor.nominee = text
            }

            AccountFormField {
                Layout.fillWidth: true
                objectName: "field_comments"
                label: "Comments"
                hint: "Optional notes…"
                multiline: true
                accent: sheet.accent
                text: editor.comments
                onEdited: text => editor.comments = text
            }

            AccountSheetButton {
                Layout.fillWidth: true
                Layout.topMargin: 4
                objectName: "accountSaveButton"
                text: editor.saveLabel
                accent: sheet.accent
                onClicked: sheet.save()
            }
        }
    }
}
