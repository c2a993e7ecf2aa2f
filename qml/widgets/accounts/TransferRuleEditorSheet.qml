import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The form in which a monthly transfer rule is created or changed, in a sheet
// rising from the bottom of the window. It never touches the store: a
// successful save emits `saved` with the finished rule and closes the sheet.
ModalSheet {
    id: sheet

    property color accent: AppState.accentColor
    readonly property alias editor: editor

    signal saved(var rule)

    // The accounts are read once here; an empty map starts a new rule.
    // Enter saves from any field; a rule that passes the checks closes the sheet.
    function save() {
        if (editor.save())
            sheet.close();
    }

    function openRule(accounts, existing) {
        editor.open(accounts ?? [], existing ?? {});
        scroller.contentY = 0;
        open();
    }

    objectName: "transferRuleEditorSheet"
    maxHeightRatio: 0.92
    contentNaturalHeight: form.implicitHeight
    initialFocus: editor.hasEnoughAccounts ? fromField.combo : closeButton

    TransferRuleEditor {
        id: editor

        onSaved: rule => sheet.saved(rule)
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
                    objectName: "transferRuleEditorTitle"
                    text: editor.title
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(20)
                    font.weight: Font.Bold
                }

                CloseSquare {
                    id: closeButton
                    closes: "transfer rule editor"

                    objectName: "transferRuleEditorClose"
                    onClicked: sheet.close()
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                objectName: "transferRuleTooFew"
                visible: !editor.hasEnoughAccounts
                text: editor.tooFewText
                color: Theme.grey
                font.pixelSize: Theme.textSize(14)
                wrapMode: Text.WordWrap
            }

            AccountDropDown {
                id: fromField

                Layout.fillWidth: true
                objectName: "field_fromAccount"
                visible: editor.hasEnoughAccounts
                label: "From Account *"
                items: editor.accountItems
                currentIndex: editor.fromIndex
                errorText: editor.errors["from"] ?? ""
                accent: sheet.accent
                onChosen: index => editor.chooseFrom(index)
            }

            AccountDropDown {
                Layout.fillWidth: true
                objectName: "field_toAccount"
                visible: editor.hasEnoughAccounts
                label: "To Account *"
                items: editor.accountItems
                currentIndex: editor.toIndex
                errorText: editor.errors["to"] ?? ""
                accent: sheet.accent
                onChosen: index => editor.chooseTo(index)
            }

            RowLayout {
                Layout.fillWidth: true
                visible: editor.hasEnoughAccounts
                spacing: 12

                AccountFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    objectName: "field_amount"
                    label: editor.amountLabel
                    hint: "0"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    amount: true
                    errorText: editor.errors["amount"] ?? ""
                    accent: sheet.accent
                    text: editor.amount
                    onEdited: text => editor.amount = text
                }

                AccountFormField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    objectName: "field_dayOfMonth"
                    label: "Day of Month *"
                    hint: "1-31"
                    inputMethodHints: Qt.ImhDigitsOnly
                    errorText: editor.errors["day"] ?? ""
                    accent: sheet.accent
                    text: editor.day
                    onEdited: text => editor.day = text
                }
            }

            AccountFormField {
                Layout.fillWidth: true
                objectName: "field_note"
                visible: editor.hasEnoughAccounts
                label: "Note"
                hint: "Optional"
                accent: sheet.accent
                text: editor.note
                onEdited: text => editor.note = text
            }

            AccountSheetButton {
                Layout.fillWidth: true
                Layout.topMargin: 4
                objectName: "transferRuleSaveButton"
                visible: editor.hasEnoughAccounts
                text: editor.saveLabel
                accent: sheet.accent
                onClicked: sheet.save()
            }
        }
    }
}
