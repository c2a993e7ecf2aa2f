import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The accounts page: a card of folding account cards, added and edited in the
// account editor sheet, deleted after a confirmation inside the card.
Item {
    id: screen

    AccountsPage {
        id: page

        objectName: "accountsPage"
        state: AppState

        active: screen.visible
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: width
        // Room under the last card for the floating add button and its margins.
        contentHeight: column.implicitHeight + 24 + addButton.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
        }

        ColumnLayout {
            id: column

            width: Math.min(720, flick.width - 32)
            x: Math.round((flick.width - width) / 2)
            y: 24
            spacing: 0

            ChartCard {
                Layout.fillWidth: true
                objectName: "accountsCard"
                title: "Accounts"

                Column {
                    width: parent.width
                    spacing: 10

                    EmptyState {
                        width: parent.width
                        visible: page.emptyText !== ""
                        message: page.emptyText
                    }

                    Repeater {
                        model: page.cards

                        delegate: AccountCard {
                            required property var modelData

                            objectName: "accountCard_" + modelData.key
                            width: parent.width
                            account: modelData
                            expanded: page.expanded[modelData.key] === true
                            confirming: page.confirming[modelData.key] === true
                            onToggled: page.toggle(modelData.id)
                            onAskDelete: page.askDelete(modelData.id)
                            onCancelDelete: page.cancelDelete(modelData.id)
                            onConfirmDelete: page.confirmDelete(modelData.id)
                            onEdit: {
                                editorSheet.openAccount(modelData.account);
                            }
                        }
                    }
                }
            }
        }
    }

    QuickAddButton {
        id: addButton

        objectName: "addAccountButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        label: Navigation.pageAddLabel("accounts")
        onTriggered: editorSheet.openAccount({})
    }

    Connections {
        function onNewItemRequested(kind: string) {
            if (kind === "account")
                editorSheet.openAccount({});
        }

        target: Shell
    }

    AccountEditorSheet {
        id: editorSheet

        onSaved: account => editorSheet.editor.isNew ? page.addAccount(account) : page.updateAccount(account)
    }
}
