import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The notice about a conflict copy a sync client left beside a data file:
// how many entries differ, with the review; or where a copy dealt with went.
Rectangle {
    id: notice

    objectName: "conflictNotice"
    visible: SyncConflicts.notice !== "" && AppState.ready
    implicitHeight: visible ? row.implicitHeight + 16 : 0
    color: Theme.slate

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        MIcon {
            name: "sync_problem"
            color: Theme.textOnFill
            size: 20
        }

        Label {
            objectName: "conflictNoticeText"
            Layout.fillWidth: true
            text: SyncConflicts.notice
            wrapMode: Text.WordWrap
            color: Theme.textOnFill
            font.pixelSize: 13
        }

        FilledButton {
            objectName: "conflictReview"
            visible: SyncConflicts.canReview
            text: "Review"
            Accessible.name: "Review the conflict copy"
            fill: Qt.darker(Theme.slate, 1.25)
            onClicked: SyncConflicts.openReview()
        }

        FilledButton {
            objectName: "conflictDismiss"
            visible: !SyncConflicts.canReview
            text: "Dismiss"
            Accessible.name: "Dismiss the conflict copy notice"
            fill: Qt.darker(Theme.slate, 1.25)
            onClicked: SyncConflicts.dismiss()
        }
    }

    ConflictReviewSheet {
    }
}
