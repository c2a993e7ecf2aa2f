import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// Where the net worth is heading at the person's assumptions: the projection
// after the recorded trend, its milestones, the amount that means financial
// independence, the goals against their pace and the emergency fund's runway.
Flickable {
    id: screen

    objectName: "planScreen"

    readonly property real margin: width < 600 ? 16 : 24
    readonly property bool narrow: width < 600

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * margin
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
    }

    PlanPage {
        id: planModel

        objectName: "planPage"
        state: AppState
        active: screen.visible
    }

    ColumnLayout {
        id: column

        x: (screen.width - width) / 2
        y: screen.margin
        width: Math.min(960, screen.width - 2 * screen.margin)
        spacing: 0

        ChartCard {
            objectName: "planAssumptionsCard"
            Layout.fillWidth: true
            title: "Assumptions"

            Column {
                width: parent.width
                spacing: 12

                Grid {
                    id: fields

                    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

                    width: parent.width
                    columns: screen.narrow ? 2 : 4
                    columnSpacing: 12
                    rowSpacing: 12

                    PlanField {
                        width: fields.cellWidth
                        page: planModel
                        key: "return"
                    }

                    PlanField {
                        width: fields.cellWidth
                        page: planModel
                        key: "inflation"
                    }

                    PlanField {
                        width: fields.cellWidth
                        page: planModel
                        key: "withdrawal"
                    }

                    PlanField {
                        width: fields.cellWidth
                        page: planModel
                        key: "saving"
                    }
                }

                Label {
                    width: parent.width
                    text: planModel.savingNote
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSize(12)
                }

                Repeater {
                    model: planModel.problems

                    delegate: Label {
                        required property string modelData

                        width: parent.width
                        text: modelData
                        color: Theme.red
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.textSize(12)
                    }
                }

                Label {
                    objectName: "planNotAdvice"
                    width: parent.width
                    text: planModel.notAdviceText
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSize(12)
                    font.italic: true
                }
            }
        }

        ChartCard {
            objectName: "planProjectionCard"
            Layout.fillWidth: true
            title: "Projection"

            Column {
                width: parent.width
                spacing: 12

                EmptyState {
                    width: parent.width
                    visible: !planModel.hasProjection
                    message: planModel.emptyText
                }

                Column {
                    width: parent.width
                    visible: planModel.hasProjection
                    spacing: 4

                    Label {
                        width: parent.width
                        text: planModel.startText
                        color: Theme.textBody
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.textSize(13)
                    }

                    ToggleSwitch {
                        id: realSwitch

                        objectName: "planRealSwitch"
                        text: planModel.realSwitchText
                        checked: planModel.real
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: planModel.realSwitchText
                        onToggled: planModel.real = checked
                    }
                }

                ProjectionChart {
                    objectName: "planChart"
                    visible: planModel.hasProjection
                    width: parent.width
                    height: screen.narrow ? 200 : 280
                    page: planModel
                    lineColor: AppState.accentColor
                    amountsHidden: Privacy.amountsHidden
                    gridColor: Theme.border
                    titleColor: Theme.grey
                    Accessible.role: Accessible.Chart
                    Accessible.name: "Projection"
                    Accessible.description: planModel.chartDescription
                }

                Label {
                    width: parent.width
                    visible: planModel.hasProjection
                    text: planModel.legendText
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSize(11)
                }

                GridLayout {
                    width: parent.width
                    visible: planModel.hasProjection
                    columns: screen.narrow ? 2 : 5
                    columnSpacing: 8
                    rowSpacing: 8

                    Repeater {
                        model: planModel.milestones

                        delegate: PlanMilestone {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 100
                            Layout.fillHeight: true
                        }
                    }
                }
            }
        }

        ChartCard {
            objectName: "planIndependenceCard"
            Layout.fillWidth: true
            title: "Financial Independence"

            Column {
                width: parent.width
                spacing: 8

                Label {
                    objectName: "planFiNumber"
                    width: parent.width
                    text: planModel.fiNumberText
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(26)
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }

                Label {
                    width: parent.width
                    visible: text !== ""
                    text: planModel.fiBasisText
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSize(12)
                }

                ThinProgressBar {
                    width: parent.width
                    visible: planModel.fiProgressText !== ""
                    value: planModel.fiProgress
                    tint: Theme.green
                    Accessible.name: planModel.fiProgressText
                }

                Label {
                    width: parent.width
                    visible: text !== ""
                    text: planModel.fiProgressText
                    color: Theme.textBody
                    font.pixelSize: Theme.textSize(13)
                }

                Label {
                    objectName: "planFiMonth"
                    width: parent.width
                    visible: text !== ""
                    text: planModel.fiWhenText
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(15)
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                }

                Label {
                    width: parent.width
                    visible: text !== ""
                    text: planModel.fiSentence
                    color: Theme.textBody
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSize(13)
                }

                Label {
                    objectName: "planZeroText"
                    width: parent.width
                    visible: text !== ""
                    text: planModel.zeroText
                    color: Theme.red
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSize(13)
                }
            }
        }

        ChartCard {
            objectName: "planGoalsCard"
            Layout.fillWidth: true
            title: "Goals on Track"

            Column {
                width: parent.width
                spacing: 12

                Label {
                    width: parent.width
                    visible: planModel.goals.length === 0
                    text: planModel.goalsEmptyText
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(14)
                }

                Repeater {
                    model: planModel.goals

                    delegate: PlanGoalRow {
                        width: parent.width
                    }
                }
            }
        }

        ChartCard {
            objectName: "planFundCard"
            Layout.fillWidth: true
            title: "Emergency Fund Runway"

            Label {
                width: parent.width
                text: planModel.fundText
                color: Theme.textBody
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.textSize(14)
            }
        }

        Item {
            Layout.preferredHeight: 80
        }
    }
}
