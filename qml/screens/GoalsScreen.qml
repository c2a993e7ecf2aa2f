import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The goals page: overall progress of every goal, the active goals, then the
// completed ones; goals are added and edited in the goal editor sheet and
// deleted from their card after a confirmation inside it.
Item {
    id: screen

    GoalsPage {
        id: page

        objectName: "goalsPage"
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
            spacing: 14

            Rectangle {
                objectName: "goalsSummaryCard"
                Layout.fillWidth: true
                implicitHeight: summary.implicitHeight + 40
                radius: 16
                color: Theme.surface

                ColumnLayout {
                    id: summary

                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            Label {
                                text: "OVERALL PROGRESS"
                                color: Theme.textMuted
                                font.pixelSize: Theme.textSize(12)
                                font.weight: Font.DemiBold
                                font.letterSpacing: 0.8
                            }

                            Flow {
                                Layout.fillWidth: true
                                spacing: 10

                                Label {
                                    objectName: "goalsOverallPercent"
                                    text: page.overallPercentText
                                    color: Theme.textDark
                                    font.pixelSize: Theme.textSize(30)
                                    font.weight: Font.Bold
                                }

                                Label {
                                    objectName: "goalsSums"
                                    height: 40
                                    verticalAlignment: Text.AlignBottom
                                    bottomPadding: 5
                                    text: page.sumsText
                                    color: Theme.grey
                                    font.pixelSize: Theme.textSize(14)
                                }
                            }
                        }

                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            spacing: 0

                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                objectName: "goalsCount"
                                text: page.goalCount
                                color: Theme.accentText
                                font.pixelSize: Theme.textSize(30)
                                font.weight: Font.Bold
                            }

                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                text: "GOALS"
                                color: Theme.textMuted
                                font.pixelSize: Theme.textSize(11)
                                font.weight: Font.DemiBold
                                font.letterSpacing: 0.8
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 10
                        radius: 5
                        color: Theme.track
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: "Overall progress " + page.overallPercentText
                        Accessible.description: Privacy.spoken(page.sumsText)

                        Rectangle {
                            width: parent.width * page.overallProgress
                            height: parent.height
                            radius: 5
                            color: Theme.blue
                        }
                    }
                }
            }

            EmptyState {
                objectName: "goalsEmpty"
                Layout.fillWidth: true
                visible: page.emptyText !== ""
                message: page.emptyText
            }

            Repeater {
                model: page.activeCards

                delegate: GoalCard {
                    required property var modelData

                    objectName: modelData.key
                    Layout.fillWidth: true
                    goal: modelData
                    onEdit: goalEditor.openGoal(modelData.goal, modelData.linkedCount, modelData.current)
                    confirming: page.confirming[page.keyOf(modelData.id)] === true
                    confirmText: page.confirmText
                    onAskDelete: page.askDelete(modelData.id)
                    onCancelDelete: page.cancelDelete(modelData.id)
                    onConfirmDelete: page.deleteGoal(modelData.id)
                }
            }

            RowLayout {
                objectName: "goalsCompletedHeading"
                visible: page.completedCards.length > 0
                Layout.topMargin: 8
                spacing: 6

                MIcon {
                    name: "check_circle"
                    size: 18
                    color: Theme.green
                }

                Label {
                    text: page.completedHeading
                    color: Theme.green
                    font.pixelSize: Theme.textSize(14)
                    font.weight: Font.Bold
                }
            }

            Repeater {
                model: page.completedCards

                delegate: GoalCard {
                    required property var modelData

                    objectName: modelData.key
                    Layout.fillWidth: true
                    goal: modelData
                    onEdit: goalEditor.openGoal(modelData.goal, modelData.linkedCount, modelData.current)
                    confirming: page.confirming[page.keyOf(modelData.id)] === true
                    confirmText: page.confirmText
                    onAskDelete: page.askDelete(modelData.id)
                    onCancelDelete: page.cancelDelete(modelData.id)
                    onConfirmDelete: page.deleteGoal(modelData.id)
                }
            }
        }
    }

    QuickAddButton {
        id: addButton

        objectName: "addGoalButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        label: Navigation.pageAddLabel("goals")
        onTriggered: goalEditor.openGoal({}, 0, 0)
    }

    Connections {
        function onNewItemRequested(kind: string) {
            if (kind === "goal")
                goalEditor.openGoal({}, 0, 0);
        }

        target: Shell
    }

    GoalEditorSheet {
        id: goalEditor

        onSaved: goal => goalEditor.editor.isNew ? page.addGoal(goal) : page.updateGoal(goal)
    }
}
