import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The lasting notice while changes are not on disk because saving fails.
Rectangle {
    id: notice

    objectName: "saveNotice"
    visible: Shell.saveNotice !== ""
    implicitHeight: visible ? row.implicitHeight + 16 : 0
    color: Theme.errorFill

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        MIcon {
            name: "error_outline"
            color: Theme.textOnFill
            size: 20
        }

        Label {
            objectName: "saveNoticeText"
            Layout.fillWidth: true
            text: Shell.saveNotice
            wrapMode: Text.WordWrap
            color: Theme.textOnFill
            font.pixelSize: Theme.textSize(13)
        }

        FilledButton {
            objectName: "saveNoticeRetry"
            text: "Try again"
            fill: Qt.darker(Theme.red, 1.25)
            onClicked: Shell.retrySaving()
        }
    }
}
