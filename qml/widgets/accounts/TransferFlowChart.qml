import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The monthly transfer rules as one small card per paying account, each row
// saying where the money goes, how much and on which day. A tap on a row
// edits the rule; its bin icon asks in the row before the rule goes, as an
// entry card does.
Column {
    id: chart

    // AutoTransfersPage.groups.
    property var groups: []
    // AutoTransfersPage.confirmingKey: the row asking whether to delete.
    property string confirmingKey

    signal edit(var rule)
    signal askDelete(var ruleId)
    signal cancelDelete
    signal confirmDelete

    spacing: 10

    Repeater {
        model: chart.groups

        delegate: Rectangle {
            id: group

            required property var modelData

            objectName: modelData.key
            width: chart.width
            implicitHeight: groupColumn.implicitHeight + 20
            radius: 12
            color: Theme.surface
            border.width: 1
            border.color: Theme.border

            ColumnLayout {
                id: groupColumn

                x: 14
                y: 10
                width: parent.width - 28
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 34
                    spacing: 10

                    Rectangle {
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 12
                        radius: 3
                        color: group.modelData.color
                    }

                    NameLabel {
                        Layout.fillWidth: true
                        objectName: "transferGroupName"
                        text: group.modelData.name
                        color: Theme.textDark
                        font.pixelSize: Theme.textSize(14)
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    Label {
                        objectName: "transferGroupTotal"
                        visible: text !== ""
                        text: group.modelData.totalText
                        color: Theme.readable(group.modelData.color)
                        font.pixelSize: Theme.textSize(13)
                        font.weight: Font.DemiBold
                    }
                }

                Repeater {
                    model: group.modelData.rows

                    delegate: ColumnLayout {
                        id: row

                        required property var modelData
                        required property int index
                        readonly property bool asking: chart.confirmingKey === modelData.key

                        Layout.fillWidth: true
                        spacing: 0

                        Rectangle {
                            visible: row.index > 0
                            Layout.fillWidth: true
                            Layout.leftMargin: 22
                            implicitHeight: 1
                            color: Theme.border
                        }

                        Item {
                            objectName: row.modelData.key
                            Layout.fillWidth: true
                            implicitHeight: 40

                            FocusTapArea {
                                id: rowArea

                                objectName: "transferRuleRowArea"
                                visible: !row.asking
                                Accessible.name: Privacy.spoken(row.modelData.toName + ", " + row.modelData.amountText)
                                onClicked: chart.edit(row.modelData.rule)

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 8
                                    color: rowArea.hovered ? Theme.withAlpha(group.modelData.color, 12) : "transparent"
                                }
                            }

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 4
                                spacing: 8
                                visible: !row.asking

                                MIcon {
                                    name: "subdirectory_arrow_right"
                                    size: 18
                                    color: group.modelData.color
                                }

                                NameLabel {
                                    Layout.fillWidth: true
                                    text: row.modelData.toName
                                    color: Theme.textBody
                                    font.pixelSize: Theme.textSize(14)
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }

                                Label {
                                    text: row.modelData.amountText
                                    color: Theme.readable(group.modelData.color)
                                    font.pixelSize: Theme.textSize(13)
                                    font.weight: Font.DemiBold
                                }

                                ToolButton {
                                    id: bin

                                    objectName: "transferRuleDelete"
                                    Layout.preferredWidth: 32
                                    Layout.preferredHeight: 32
                                    padding: 0
                                    focusPolicy: Qt.StrongFocus
                                    ToolTip.visible: (hovered || visualFocus) && visible
                                    ToolTip.text: "Delete rule"
                                    ToolTip.delay: 300
                                    Accessible.name: "Delete rule " + group.modelData.name + " → " + row.modelData.toName
                                    onClicked: chart.askDelete(row.modelData.id)
                                    contentItem: MIcon {
                                        name: "delete_outline"
                                        size: 18
                                        color: Theme.red
                                    }
                                    background: Rectangle {
                                        radius: 16
                                        color: bin.hovered ? Theme.dangerSoft : "transparent"

                                        FocusRing {
                                            shown: bin.visualFocus
                                            corner: 16
                                        }
                                    }
                                }
                            }

                            RowLayout {
                                id: confirmRow

                                objectName: "transferRuleConfirm"
                                anchors.fill: parent
                                anchors.leftMargin: 4
                                spacing: 8
                                visible: row.asking

                                QuestionFocus {
                                    question: confirmRow
                                }

                                Label {
                                    Layout.fillWidth: true
                                    text: "Delete this rule?"
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.textSize(13)
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }

                                FilledButton {
                                    objectName: "transferRuleConfirmDelete"
                                    implicitHeight: 32
                                    corner: 8
                                    font.pixelSize: Theme.textSize(13)
                                    text: "Delete"
                                    Accessible.name: "Delete rule " + group.modelData.name + " → " + row.modelData.toName + " for good"
                                    fill: Theme.errorFill
                                    onClicked: chart.confirmDelete()
                                }

                                ActionButton {
                                    objectName: "transferRuleCancelDelete"
                                    implicitHeight: 32
                                    kind: "cancel"
                                    Accessible.name: "Keep rule " + group.modelData.name + " → " + row.modelData.toName
                                    onClicked: chart.cancelDelete()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
