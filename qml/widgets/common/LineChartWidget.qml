import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The month-trend chart with its range buttons: six months in one chart that
// keeps its aspect ratio, longer ranges in a scrolling chart.
Column {
    id: widget

    // Series as the rules hand them: name, color and values by month.
    property var series: []
    // Month texts, oldest first.
    property var labels: []
    property real aspectRatio: 2
    readonly property alias model: chartModel
    property alias range: chartModel.range

    spacing: 8
    Accessible.role: Accessible.Chart
    Accessible.name: chartModel.summary
    Accessible.description: chartModel.description

    LineChartModel {
        id: chartModel

        series: widget.series
        labels: widget.labels
    }

    Row {
        anchors.right: parent.right
        spacing: 6

        Repeater {
            model: chartModel.rangeLabels

            delegate: Rectangle {
                id: pill

                required property string modelData
                required property int index
                readonly property bool selected: chartModel.range === index

                objectName: "range_" + modelData
                width: Math.max(rangeText.implicitWidth + 20, 38)
                height: 24
                radius: 12
                color: selected ? Theme.slate : "transparent"
                border.width: selected ? 0 : 1
                border.color: Theme.withAlpha(Theme.grey, 90)

                Behavior on color  {
                    ColorAnimation {
                        duration: 150
                    }
                }

                Label {
                    id: rangeText

                    anchors.centerIn: parent
                    text: pill.modelData
                    color: pill.selected ? Theme.textOn(Theme.slate) : Theme.grey
                    font.pixelSize: Theme.textSize(11)
                    font.weight: pill.selected ? Font.DemiBold : Font.Medium
                }

                FocusTapArea {
                    corner: pill.radius
                    Accessible.name: pill.modelData
                    Accessible.checkable: true
                    Accessible.checked: pill.selected
                    onClicked: chartModel.range = pill.index
                }
            }
        }
    }

    LineChart {
        amountsHidden: Privacy.amountsHidden
        gridColor: Theme.track
        labelColor: Theme.grey
        surfaceColor: Theme.surface
        tooltipBorderColor: Theme.lightGrey
        tooltipHeaderColor: Theme.textMuted
        objectName: "sixMonthChart"
        visible: !chartModel.isEmpty && !chartModel.scrolls
        width: widget.width
        height: visible ? Math.round(width / Math.max(widget.aspectRatio, 0.1)) : 0
        model: chartModel
        animationDuration: 250
    }

    ScrollingLineChart {
        visible: !chartModel.isEmpty && chartModel.scrolls
        width: widget.width
        height: visible ? 200 : 0
        model: chartModel
    }
}
