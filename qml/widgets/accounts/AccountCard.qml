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

                Label {
                    Layout.fillWidth: true
                    objectName: "accountName"
                    text: card.account.name ?? ""
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(15)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Label {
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

            Button {
                id: editButton

                objectName: "accountEditButton"
                Accessible.name: "Edit account " + (card.account.name ?? "")
                flat: true
                implicitHeight: 36
                leftPadding: 12
                rightPadding: 14
                onClicked: card.edit()
                contentItem: Row {
                    spacing: 6

                    MIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "edit"
                        size: 16
                        color: card.tint
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Edit"
                        color: card.tint
                        font.pixelSize: Theme.textSize(13)
                        font.weight: Font.DemiBold
                    }
                }
                background: Rectangle {
                    radius: 8
                    color: editButton.hovered ? Theme.withAlpha(card.tint, 16) : "transparent"
                    border.width: 1
                    border.color: Theme.withAlpha(card.tint, 140)
                    FocusRing {
                        shown: editButton.visualFocus
                        corner: 8
                    }
                }
            }

            Button {
                id: deleteButton

                objectName: "accountDeleteButton"
                Accessible.name: "Delete account " + (card.account.name ?? "")
                flat: true
                implicitHeight: 36
                leftPadding: 12
                rightPadding: 14
                onClicked: card.askDelete()
                contentItem: Row {
                    spacing: 6

                    MIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "delete_outline"
                        size: 16
                        color: Theme.red
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Delete"
                        color: Theme.red
                        font.pixelSize: Theme.textSize(13)
                        font.weight: Font.DemiBold
                    }
                }
                background: Rectangle {
                    radius: 8
                    color: deleteButton.hovered ? Theme.dangerSoftHover : Theme.dangerSoft
                    FocusRing {
                        shown: deleteButton.visualFocus
                        corner: 8
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }

        RowLayout {
            visible: card.expanded && card.confirming
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                objectName: "accountConfirmText"
                text: "Delete this account?"
                color: Theme.textBody
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Medium
                elide: Text.ElideRight
            }

            Button {
                id: confirmButton

                objectName: "accountConfirmDeleteButton"
                Accessible.name: "Yes, delete account " + (card.account.name ?? "")
                flat: true
                implicitHeight: 36
                leftPadding: 14
                rightPadding: 14
                onClicked: card.confirmDelete()
                contentItem: Label {
                    text: "Delete"
                    color: Theme.textOnFill
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: confirmButton.hovered ? Qt.darker(Theme.errorFill, 1.08) : Theme.errorFill
                    FocusRing {
                        shown: confirmButton.visualFocus
                        corner: 8
                    }
                }
            }

            Button {
                id: cancelButton

                objectName: "accountCancelDeleteButton"
                Accessible.name: "Keep account " + (card.account.name ?? "")
                flat: true
                implicitHeight: 36
                leftPadding: 14
                rightPadding: 14
                onClicked: card.cancelDelete()
                contentItem: Label {
                    text: "Cancel"
                    color: Theme.textBody
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: cancelButton.hovered ? Theme.background : "transparent"
                    border.width: 1
                    border.color: Theme.lightGrey
                    FocusRing {
                        shown: cancelButton.visualFocus
                        corner: 8
                    }
                }
            }
        }
    }
}
