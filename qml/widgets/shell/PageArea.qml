import QtQuick
import Aurelo

// Shows the page named by the store's page key; unknown keys show the dashboard.
// A page is built the first time it is shown and then kept: switching back
// shows it again without building it anew, and a hidden page's classes
// recompute nothing until it is shown. After the first page is on screen the
// others are built one after another in the background, a slice of each frame
// at a time, so a first visit finds its page built; a page asked for before
// its turn, or while it is being built, is finished at once. The page shown
// takes the focus on its first control, so the keyboard carries on there and
// not on the page left.
Item {
    id: area

    // How many pages, in navigation order, have been started in the background.
    property int prepared: 0
    // Whether the script heap was collected after the background builds.
    property bool collected: false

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
        id: slots

        model: Object.keys(area.pages)

        delegate: Loader {
            id: slot

            required property string modelData
            required property int index
            readonly property bool shown: modelData === area.current
            property bool built: false

            objectName: "page_" + modelData
            anchors.fill: parent
            visible: shown
            active: shown || built || index < area.prepared
            // Turned off while a background build is under way, it finishes that build at once.
            asynchronous: !shown
            sourceComponent: area.pages[modelData]
            onLoaded: {
                built = true;
                prepareNext.restart();
            }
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

    // One page at a time, each once the one before is built and a frame has
    // been drawn, so that the background builds never hold up a frame for long.
    Timer {
        id: prepareNext

        interval: 50
        running: true
        onTriggered: {
            const keys = Object.keys(area.pages);
            while (area.prepared < keys.length) {
                const slot = slots.itemAt(area.prepared);
                area.prepared += 1;
                if (slot && !slot.built)
                    return;
            }
            // Every page is built: what their building left on the script
            // heap is let go now, once, rather than held until it next fills.
            if (!area.collected) {
                area.collected = true;
                gc();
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
