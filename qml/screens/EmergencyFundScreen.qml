import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The emergency fund ledger: how many months of recent expenses the latest
// balance covers, its history, and the monthly log with its add-entry form.
Flickable {
    id: screen

    objectName: "efScreen"

    readonly property real margin: width < 600 ? 16 : 24

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * margin
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
    }

    EfPage {
        id: page

        objectName: "efPage"
        state: AppState

        active: screen.visible
    }

    ColumnLayout {
        id: column

        x: (screen.width - width) / 2
        y: screen.margin
        width: Math.min(720, screen.width - 2 * screen.margin)
        spacing: 0

        EfStatusCard {
            Layout.fillWidth: true
            page: page
        }

        ChartCard {
            objectName: "efHistoryCard"
            Layout.fillWidth: true
            visible: page.hasHistory
            title: "Balance History"

            LineChartWidget {
                objectName: "efHistoryChart"
                width: parent.width
                series: page.historySeries
                labels: page.historyLabels
                aspectRatio: 2.25
            }
        }

        ChartCard {
            objectName: "efLogCard"
            Layout.fillWidth: true
            title: "Monthly Log"

            EfLog {
                width: parent.width
                page: page
            }
        }

        Item {
            Layout.preferredHeight: 80
        }
    }
}
