import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A card of the year in review: its figures beside (or, narrow, above) the
// year's chart, as the dashboard's trend cards show a month.
CardFrame {
    id: card

    property string title
    property string chartTitle
    property var figures: []
    property var series: []
    property var labels: []
    property bool showLegend: false
    readonly property bool wide: width - 2 * padding >= 600

    ColumnLayout {
        width: parent.width
        spacing: 12

        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            verticalAlignment: Text.AlignVCenter
            text: card.title
            color: Theme.textDark
            font.pixelSize: Theme.textSize(16)
            font.weight: Font.Bold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        GridLayout {
            Layout.fillWidth: true
            columns: card.wide ? 3 : 1
            columnSpacing: 0
            rowSpacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Layout.rightMargin: card.wide ? 20 : 0
                spacing: 2

                Repeater {
                    model: card.figures

                    delegate: ReviewFigureRow {
                        required property var modelData
                        required property int index

                        Layout.fillWidth: true
                        objectName: card.objectName + "_figure" + index
                        figure: modelData
                    }
                }
            }

            Rectangle {
                visible: card.wide
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.border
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
                    spacing: 6

                    Label {
                        width: parent.width
                        text: card.chartTitle
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(12)
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }

                    ReviewChart {
                        objectName: card.objectName + "_chart"
                        width: parent.width
                        series: card.series
                        labels: card.labels
                        showLegend: card.showLegend
                    }
                }
            }
        }
    }
}
