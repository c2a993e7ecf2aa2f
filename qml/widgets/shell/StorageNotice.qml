import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A lasting word about the data folder: why it is open read-only, or what
// the start did about an interrupted save.
Rectangle {
    id: notice

    objectName: "storageNotice"
    visible: Shell.storageNotice !== ""
    implicitHeight: visible ? row.implicitHeight + 16 : 0
    color: Theme.orange

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        MIcon {
            name: "info_outline"
            color: Theme.ink
            size: 20
        }

        Label {
            objectName: "storageNoticeText"
            Layout.fillWidth: true
            text: Shell.storageNotice
            wrapMode: Text.WordWrap
            // Dark on the orange: white on it cannot be read.
            color: Theme.ink
            font.pixelSize: Theme.textSize(13)
        }

        HeaderIconButton {
            objectName: "storageNoticeDismiss"
            visible: Shell.storageNoticeDismissable
            iconName: "close"
            tip: "Dismiss"
            onClicked: Shell.dismissStorageNotice()
        }
    }
}
