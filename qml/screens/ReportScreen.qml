import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The year in review: net worth over the year, income, expenses and savings
// month by month, the categories against the year before, the largest
// entries, goals, the allocation and the emergency fund at the year's end.
Item {
    id: screen

    readonly property real contentWidth: Math.min(width - 2 * margin, 960)
    readonly property real margin: width < 600 ? 12 : 24
    readonly property bool pairsSideBySide: contentWidth >= 560
    readonly property alias report: report

    YearReviewPage {
        id: report

        state: AppState

        active: screen.visible
    }

    ReviewPrinter {
        id: printer

        objectName: "reviewPrinter"
        page: report
        onFinished: (message, color) => Shell.showMessage(message, color)
    }

    Flickable {
        id: scroller

        objectName: "reportScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.implicitHeight + 2 * screen.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
        }

        ColumnLayout {
            id: page

            x: Math.round((scroller.width - width) / 2)
            y: screen.margin
            width: screen.contentWidth
            spacing: 0

            GridLayout {
                id: header

                Layout.fillWidth: true
                Layout.bottomMargin: 16
                columns: screen.pairsSideBySide ? 3 : 2
                columnSpacing: 8
                rowSpacing: 10

                Label {
                    objectName: "reportTitle"
                    Layout.fillWidth: true
                    text: report.title
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(22)
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                YearPickerBar {
                    Layout.alignment: Qt.AlignRight
                    report: report
                }

                RowLayout {
                    // Narrow, the buttons take a row of their own below the title.
                    Layout.columnSpan: screen.pairsSideBySide ? 1 : 2
                    Layout.alignment: screen.pairsSideBySide ? Qt.AlignRight : Qt.AlignLeft
                    spacing: 8

                    FilledButton {
                        objectName: "reportSavePdfButton"
                        text: report.savePdfText
                        onClicked: printer.saveAsPdf()
                    }

                    FilledButton {
                        objectName: "reportPrintButton"
                        text: report.printText
                        onClicked: printer.printReview()
                    }
                }
            }

            CardFrame {
                visible: !report.hasData
                Layout.fillWidth: true
                Layout.bottomMargin: 16

                EmptyState {
                    objectName: "reportEmptyText"
                    width: parent.width
                    message: report.emptyText
                }
            }

            ReviewTrendCard {
                objectName: "reviewNetWorthCard"
                visible: report.hasData
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                title: "Net Worth"
                chartTitle: report.netWorthChartTitle
                figures: report.netWorthFigures
                series: report.netWorthSeries
                labels: report.months
            }

            ReviewTrendCard {
                objectName: "reviewSavingsCard"
                visible: report.hasData
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                title: "Savings"
                chartTitle: report.savingsChartTitle
                figures: report.savingsFigures
                series: report.incomeExpenseSeries
                labels: report.months
                showLegend: true
            }

            GridLayout {
                visible: report.hasData
                Layout.fillWidth: true
                columns: screen.pairsSideBySide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 0

                Repeater {
                    model: report.tables

                    delegate: ReviewTableCard {
                        required property var modelData

                        objectName: "reviewTable_" + modelData.key
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        // The largest entries take the whole width.
                        Layout.columnSpan: modelData.key === "largest" && screen.pairsSideBySide ? 2 : 1
                        table: modelData
                    }
                }
            }

            CardFrame {
                objectName: "reviewFundCard"
                visible: report.hasData
                Layout.fillWidth: true
                Layout.bottomMargin: 16

                ReviewFigureRow {
                    width: parent.width
                    figure: report.fundFigure
                }
            }

            Item {
                Layout.preferredHeight: Math.max(0, 80 - screen.margin)
            }
        }
    }
}
