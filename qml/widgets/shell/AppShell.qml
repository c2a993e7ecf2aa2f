import QtQuick
import Aurelo

// The gate: the tour until it is dismissed, the setup screen until the data is
// ready, then the main layout. Messages float above all of them.
Item {
    id: shell

    SaveNotice {
        id: saveNotice

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
    }

    RecoveryNotice {
        id: recoveryNotice

        anchors.top: saveNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
    }

    StorageNotice {
        id: storageNotice

        anchors.top: recoveryNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
    }

    LoadNotice {
        id: loadNotice

        anchors.top: storageNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
    }

    ConflictNotice {
        id: conflictNotice

        anchors.top: loadNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
    }

    Loader {
        anchors.top: conflictNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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

        // Above the floating add button, which it would cover at a narrow width.
        anchors.bottomMargin: Navigation.hasAddButton(AppState.page) ? 96 : 24
        onActionTriggered: AppState.undo()
    }

    QuitOverlay {
    }

    Connections {
        function onMessage(text: string, color: string, durationMs: int) {
            snackBar.show(text, color, durationMs);
        }

        function onUndoableMessage(text: string, durationMs: int) {
            snackBar.showWithAction(text, Theme.snackbar, durationMs, "Undo");
        }

        target: Shell
    }
}
