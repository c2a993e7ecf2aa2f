import QtQuick
import QtQuick.Controls
import Aurelo

// The main window content: sidebar and top bar from 900 pixels of the shell's
// own width on, an app bar with a navigation drawer below that. The entry
// form opens over the whole window from the quick-add button, from Ctrl+N on
// a list page and from any page that asks the shell for it.
Item {
    id: layout

    readonly property bool desktop: Navigation.isDesktopWidth(width)
    readonly property color accent: AppState.accentColor

    signal quickAddRequested(string pageKey)

    // Opens the form for `kind`; an empty `existing` adds a new entry, a record edits it.
    function openEntryForm(kind: string, existing: var) {
        const isEdit = existing !== undefined && existing !== null && Object.keys(existing).length > 0;
        entryFormPopup.request = {
            "kind": kind,
            "existing": isEdit ? existing : {},
            "isEdit": isEdit,
            "categories": quickAddRules.categoriesFor(kind),
            "goals": quickAddRules.goalsFor(kind)
        };
        entryFormPopup.open();
    }

    QuickAdd {
        id: quickAddRules

        state: AppState
        onSavedElsewhere: text => savedElsewhereBar.showWithAction(text, Theme.snackbar, 6000, "Show")
    }

    // Where an entry went when that is not the month on screen, with a way there.
    SnackBar {
        id: savedElsewhereBar

        name: "savedElsewhereBar"
        anchors.bottomMargin: Navigation.hasAddButton(AppState.page) ? 96 : 24
        z: 10
        onActionTriggered: quickAddRules.showSavedMonth()
    }

    DesktopTopBar {
        id: desktopBar

        visible: layout.desktop
        width: parent.width
        onSearchRequested: searchSheet.show()
    }

    MobileTopBar {
        id: mobileBar

        objectName: "mobileTopBar"
        visible: !layout.desktop
        width: parent.width
        onMenuRequested: drawer.open()
        onSearchRequested: searchSheet.show()
    }

    Rectangle {
        id: sidebar

        objectName: "desktopSidebar"
        visible: layout.desktop
        anchors.top: desktopBar.bottom
        anchors.bottom: parent.bottom
        width: 240
        color: Theme.surface

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.border
        }

        NavList {
            objectName: "sidebarNav"
            anchors.fill: parent
            anchors.margins: 12
            anchors.rightMargin: 13
            accent: layout.accent
            onNavigated: key => AppState.setPage(key)
        }
    }

    PageArea {
        id: pageArea

        anchors.top: layout.desktop ? desktopBar.bottom : mobileBar.bottom
        anchors.left: layout.desktop ? sidebar.right : parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    QuickAddButton {
        id: quickAdd

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        windowWidth: Window.width
        accent: layout.accent
        onTriggered: pageKey => {
            layout.quickAddRequested(pageKey);
            layout.openEntryForm(pageKey, {});
        }
    }

    // Ctrl+N adds what the page lists: an entry in the form, or a goal,
    // account or rule in the page's own editor.
    Shortcut {
        objectName: "newShortcut"
        sequences: KeyboardShortcuts.sequences("new")
        enabled: AppState.ready && !entryFormPopup.visible && KeyboardShortcuts.newItemKind(AppState.page) !== ""
        onActivated: {
            const kind = KeyboardShortcuts.newItemKind(AppState.page);
            if (Navigation.quickAddLabel(kind) !== "")
                layout.openEntryForm(kind, {});
            else
                Shell.requestNewItem(kind);
        }
    }

    Instantiator {
        model: KeyboardShortcuts.sequences("pages")

        delegate: Shortcut {
            required property string modelData
            required property int index

            sequences: [modelData]
            enabled: AppState.ready
            onActivated: AppState.setPage(KeyboardShortcuts.pageForDigit(index + 1))
        }
    }

    Shortcut {
        objectName: "privacyShortcut"
        sequences: KeyboardShortcuts.sequences("privacy")
        onActivated: Privacy.toggle()
    }

    Shortcut {
        objectName: "searchShortcut"
        sequences: KeyboardShortcuts.sequences("search")
        enabled: AppState.ready
        onActivated: searchSheet.show()
    }

    SearchSheet {
        id: searchSheet
    }

    Shortcut {
        sequences: KeyboardShortcuts.sequences("settings")
        enabled: AppState.ready
        onActivated: AppState.setPage("settings")
    }

    Connections {
        function onEntryFormRequested(kind: string, existing: var) {
            layout.openEntryForm(kind, existing);
        }

        target: Shell
    }

    Popup {
        id: entryFormPopup

        // What the open form was asked for: kind, existing, isEdit, categories, goals.
        property var request: null

        objectName: "entryFormPopup"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        background: Rectangle {
            color: Theme.background
        }
        Overlay.modal: Rectangle {
            color: Theme.withAlpha(Theme.scrim, 60)
        }

        enter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 160
            }
            NumberAnimation {
                property: "y"
                from: 24
                to: 0
                duration: 200
                easing.type: Easing.OutCubic
            }
        }

        exit: Transition {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: 120
            }
        }

        PopupFocus {
            popup: entryFormPopup
            initialFocus: (entryFormPopup.contentItem as Loader)?.item?.firstField ?? null
        }

        contentItem: Loader {
            // A fresh form for every opening; the request stays until the next one.
            active: entryFormPopup.visible && entryFormPopup.request !== null
            focus: true

            sourceComponent: AddTransactionScreen {
                objectName: "addTransactionScreen"
                focus: true
                kind: entryFormPopup.request.kind
                existing: entryFormPopup.request.existing
                categories: entryFormPopup.request.categories
                goals: entryFormPopup.request.goals
                onCancelled: entryFormPopup.close()
                onSaved: record => {
                    quickAddRules.saveEntry(entryFormPopup.request.kind, record, entryFormPopup.request.isEdit);
                    entryFormPopup.close();
                }
            }
        }
    }

    Drawer {
        id: drawer

        objectName: "navigationDrawer"
        width: 288
        height: layout.height
        edge: Qt.LeftEdge
        interactive: !layout.desktop
        background: Item {
        }
        // The style's own dimming is light in its dark theme; the page is dimmed in the theme's scrim.
        Overlay.modal: Rectangle {
            color: Theme.withAlpha(Theme.scrim, 60)
        }
        onOpened: drawerContent.focusSelected()
        onClosed: {
            if (!layout.desktop)
                mobileBar.focusMenuButton();
        }

        SidebarContent {
            id: drawerContent

            anchors.fill: parent
            anchors.margins: 12
            accent: layout.accent
            onCloseRequested: drawer.close()
        }
    }

    onDesktopChanged: {
        if (desktop)
            drawer.close();
    }
}
