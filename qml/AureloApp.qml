import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Aurelo

ApplicationWindow {
    id: window

    // The accent follows the settings, with a short colour transition.
    property color accent: AppState.accentColor

    minimumWidth: 360
    minimumHeight: 520
    visible: true
    title: "Aurelo"
    color: Theme.background
    font.family: Theme.fontFamily
    font.capitalization: Font.MixedCase
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: accent
    Material.primary: accent

    // Every way of quitting waits for the last save.
    onClosing: close => close.accepted = QuitFlow.requestQuit()

    // Text fields keep their own undo while they have the focus.
    Shortcut {
        sequences: KeyboardShortcuts.sequences("undo")
        enabled: AppState.ready
        onActivated: AppState.undo()
    }

    Shortcut {
        sequences: KeyboardShortcuts.sequences("redo")
        enabled: AppState.ready
        onActivated: AppState.redo()
    }

    Shortcut {
        sequences: KeyboardShortcuts.sequences("quit")
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }

    // Where the window was left, fitted to the screens; at first 90 % of the
    // screen's free area at most, so it opens whole on a small or scaled screen.
    WindowPlacement {
        window: window
    }

    Behavior on accent  {
        ColorAnimation {
            duration: 200
        }
    }

    // Hidden from assistive technology while a sheet or dialog is open over it.
    CoveredContent {
        anchors.fill: parent
        Accessible.role: Accessible.Client

        AppShell {
            anchors.fill: parent
        }
    }

    // Keeps the focused control in view and lets Enter press a focused button.
    KeyboardFocus {
    }
}
