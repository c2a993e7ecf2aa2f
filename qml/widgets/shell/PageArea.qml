import QtQuick
import Aurelo

// Shows the page named by the store's page key; unknown keys show the dashboard.
Loader {
    readonly property var pages: ({
            "dashboard": dashboard,
            "networth": networth,
            "income": income,
            "expense": expense,
            "goals": goals,
            "accounts": accounts,
            "transfers": transfers,
            "emergency": emergency,
            "settings": settings
        })

    sourceComponent: pages[AppState.page] ?? dashboard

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
