import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One account as a folding card: colour bar, name, note and balance; unfolded,
// its details and the edit and delete actions, the delete asking first. The
// two flags come from the page, which keeps them per account.
Rectangle {
    id: card

    // One of AccountsPage.cards.
    property var account: ({})
    property bool expanded: false
    property bool confirming: false
    readonly property color tint: account.color ?? Theme.slate

    signal toggled
    signal edit
    signal askDelete
    signal cancelDelete
    signal confirmDelete

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.surfaceAlt
    border.width: 1.5
    border.color: expanded ? Theme.withAlpha(tint, 64) : "transparent"
    clip: true

    Behavior on implicitHeight  {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    FocusTapArea {
        objectName: "accountCardToggle"
        corner: card.radius
        ringMargin: 0
        Accessible.name: Privacy.spoken((card.account.name ?? "") + ", " + (card.account.balanceText ?? ""))
        Accessible.description: card.expanded ? "Expanded" : "Collapsed"
        onClicked: card.toggled()
    }

    ColumnLayout {
        id: column

        x: 12
        y: 12
        width: card.width - 28
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 4
                Layout.fillHeight: true
                Layout.minimumHeight: 36
                radius: 2
                color: card.tint
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                NameLabel {
                    Layout.fillWidth: true
                    objectName: "accountName"
                    text: card.account.name ?? ""
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(15)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                NameLabel {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: card.account.note ?? ""
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(12)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Label {
                objectName: "accountBalance"
                Layout.minimumWidth: implicitWidth
                text: card.account.balanceText ?? ""
                color: card.account.hasBalance ? Theme.textDark : Theme.grey
                font.pixelSize: Theme.textSize(15)
                font.weight: card.account.hasBalance ? Font.DemiBold : Font.Normal
            }
        }

        Rectangle {
            visible: card.expanded
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }

        Flow {
            visible: card.expanded && (card.account.details ?? []).length > 0
            Layout.fillWidth: true
            spacing: 14

            Repeater {
                model: card.account.details ?? []

                delegate: Row {
                    id: detail

                    required property var modelData

                    Label {
                        text: detail.modelData.label + ": "
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(12)
                    }

                    Label {
                        text: detail.modelData.value
                        color: Theme.textBody
                        font.pixelSize: Theme.textSize(12)
                        font.weight: Font.Medium
                    }
                }
            }
        }

        RowLayout {
            visible: card.expanded && !card.confirming
            Layout.fillWidth: true
            spacing: 8

            ActionButton {
                objectName: "accountEditButton"
                kind: "edit"
                tint: card.tint
                Accessible.name: "Edit account " + (card.account.name ?? "")
                onClicked: card.edit()
            }

            ActionButton {
                objectName: "accountDeleteButton"
                kind: "delete"
                Accessible.name: "Delete account " + (card.account.name ?? "")
                onClicked: card.askDelete()
            }

            Item {
                Layout.fillWidth: true
            }
        }

        RowLayout {
            id: confirmRow

            objectName: "accountConfirm"
            visible: card.expanded && card.confirming
            Layout.fillWidth: true
            spacing: 8

            QuestionFocus {
                question: confirmRow
            }

            Label {
                Layout.fillWidth: true
                objectName: "accountConfirmText"
                text: "Delete this account?"
                color: Theme.textBody
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Medium
                elide: Text.ElideRight
            }

            FilledButton {
                objectName: "accountConfirmDeleteButton"
                corner: 8
                font.pixelSize: Theme.textSize(13)
                text: "Delete"
                Accessible.name: "Yes, delete account " + (card.account.name ?? "")
                fill: Theme.errorFill
                onClicked: card.confirmDelete()
            }

            ActionButton {
                objectName: "accountCancelDeleteButton"
                kind: "cancel"
                Accessible.name: "Keep account " + (card.account.name ?? "")
                onClicked: card.cancelDelete()
            }
        }
    }
}
