import QtQuick
import Aurelo

// The gate: the tour until it is dismissed, the setup screen until the data is
// ready, then the main layout. Messages float above all of them.
Item {
    id: shell

    Loader {
        anchors.fill: parent
        sourceComponent: Shell.showOnboarding ? onboarding : (AppState.ready ? mainLayout : setup)
    }

    Component {
        id: onboarding

        OnboardingScreen {
            onDone: Shell.dismissOnboarding()
        }
    }

    Component {
        id: setup

        SetupScreen {
        }
    }

    Component {
        id: mainLayout

        MainLayout {
        }
    }

    SnackBar {
        id: snackBar
    }

    Connections {
        function onMessage(text: string, color: string, durationMs: int) {
            snackBar.show(text, color, durationMs);
        }

        target: Shell
    }
}
