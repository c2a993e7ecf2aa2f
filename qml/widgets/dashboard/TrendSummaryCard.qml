import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The net worth and savings cards: a headline figure with its summary lines
// beside (or, narrow, above) its twelve-month trend.
CardFrame {
    id: card

    property string title
    property string figureText
    property color figureColor: Theme.green
    // Summary lines: label, value and tappable.
    property var stats: []
    // Header buttons: icon, tip and key.
    property var buttons: []
    property var series: []
    property var labels: []
    property bool showLegend: false
    property real wideAspect: 2
    property real narrowAspect: 2
    readonly property bool wide: width - 2 * padding >= 600
    readonly property alias chart: chart

    signal buttonClicked(string key)
    signal statTapped(int index)

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: card.title
                color: Theme.textDark
                font.pixelSize: Theme.textSize(16)
                font.weight: Font.Bold
                elide: Text.ElideRight
            }

            Repeater {
                model: card.buttons

                delegate: HeaderIconButton {
                    required property var modelData

                    objectName: card.objectName + "_" + modelData.key
                    iconName: modelData.icon
                    tip: modelData.tip
                    onClicked: card.buttonClicked(modelData.key)
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: card.wide ? 3 : 1
            columnSpacing: 0
            rowSpacing: 12

            ColumnLayout {
                id: figures

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Layout.rightMargin: card.wide ? 20 : 0
                spacing: 6

                Label {
                    Layout.fillWidth: true
                    objectName: card.objectName + "_figure"
                    text: card.figureText
                    color: card.figureColor
                    font.pixelSize: Theme.textSize(30)
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    implicitHeight: 1
                    color: Theme.border
                }

                // Counted rather than listed, so new figures update the stats instead of remaking them.
                Repeater {
                    model: card.stats.length

                    delegate: SummaryStat {
                        required property int index
                        readonly property var stat: card.stats[index] ?? {}

                        Layout.fillWidth: true
                        objectName: card.objectName + "_stat" + index
                        label: stat.label ?? ""
                        value: stat.value ?? ""
                        tappable: stat.tappable ?? false
                        onTapped: card.statTapped(index)
                    }
                }
            }

            Rectangle {
                visible: card.wide
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.track
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.leftMargin: card.wide ? 20 : 0
                implicitHeight: chartColumn.implicitHeight + 2 * inset
                radius: 12
                color: card.wide ? "transparent" : Theme.surfaceAlt

                readonly property real inset: card.wide ? 0 : 12

                Column {
                    id: chartColumn

                    x: parent.inset
                    y: parent.inset
                    width: parent.width - 2 * parent.inset
                    spacing: 8

                    LineLegend {
                        visible: card.showLegend
                        width: parent.width
                        series: card.series
                    }

                    LineChartWidget {
                        id: chart

                        objectName: card.objectName + "_chart"
                        width: parent.width
                        series: card.series
                        labels: card.labels
                        aspectRatio: card.wide ? card.wideAspect : card.narrowAspect
                    }
                }
            }
        }
    }
}
