import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The drawer's content: a header with logo, name and close button, then the navigation.
Rectangle {
    id: content

    property color accent: Theme.slate

    signal closeRequested

    function focusSelected() {
        nav.focusSelected();
    }

    color: Theme.surface
    radius: 24

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 2
            spacing: 8

            AppLogo {
                size: 38
                onTapped: {
                    AppState.setPage("dashboard");
                    content.closeRequested();
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: "Aurelo"
                    font.pixelSize: Theme.textSize(18)
                    font.weight: Font.Bold
                    color: Theme.textDark
                    elide: Text.ElideRight
                }

                Label {
                    Layout.fillWidth: true
                    text: "Personal finance overview"
                    font.pixelSize: Theme.textSize(12)
                    color: Theme.textMuted
                    elide: Text.ElideRight
                }
            }

            ToolButton {
                id: closeButton

                objectName: "drawerCloseButton"
                // No wider than its icon, so that the subtitle keeps the room.
                implicitWidth: 28
                implicitHeight: 28
                padding: 4
                focusPolicy: Qt.StrongFocus
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Close navigation"
                Accessible.name: "Close navigation"
                onClicked: content.closeRequested()
                contentItem: MIcon {
                    name: "close"
                    size: 20
                    color: Theme.textMuted
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.border
        }

        NavList {
            id: nav

            objectName: "drawerNav"
            Layout.fillWidth: true
            Layout.fillHeight: true
            accent: content.accent
            onNavigated: key => {
                AppState.setPage(key);
                content.closeRequested();
            }
        }
    }
}
