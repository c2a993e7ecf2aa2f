import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The bar across a wide window: logo and name above the sidebar, then the page title.
Rectangle {
    id: bar

    signal searchRequested

    implicitHeight: 64
    color: Theme.surface

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.preferredWidth: 220
            Layout.maximumWidth: 220
            Layout.fillHeight: true
            Layout.leftMargin: 20
            spacing: 12

            AppLogo {
                size: 36
                onTapped: AppState.setPage("dashboard")
            }

            Label {
                Layout.fillWidth: true
                text: "Aurelo"
                font.pixelSize: Theme.textSize(20)
                font.weight: Font.Bold
                color: Theme.textDark
                elide: Text.ElideRight
            }
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 28
            color: Theme.border
        }

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            text: Navigation.pageTitle(AppState.page)
            font.pixelSize: Theme.textSize(18)
            font.weight: Font.Bold
            color: Theme.textDark
            elide: Text.ElideRight
        }

        HistoryButton {
            objectName: "searchButton"
            iconName: "search"
            tip: "Search every month (Ctrl+F)"
            onClicked: bar.searchRequested()
        }

        HistoryButton {
            objectName: "privacyButton"
            iconName: Privacy.amountsHidden ? "visibility_off" : "visibility"
            tip: Privacy.buttonTip
            Accessible.name: Privacy.buttonName
            onClicked: Privacy.toggle()
        }

        HistoryButton {
            objectName: "undoButton"
            iconName: "undo"
            enabled: AppState.canUndo
            tip: AppState.undoText
            fallbackTip: "Nothing to undo"
            onClicked: AppState.undo()
        }

        HistoryButton {
            objectName: "redoButton"
            Layout.rightMargin: 16
            iconName: "redo"
            enabled: AppState.canRedo
            tip: AppState.redoText
            fallbackTip: "Nothing to redo"
            onClicked: AppState.redo()
        }
    }
}
