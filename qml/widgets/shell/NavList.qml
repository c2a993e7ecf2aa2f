import QtQuick
import QtQuick.Layouts
import Aurelo

// The seven navigation tiles, free space, and the settings tile at the bottom.
ColumnLayout {
    id: list

    property color accent: Theme.slate

    signal navigated(string key)

    spacing: 4

    Repeater {
        model: Navigation.items

        NavTile {
            required property var modelData

            objectName: "navTile_" + modelData.key
            Layout.fillWidth: true
            item: modelData
            accent: list.accent
            selected: AppState.page === modelData.key
            onClicked: list.navigated(modelData.key)
        }
    }

    Item {
        Layout.fillHeight: true
    }

    NavTile {
        objectName: "navTile_settings"
        Layout.fillWidth: true
        item: Navigation.settingsItem
        accent: list.accent
        selected: AppState.page === "settings"
        onClicked: list.navigated("settings")
    }
}
