import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The notice about changes an earlier quit could not save and kept in a
// recovery folder, until they are restored or dismissed.
Rectangle {
    id: notice

    objectName: "recoveryNotice"
    visible: Shell.recoveryNotice !== "" && AppState.ready
    implicitHeight: visible ? row.implicitHeight + 16 : 0
    color: Theme.slate

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        MIcon {
            name: "restore"
            color: Theme.textOnFill
            size: 20
        }

        Label {
            objectName: "recoveryNoticeText"
            Layout.fillWidth: true
            text: Shell.recoveryNotice
            wrapMode: Text.WordWrap
            color: Theme.textOnFill
            font.pixelSize: Theme.textSize(13)
        }

        FilledButton {
            objectName: "recoveryOpen"
            text: "Open folder"
            fill: Qt.darker(Theme.slate, 1.25)
            onClicked: Qt.openUrlExternally(Shell.recoveryFolderUrl)
        }

        FilledButton {
            objectName: "recoveryRestore"
            text: "Restore"
            fill: Qt.darker(Theme.slate, 1.25)
            onClicked: Shell.restoreRecovery()
        }

        FilledButton {
            objectName: "recoveryDismiss"
            text: "Dismiss"
            fill: Qt.darker(Theme.slate, 1.25)
            onClicked: Shell.dismissRecovery()
        }
    }
}
