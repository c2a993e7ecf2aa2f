import QtQuick
import QtQuick.Controls
import Aurelo

// The longer ranges: a fixed column of axis titles beside a chart that
// scrolls at 46 pixels per month and returns to the newest months whenever
// its data changes.
Item {
    id: view

    property LineChartModel model

    readonly property real chartHeight: height - 10

    LineChart {
        id: axis

        amountsHidden: Privacy.amountsHidden
        gridColor: Theme.track
        labelColor: Theme.grey
        surfaceColor: Theme.surface
        tooltipBorderColor: Theme.lightGrey
        tooltipHeaderColor: Theme.textMuted
        // The chart's left titles grow with the system font.
        width: Theme.textSize(68)
        height: view.chartHeight
        model: view.model
        showBottomTitles: false
        reserveBottomTitles: true
        linesVisible: false
        interactive: false
        animationDuration: 150
    }

    Flickable {
        id: flick

        objectName: "trendScroller"
        anchors.left: axis.right
        anchors.right: parent.right
        height: view.height
        contentWidth: body.chartWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AlwaysOn
            height: 8
            padding: 2

            contentItem: Rectangle {
                implicitHeight: 4
                radius: 2
                color: Theme.withAlpha(Theme.grey, 150)
            }

            background: Rectangle {
                radius: 4
                color: Theme.withAlpha(Theme.grey, 30)
            }
        }

        // A window onto the whole chart that stays in sight and paints only
        // the months in it, however many years the chart spans.
        LineChart {
            id: body

            amountsHidden: Privacy.amountsHidden
            gridColor: Theme.track
            labelColor: Theme.grey
            surfaceColor: Theme.surface
            tooltipBorderColor: Theme.lightGrey
            tooltipHeaderColor: Theme.textMuted
            x: flick.contentX
            width: flick.width
            height: view.chartHeight
            // A short series fills the view rather than its left part.
            chartWidth: Math.max(view.model ? view.model.scrollWidth : 1, flick.width)
            model: view.model
            showLeftTitles: false
            visibleX: flick.contentX
            visibleWidth: flick.width
        }

        onContentWidthChanged: jumpToEnd()
        onWidthChanged: jumpToEnd()

        function jumpToEnd() {
            Qt.callLater(() => flick.contentX = Math.max(0, flick.contentWidth - flick.width));
        }
    }

    Connections {
        target: view.model

        function onDataChanged() {
            flick.jumpToEnd();
        }
    }
}
