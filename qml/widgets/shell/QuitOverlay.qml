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
    width: QuitFlow.asking ? Math.min(parent ? parent.width - 48 : 420, 420) : implicitWidth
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

        RowLayout {
            visible: QuitFlow.asking
            Layout.alignment: Qt.AlignRight
            spacing: 10

            Button {
                objectName: "quitKeepWorking"
                text: "Keep working"
                flat: true
                onClicked: QuitFlow.keepWorking()
            }

            FilledButton {
                objectName: "quitWithoutSaving"
                text: "Quit without saving"
                fill: Theme.red
                onClicked: QuitFlow.quitWithoutSaving()
            }

            FilledButton {
                objectName: "quitTryAgain"
                text: "Try again"
                fill: AppState.accentColor
                focus: QuitFlow.asking
                onClicked: QuitFlow.tryAgain()
            }
        }
    }
}
