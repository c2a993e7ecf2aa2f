import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The app bar of a narrow window: menu button, logo and page title.
Rectangle {
    id: bar

    signal menuRequested
    signal searchRequested

    function focusMenuButton() {
        FocusChain.focusBack(menuButton);
    }

    implicitHeight: 60
    color: Theme.surface

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        ToolButton {
            id: menuButton

            objectName: "drawerMenuButton"
            Layout.preferredWidth: 52
            Layout.fillHeight: true
            focusPolicy: Qt.StrongFocus
            ToolTip.visible: (hovered || visualFocus) && visible
            ToolTip.text: "Open navigation"
            Accessible.name: "Open navigation"
            onClicked: bar.menuRequested()
            contentItem: MIcon {
                name: "menu"
                size: 24
                color: Theme.textDark
            }

            // Drawn over the button's own highlight, which is too faint to show where the focus is.
            FocusRing {
                objectName: "menuFocusRing"
                anchors.margins: 3
                shown: menuButton.visualFocus
                corner: 12
            }
        }

        AppLogo {
            size: 34
            onTapped: AppState.setPage("dashboard")
        }

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            text: Navigation.pageTitle(AppState.page)
            font.pixelSize: Theme.textSize(18)
            font.weight: Font.Bold
            color: Theme.textDark
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        ToolButton {
            objectName: "appBarPrivacyButton"
            Layout.preferredWidth: 48
            Layout.fillHeight: true
            focusPolicy: Qt.StrongFocus
            ToolTip.visible: (hovered || visualFocus) && visible
            ToolTip.text: Privacy.buttonTip
            Accessible.name: Privacy.buttonName
            onClicked: Privacy.toggle()
            contentItem: MIcon {
                name: Privacy.amountsHidden ? "visibility_off" : "visibility"
                size: 24
                color: Theme.textDark
            }
        }

        ToolButton {
            objectName: "appBarSearchButton"
            Layout.preferredWidth: 48
            Layout.fillHeight: true
            focusPolicy: Qt.StrongFocus
            ToolTip.visible: (hovered || visualFocus) && visible
            ToolTip.text: "Search every month (Ctrl+F)"
            Accessible.name: "Search every month"
            onClicked: bar.searchRequested()
            contentItem: MIcon {
                name: "search"
                size: 24
                color: Theme.textDark
            }
        }

        ToolButton {
            id: moreButton

            objectName: "appBarMenuButton"
            Layout.preferredWidth: 48
            Layout.fillHeight: true
            focusPolicy: Qt.StrongFocus
            ToolTip.visible: (hovered || visualFocus) && visible
            ToolTip.text: "More"
            Accessible.name: "More"
            onClicked: appBarMenu.open()
            contentItem: MIcon {
                name: "more_vert"
                size: 24
                color: Theme.textDark
            }

            Menu {
                id: appBarMenu

                objectName: "appBarMenu"
                // Under its button, its right edge on the button's, clear of the window's edge.
                x: parent.width - width
                y: parent.height + 4
                margins: 8

                // Drawn on the theme's surface with an outline, as the other menus
                // are, so it reads over the page in either theme.
                background: Rectangle {
                    implicitWidth: 220
                    radius: 12
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.border
                }

                MenuItem {
                    objectName: "menuUndo"
                    text: AppState.canUndo ? AppState.undoText : "Undo"
                    enabled: AppState.canUndo
                    onTriggered: AppState.undo()
                }

                MenuItem {
                    objectName: "menuRedo"
                    text: AppState.canRedo ? AppState.redoText : "Redo"
                    enabled: AppState.canRedo
                    onTriggered: AppState.redo()
                }
            }
        }
    }
}
