import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The auto transfers page: the standing monthly transfers between accounts,
// drawn grouped by the paying account and edited in the rule editor sheet.
Item {
    id: screen

    AutoTransfersPage {
        id: page

        objectName: "autoTransfersPage"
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
                objectName: "autoTransfersCard"
                title: "Auto Transfers"

                Column {
                    width: parent.width

                    EmptyState {
                        width: parent.width
                        objectName: "autoTransfersEmpty"
                        visible: !page.hasRules
                        message: page.emptyText
                    }

                    TransferFlowChart {
                        objectName: "transferFlowChart"
                        width: parent.width
                        visible: page.hasRules
                        groups: page.groups
                        onEdit: rule => {
                            editorSheet.openRule(page.accounts, rule);
                        }
                        confirmingKey: page.confirmingKey
                        onAskDelete: ruleId => page.askDelete(ruleId)
                        onCancelDelete: page.cancelDelete()
                        onConfirmDelete: page.confirmDelete()
                    }
                }
            }
        }
    }

    QuickAddButton {
        id: addButton

        objectName: "addRuleButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        visible: page.canAdd
        label: Navigation.pageAddLabel("transfers")
        onTriggered: editorSheet.openRule(page.accounts, {})
    }

    Connections {
        function onNewItemRequested(kind: string) {
            if (kind === "rule" && page.canAdd)
                editorSheet.openRule(page.accounts, {});
        }

        target: Shell
    }

    TransferRuleEditorSheet {
        id: editorSheet

        onSaved: rule => editorSheet.editor.isNew ? page.addRule(rule) : page.updateRule(rule)
    }
}
