import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The add-entry form of the monthly log, in a light grey box.
Rectangle {
    id: form

    required property EfPage page
    readonly property color accent: AppState.accentColor
    readonly property bool narrow: width < 340

    function focusFirstField() {
        monthField.button.forceActiveFocus(Qt.TabFocusReason);
    }

    objectName: "efForm"
    implicitHeight: fields.implicitHeight + 28
    radius: 12
    color: Theme.surfaceAlt
    // Enter in any field saves the entry, as the button does.
    Keys.onReturnPressed: form.page.saveEntry()
    Keys.onEnterPressed: form.page.saveEntry()

    GridLayout {
        id: fields

        x: 14
        y: 14
        width: parent.width - 28
        columns: 2
        columnSpacing: 10
        rowSpacing: 10

        DateField {
            id: monthField

            objectName: "efMonthField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            caption: "Month-Year"
            what: "Month"
            boxHeight: 40
            months: AppState.months
            accent: form.accent
            value: form.page.monthText
            onPicked: text => form.page.monthText = text
        }

        EfField {
            objectName: "efBalanceField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            caption: form.page.balanceCaption
            hint: "0"
            numeric: true
            amount: true
            errorText: form.page.balanceError
            text: form.page.balanceInput
            onEdited: value => form.page.balanceInput = value
        }

        EfField {
            objectName: "efContributionField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            caption: form.page.contributionCaption
            hint: "0"
            numeric: true
            amount: true
            errorText: form.page.contributionError
            text: form.page.contributionInput
            onEdited: value => form.page.contributionInput = value
        }

        EfField {
            objectName: "efNoteField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            caption: "Note"
            hint: "Optional"
            text: form.page.noteText
            onEdited: value => form.page.noteText = value
        }

        // Asked before a second line for a logged month replaces its line.
        ColumnLayout {
            objectName: "efReplaceQuestion"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: form.page.replaceQuestion !== ""
            spacing: 6
            onVisibleChanged: {
                if (visible)
                    replaceButton.forceActiveFocus(Qt.TabFocusReason);
            }

            Label {
                Layout.fillWidth: true
                text: form.page.replaceQuestion
                color: Theme.textDark
                font.pixelSize: Theme.textSize(13)
                wrapMode: Text.WordWrap
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8

                Button {
                    objectName: "efKeepLineButton"
                    flat: true
                    text: "Keep"
                    Accessible.name: "Keep the logged line"
                    onClicked: form.page.keepLoggedLine()
                }

                FilledButton {
                    id: replaceButton

                    objectName: "efReplaceLineButton"
                    text: "Replace"
                    fill: form.accent
                    implicitHeight: 36
                    corner: 8
                    Accessible.name: "Replace the logged line"
                    onClicked: form.page.confirmReplace()
                }
            }
        }

        Button {
            id: save

            objectName: "efSaveEntryButton"
            visible: form.page.replaceQuestion === ""
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.topMargin: 4
            Accessible.name: "Save emergency fund log entry"
            onClicked: form.page.saveEntry()
            contentItem: Label {
                text: "Save Entry"
                color: Theme.textOn(form.accent)
                font.pixelSize: Theme.textSize(14)
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 42
                radius: 10
                color: save.down ? Qt.darker(form.accent, 1.15) : form.accent

                FocusRing {
                    shown: save.visualFocus
                    corner: 10
                }
            }
        }
    }
}
