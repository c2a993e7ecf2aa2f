import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// What quitting shows while the last changes are saved, and the question
// when they cannot be.
Popup {
    id: overlay

    objectName: "quitOverlay"
    parent: Overlay.overlay
    anchors.centerIn: parent
    // The question needs room for its text; "Saving…" only for itself.
    width: QuitFlow.asking ? Math.min(parent ? parent.width - 48 : 460, 460) : implicitWidth
    visible: QuitFlow.saving || QuitFlow.asking
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 24
    background: Rectangle {
        radius: 16
        color: Theme.surface
    }
    Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.scrim, 90)
    }

    contentItem: ColumnLayout {
        spacing: 16

        RowLayout {
            visible: QuitFlow.saving
            spacing: 14

            BusyIndicator {
                running: QuitFlow.saving
                implicitWidth: 32
                implicitHeight: 32
            }

            Label {
                objectName: "quitSavingText"
                text: QuitFlow.savingText
                color: Theme.textDark
                font.pixelSize: Theme.textSize(16)
                font.weight: Font.DemiBold
            }
        }

        Label {
            visible: QuitFlow.asking
            Layout.fillWidth: true
            text: QuitFlow.question
            wrapMode: Text.WordWrap
            color: Theme.textDark
            font.pixelSize: Theme.textSize(17)
            font.weight: Font.DemiBold
        }

        Label {
            objectName: "quitDetails"
            visible: QuitFlow.asking
            Layout.fillWidth: true
            text: QuitFlow.details
            wrapMode: Text.WordWrap
            color: Theme.textBody
            font.pixelSize: Theme.textSize(14)
        }

        // The three answers in a row where they fit, else one under the other
        // at the width of the question.
        GridLayout {
            id: answers

            readonly property bool narrow: keepWorking.implicitWidth + quitWithoutSaving.implicitWidth + tryAgain.implicitWidth + 2 * columnSpacing > overlay.availableWidth

            visible: QuitFlow.asking
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: narrow
            columns: narrow ? 1 : 3
            columnSpacing: 10
            rowSpacing: 8

            Button {
                id: keepWorking

                objectName: "quitKeepWorking"
                Layout.fillWidth: answers.narrow
                text: "Keep working"
                flat: true
                onClicked: QuitFlow.keepWorking()
            }

            FilledButton {
                id: quitWithoutSaving

                objectName: "quitWithoutSaving"
                Layout.fillWidth: answers.narrow
                text: "Quit without saving"
                fill: Theme.red
                onClicked: QuitFlow.quitWithoutSaving()
            }

            FilledButton {
                id: tryAgain

                objectName: "quitTryAgain"
                Layout.fillWidth: answers.narrow
                text: "Try again"
                fill: AppState.accentColor
                focus: QuitFlow.asking
                onClicked: QuitFlow.tryAgain()
            }
        }
    }
}
