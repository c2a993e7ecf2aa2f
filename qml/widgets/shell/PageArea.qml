import QtQuick
import Aurelo

// Shows the page named by the store's page key; unknown keys show the dashboard.
// A page is built the first time it is shown and then kept: switching back
// shows it again without building it anew, and a hidden page's classes
// recompute nothing until it is shown. The page shown takes the focus on its
// first control, so the keyboard carries on there and not on the page left.
Item {
    id: area

    readonly property var pages: ({
            "dashboard": dashboard,
            "networth": networth,
            "income": income,
            "expense": expense,
            "goals": goals,
            "accounts": accounts,
            "transfers": transfers,
            "plan": plan,
            "reports": reports,
            "emergency": emergency,
            "settings": settings
        })
    readonly property string current: pages[AppState.page] ? AppState.page : "dashboard"

    Repeater {
        model: Object.keys(area.pages)

        delegate: Loader {
            id: slot

            required property string modelData
            readonly property bool shown: modelData === area.current
            property bool built: false

            objectName: "page_" + modelData
            anchors.fill: parent
            visible: shown
            active: shown || built
            sourceComponent: area.pages[modelData]
            onLoaded: built = true
            onShownChanged: {
                if (shown)
                    Qt.callLater(slot.takeFocus);
            }
            Component.onCompleted: {
                if (shown)
                    Qt.callLater(slot.takeFocus);
            }

            function takeFocus() {
                if (slot.shown && slot.item)
                    FocusChain.focusFirstIn(slot.item);
            }
        }
    }

    Component {
        id: plan

        PlanScreen {
        }
    }

    Component {
        id: dashboard

        DashboardScreen {
        }
    }

    Component {
        id: networth

        TransactionScreen {
            pageType: "networth"
        }
    }

    Component {
        id: income

        TransactionScreen {
            pageType: "income"
        }
    }

    Component {
        id: expense

        TransactionScreen {
            pageType: "expense"
        }
    }

    Component {
        id: goals

        GoalsScreen {
        }
    }

    Component {
        id: accounts

        AccountsScreen {
        }
    }

    Component {
        id: transfers

        AutoTransfersScreen {
        }
    }

    Component {
        id: reports

        ReportScreen {
        }
    }

    Component {
        id: emergency

        EmergencyFundScreen {
        }
    }

    Component {
        id: settings

        SettingsScreen {
        }
    }
}
