import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The notice after a load found something the person should know about the
// files: cells that could not be read, new ids, an older text encoding.
Rectangle {
    id: notice

    objectName: "loadNotice"
    visible: Shell.loadNotice !== ""
    implicitHeight: visible ? row.implicitHeight + 16 : 0
    color: Theme.slate

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        MIcon {
            name: "info_outline"
            color: Theme.textOnFill
            size: 20
        }

        Label {
            objectName: "loadNoticeText"
            Layout.fillWidth: true
            text: Shell.loadNotice
            wrapMode: Text.WordWrap
            color: Theme.textOnFill
            font.pixelSize: Theme.textSize(13)
        }

        FilledButton {
            objectName: "loadNoticeDismiss"
            text: "Dismiss"
            fill: Qt.darker(Theme.slate, 1.25)
            onClicked: Shell.dismissLoadNotice()
        }
    }
}
