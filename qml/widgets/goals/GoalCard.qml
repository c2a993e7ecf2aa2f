import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One goal with its progress: a stripe in the goal's colour, name, "Auto"
// badge and time left, percent and amounts, a bar, the notes, what is left to
// go and the edit and delete buttons; a delete asks first, in place.
Rectangle {
    id: card

    // One of GoalsPage.activeCards or completedCards.
    property var goal: ({})
    readonly property color tint: goal.color ?? Theme.slate
    // Asking whether to delete the goal; the page keeps it by the goal's id.
    property bool confirming: false
    property string confirmText: ""

    signal edit
    signal askDelete
    signal cancelDelete
    signal confirmDelete

    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.surface

    // A stripe in the goal's colour along the left edge, following the rounded corners.
    Rectangle {
        width: 24
        height: parent.height
        radius: 16
        color: card.tint
    }

    Rectangle {
        x: 4
        width: 20
        height: parent.height
        color: Theme.surface
    }

    ColumnLayout {
        id: column

        x: 20
        y: 16
        width: card.width - 36
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4

                NameLabel {
                    Layout.fillWidth: true
                    objectName: "goalCardName"
                    text: card.goal.name ?? ""
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(16)
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Row {
                    visible: card.goal.linked === true || (card.goal.deadlineLabel ?? "") !== ""
                    spacing: 8

                    AutoBadge {
                        visible: card.goal.linked === true
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Label {
                        objectName: "goalCardDeadline"
                        visible: text !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.goal.deadlineLabel ?? ""
                        color: card.goal.deadlineColor ?? Theme.grey
                        font.pixelSize: Theme.textSize(12)
                        font.weight: Font.Medium
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 2

                Label {
                    Layout.alignment: Qt.AlignRight
                    objectName: "goalCardPercent"
                    text: card.goal.percentText ?? ""
                    color: Theme.readable(card.tint)
                    font.pixelSize: Theme.textSize(20)
                    font.weight: Font.Bold
                }

                Label {
                    Layout.alignment: Qt.AlignRight
                    text: card.goal.amountsText ?? ""
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(12)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 8
            radius: 4
            color: Theme.track

            Rectangle {
                width: parent.width * (card.goal.progress ?? 0)
                height: parent.height
                radius: 4
                color: card.tint
            }
        }

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: card.goal.description ?? ""
            color: Theme.grey
            font.pixelSize: Theme.textSize(13)
            wrapMode: Text.WordWrap
        }

        Label {
            Layout.fillWidth: true
            objectName: "goalCardTrack"
            visible: text !== ""
            text: card.goal.trackText ?? ""
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(12)
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true
            visible: !card.confirming
            spacing: 8

            Label {
                Layout.fillWidth: true
                objectName: "goalCardRemaining"
                text: card.goal.remainingText ?? ""
                color: Theme.textBody
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Medium
                elide: Text.ElideRight
            }

            ActionButton {
                objectName: "goalEditButton"
                kind: "edit"
                tint: card.tint
                Accessible.name: "Edit " + (card.goal.name ?? "")
                onClicked: card.edit()
            }

            ActionButton {
                objectName: "goalDeleteButton"
                kind: "delete"
                Accessible.name: "Delete " + (card.goal.name ?? "")
                onClicked: card.askDelete()
            }
        }

        RowLayout {
            id: confirmRow

            objectName: "goalConfirm"
            visible: card.confirming
            Layout.fillWidth: true
            spacing: 8

            QuestionFocus {
                question: confirmRow
            }

            Label {
                Layout.fillWidth: true
                objectName: "goalConfirmText"
                text: card.confirmText
                color: Theme.textBody
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Medium
                elide: Text.ElideRight
            }

            FilledButton {
                objectName: "goalConfirmDeleteButton"
                corner: 8
                font.pixelSize: Theme.textSize(13)
                text: "Delete"
                Accessible.name: "Yes, delete goal " + (card.goal.name ?? "")
                fill: Theme.errorFill
                onClicked: card.confirmDelete()
            }

            ActionButton {
                objectName: "goalCancelDeleteButton"
                kind: "cancel"
                Accessible.name: "Keep goal " + (card.goal.name ?? "")
                onClicked: card.cancelDelete()
            }
        }
    }
}
