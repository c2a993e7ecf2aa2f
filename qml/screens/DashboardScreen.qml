import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The overview of the selected month: net worth, assets and liabilities,
// savings, where income and expenses went, goals and the emergency fund,
// with the twelve-month trends. It holds no data; every card reads the store.
Item {
    id: screen

    readonly property real contentWidth: Math.min(width - 2 * margin, 960)
    readonly property real margin: width < 600 ? 12 : 24
    readonly property bool pairsSideBySide: contentWidth >= 560

    DashboardModel {
        id: dashboard

        state: AppState

        active: screen.visible
    }

    Flickable {
        id: scroller

        objectName: "dashboardScroller"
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
            // Chart cards carry 16 pixels below themselves; the other cards add the same.
            spacing: 0

            MonthPickerBar {
                Layout.alignment: Qt.AlignRight
                Layout.bottomMargin: 16
            }

            TrendSummaryCard {
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                objectName: "netWorthCard"
                title: "Net Worth"
                buttons: [{
                        "icon": "add",
                        "tip": "Add net worth entry",
                        "key": "networth"
                    }]
                figureText: dashboard.netWorthText
                figureColor: dashboard.netWorthColor
                stats: [{
                        "label": "Assets",
                        "value": dashboard.assetsText,
                        "tappable": false
                    }, {
                        "label": "Liabilities",
                        "value": dashboard.liabilitiesText,
                        "tappable": false
                    }]
                series: dashboard.netWorthSeries
                labels: dashboard.trendLabels
                wideAspect: 2.25
                narrowAspect: 2.25
                onButtonClicked: key => Shell.openEntryForm(key, {})
            }

            GridLayout {
                Layout.fillWidth: true
                columns: screen.pairsSideBySide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 0

                AllocationCard {
                    id: allocationCard

                    objectName: "allocationCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                }

                BreakdownCard {
                    id: liabilityCard

                    objectName: "liabilityCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    kind: "liability"
                }
            }

            TrendSummaryCard {
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                objectName: "savingsCard"
                title: "Savings"
                buttons: [{
                        "icon": "add",
                        "tip": "Add income",
                        "key": "income"
                    }, {
                        "icon": "remove",
                        "tip": "Add expense",
                        "key": "expense"
                    }]
                figureText: dashboard.savingsText
                figureColor: dashboard.savingsColor
                stats: [{
                        "label": "Income",
                        "value": dashboard.incomeText,
                        "tappable": true
                    }, {
                        "label": "Expenses",
                        "value": dashboard.expensesText,
                        "tappable": true
                    }]
                series: dashboard.incomeExpenseSeries
                labels: dashboard.trendLabels
                showLegend: true
                wideAspect: 8 / 3
                narrowAspect: 2.4
                onButtonClicked: key => Shell.openEntryForm(key, {})
                onStatTapped: index => AppState.setPage(index === 0 ? "income" : "expense")
            }

            GridLayout {
                Layout.fillWidth: true
                columns: screen.pairsSideBySide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 0

                BreakdownCard {
                    id: incomeCard

                    objectName: "incomeCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    kind: "income"
                }

                BreakdownCard {
                    id: expenseCard

                    objectName: "expenseCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    kind: "expense"
                }
            }

            GoalsSummaryCard {
                objectName: "goalsSummaryCard"
                Layout.fillWidth: true
                onAdd: goalEditor.openGoal({}, 0, 0)
                onLinkedAssetsRequested: listing => linkedAssets.show(listing, "")
            }

            EfCard {
                id: efCard

                objectName: "ef_card"
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                onLinkedAssetsRequested: listing => linkedAssets.show(listing, efCard.fund.logButtonText)
            }

            // Room for the shell's floating add button below the last card.
            Item {
                Layout.preferredHeight: Math.max(0, 80 - screen.margin)
            }
        }
    }

    LinkedAssetsSheet {
        id: linkedAssets

        objectName: "linkedAssetsSheet"
        onActionTriggered: efCard.fund.openLog()
    }

    GoalEditorSheet {
        id: goalEditor

        onSaved: goal => dashboard.addGoal(goal)
    }
}
