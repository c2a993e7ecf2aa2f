import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// Progress of the goals not yet reached: an overall header and one row per goal.
ChartCard {
    id: card

    readonly property alias summary: summary

    // A goal row was tapped: the sheet of its linked entries, as the rules list them.
    signal linkedAssetsRequested(var listing)

    title: summary.title
    addable: true

    GoalsSummaryModel {
        id: summary

        state: AppState

        active: card.visible
    }

    Column {
        width: parent.width
        spacing: 12

        EmptyState {
            visible: summary.isEmpty
            width: parent.width
            message: summary.emptyText
        }

        RowLayout {
            visible: !summary.isEmpty
            width: parent.width
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Label {
                        objectName: "goalsOverall"
                        text: summary.overallText
                        color: Theme.textDark
                        font.pixelSize: Theme.textSize(16)
                        font.weight: Font.Bold
                    }

                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        text: summary.sumsText
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(12)
                        elide: Text.ElideRight
                    }
                }

                ThinProgressBar {
                    Layout.fillWidth: true
                    implicitHeight: 6
                    value: summary.overallProgress
                }
            }

            Column {
                Layout.leftMargin: 8

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: summary.count
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(26)
                    font.weight: Font.Bold
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: summary.countCaption
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(10)
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                }
            }
        }

        Rectangle {
            visible: !summary.isEmpty
            width: parent.width
            height: 1
            color: Theme.border
        }

        GridLayout {
            id: rows

            readonly property bool twoColumns: summary.twoColumns(width)

            visible: !summary.isEmpty
            width: parent.width
            columns: twoColumns ? 2 : 1
            columnSpacing: 12
            rowSpacing: 10

            // A model that changes rows in place, so another month keeps the rows it still shows.
            Repeater {
                model: summary.rowModel

                delegate: GoalRow {
                    required property var modelData

                    objectName: modelData.key
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    goal: modelData
                    onTapped: card.linkedAssetsRequested(summary.linkedAssets(modelData.id))
                }
            }
        }
    }
}
