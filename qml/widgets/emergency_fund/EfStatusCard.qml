import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Aurelo

// The emergency fund's status: the ring of months covered, the balance and
// target, the target slider, and the progress toward the target amount.
ChartCard {
    id: card

    required property EfPage page
    readonly property color status: page.statusColor
    readonly property color accent: AppState.accentColor
    readonly property bool narrow: width < 480

    objectName: "efStatusCard"
    title: "Emergency Fund Status"

    ColumnLayout {
        width: parent.width
        spacing: 14

        // Wide: the ring beside the figures and the slider. Narrow: the ring
        // beside the two figures stacked, the slider across the card below.
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: card.narrow ? 16 : 24
            rowSpacing: 8

            Item {
                Layout.row: 0
                Layout.column: 0
                Layout.rowSpan: card.narrow ? 1 : 2
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                Layout.preferredWidth: 110
                Layout.preferredHeight: 110

                EfRing {
                    objectName: "efRing"
                    anchors.fill: parent
                    fraction: card.page.ringFraction
                    trackColor: Theme.track
                    color: card.status
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: card.page.monthsCoveredText + " months"
                }

                Column {
                    anchors.centerIn: parent

                    Label {
                        objectName: "efMonthsCovered"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: card.page.monthsCoveredText
                        color: card.status
                        font.pixelSize: Theme.textSize(24)
                        font.weight: Font.Bold
                    }

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "months"
                        color: Theme.textMuted
                        font.pixelSize: Theme.textSize(11)
                    }
                }
            }

            GridLayout {
                Layout.row: 0
                Layout.column: 1
                Layout.fillWidth: true
                Layout.alignment: card.narrow ? Qt.AlignVCenter : Qt.AlignTop
                columns: card.narrow ? 1 : 2
                columnSpacing: 8
                rowSpacing: 8

                EfStatBox {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    caption: "Current Balance"
                    amount: card.page.balanceText
                }

                EfStatBox {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    caption: card.page.targetCaption
                    amount: card.page.targetAmountText
                }
            }

            Label {
                objectName: "efSources"
                Layout.row: 2
                Layout.column: 0
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: card.page.sourcesText
                color: Theme.grey
                font.pixelSize: Theme.textSize(12)
                wrapMode: Text.WordWrap
            }

            ColumnLayout {
                Layout.row: 1
                Layout.column: card.narrow ? 0 : 1
                Layout.columnSpan: card.narrow ? 2 : 1
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 4

                    Label {
                        Layout.fillWidth: true
                        text: "Target months"
                        color: Theme.textMuted
                        font.pixelSize: Theme.textSize(13)
                    }

                    Label {
                        objectName: "efTargetMonths"
                        text: card.page.targetMonthsText
                        color: Theme.accentText
                        font.pixelSize: Theme.textSize(13)
                        font.weight: Font.DemiBold
                    }
                }

                Slider {
                    id: slider

                    // The names a screen reader reads a slider's range by.
                    readonly property real minimumValue: from
                    readonly property real maximumValue: to

                    objectName: "efTargetSlider"
                    Accessible.name: "Target, in months of expenses"
                    Layout.fillWidth: true
                    Layout.leftMargin: -6
                    Layout.rightMargin: -6
                    from: 3
                    to: 12
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: card.page.sliderValue
                    Material.accent: card.accent
                    onMoved: card.page.setTargetFromSlider(value)
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: -8

                    Label {
                        Layout.fillWidth: true
                        text: "3m (min)"
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(11)
                    }

                    Label {
                        text: "12m (max)"
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(11)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 2

            Label {
                Layout.fillWidth: true
                text: "Progress to target"
                color: Theme.textBody
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Medium
            }

            Label {
                objectName: "efProgressText"
                text: card.page.progressText
                color: card.status
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Bold
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: -6
            implicitHeight: 8
            radius: 4
            color: Theme.track

            Rectangle {
                width: parent.width * card.page.progress
                height: parent.height
                radius: 4
                color: card.status
            }
        }

        Label {
            objectName: "efAverageLine"
            Layout.fillWidth: true
            Layout.topMargin: -4
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(12)
            text: "Avg monthly expense: <b>" + card.page.averageText + "</b>" + (card.page.showsNeed ? " · Need <b><font color=\"" + card.status + "\">" + card.page.needText + "</font></b> more" : "")
        }
    }
}
