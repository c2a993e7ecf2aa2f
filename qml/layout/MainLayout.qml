import QtQuick
import QtQuick.Controls
import Aurelo

// The main window content: sidebar and top bar from 900 pixels of the shell's
// own width on, an app bar with a navigation drawer below that.
Item {
    id: layout

    readonly property bool desktop: Navigation.isDesktopWidth(width)
    readonly property color accent: AppState.accentColor

    signal quickAddRequested(string pageKey)

    DesktopTopBar {
        id: desktopBar

        visible: layout.desktop
        width: parent.width
    }

    MobileTopBar {
        id: mobileBar

        objectName: "mobileTopBar"
        visible: !layout.desktop
        width: parent.width
        onMenuRequested: drawer.open()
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
        onTriggered: pageKey => layout.quickAddRequested(pageKey)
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
        onClosed: {
        }

        SidebarContent {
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
