import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The emergency fund ledger: how many months of recent expenses the latest
// balance covers, its history, and the monthly log with its add-entry form.
// The page is one list of the log's rows, newest month first, with
// everything above them as its header: only the rows in view are built, so
// decades of months cost the page's first frame nothing.
ListView {
    id: screen

    objectName: "efScreen"

    readonly property real margin: width < 600 ? 16 : 24
    readonly property real columnWidth: Math.min(720, width - 2 * margin)
    readonly property real columnX: (width - columnWidth) / 2
    // Read from the page once per change: each row asking the page for the
    // whole log would convert it once per row.
    readonly property var rows: fund.logRows

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // The rows hold nothing to act on: the keys stay with the controls.
    currentIndex: -1
    keyNavigationEnabled: false
    model: rows

    ScrollBar.vertical: ScrollBar {
    }

    EfPage {
        id: fund

        objectName: "efPage"
        state: AppState

        active: screen.visible
    }

    header: Item {
        // The height the view last placed: a list keeps its rows where they
        // are and moves the header when it grows or shrinks (its cards laid
        // out, the form opened), so the view follows the header instead, as
        // a page does, keeping in place what is on screen above the change.
        property real placedHeight: -1

        width: screen.width
        height: column.implicitHeight + screen.margin
        onHeightChanged: {
            if (placedHeight >= 0)
                screen.contentY -= height - placedHeight;
            placedHeight = height;
        }

        ColumnLayout {
            id: column

            x: screen.columnX
            y: screen.margin
            width: screen.columnWidth
            spacing: 0

            EfStatusCard {
                Layout.fillWidth: true
                page: fund
            }

            ChartCard {
                objectName: "efHistoryCard"
                Layout.fillWidth: true
                visible: fund.hasHistory
                title: "Balance History"

                LineChartWidget {
                    objectName: "efHistoryChart"
                    width: parent.width
                    series: fund.historySeries
                    labels: fund.historyLabels
                    aspectRatio: 2.25
                }
            }

            EfLog {
                objectName: "efLogCard"
                Layout.fillWidth: true
                page: fund
            }
        }
    }

    delegate: CardPart {
        id: logRow

        required property var modelData
        required property int index

        objectName: "efLogRow_" + index
        x: screen.columnX
        width: screen.columnWidth
        implicitHeight: rowContent.implicitHeight

        EfLogRow {
            id: rowContent

            x: 16
            width: parent.width - 32
            row: logRow.modelData
            last: logRow.index === screen.rows.length - 1
        }
    }

    footer: Item {
        width: screen.width
        // The card's foot, then room under the page's last card.
        height: foot.height + 80 + screen.margin

        CardPart {
            id: foot

            x: screen.columnX
            width: screen.columnWidth
            height: 16 + gap
            roundBottom: true
        }
    }
}
