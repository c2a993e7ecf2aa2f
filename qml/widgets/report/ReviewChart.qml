import QtQuick
import QtQuick.Controls
import Aurelo

// The twelve months of the year as one line chart, with the names of its series.
Column {
    id: chart

    property var series: []
    property var labels: []
    property real aspectRatio: 2.2
    property bool showLegend: false

    spacing: 8
    Accessible.role: Accessible.Chart
    Accessible.name: chartModel.summary
    Accessible.description: chartModel.description

    LineChartModel {
        id: chartModel

        series: chart.series
        labels: chart.labels
        // A year: every month of it in one chart that keeps its aspect ratio.
        range: 1
    }

    LineLegend {
        visible: chart.showLegend
        width: parent.width
        series: chart.series
    }

    LineChart {
        objectName: chart.objectName + "_plot"
        amountsHidden: Privacy.amountsHidden
        gridColor: Theme.track
        labelColor: Theme.grey
        surfaceColor: Theme.surface
        tooltipBorderColor: Theme.lightGrey
        tooltipHeaderColor: Theme.textMuted
        width: chart.width
        height: Math.round(width / Math.max(chart.aspectRatio, 0.1))
        model: chartModel
    }
}
