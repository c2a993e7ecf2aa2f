import QtQuick
import QtQuick.Layouts
import Aurelo

// The seven navigation tiles, free space, and the settings tile at the bottom.
ColumnLayout {
    id: list

    property color accent: Theme.slate

    signal navigated(string key)

    // Moves the focus from a tile to the next or previous one, staying in the list.
    function step(from: Item, down: bool) {
        const next = from.nextItemInFocusChain(down);
        if (next && next.parent === list)
            next.forceActiveFocus(Qt.TabFocusReason);
    }

    // Gives the focus to the tile of the page on show.
    function focusSelected() {
        for (let i = 0; i < list.children.length; ++i) {
            if (list.children[i].selected === true)
                FocusChain.focusBack(list.children[i]);
        }
    }

    spacing: 4

    Repeater {
        model: Navigation.items

        NavTile {
            id: navTile

            required property var modelData

            objectName: "navTile_" + modelData.key
            Layout.fillWidth: true
            item: modelData
            accent: list.accent
            selected: AppState.page === modelData.key
            onClicked: list.navigated(modelData.key)
            onStepRequested: down => list.step(navTile, down)
        }
    }

    Item {
        Layout.fillHeight: true
    }

    NavTile {
        id: settingsTile

        objectName: "navTile_settings"
        Layout.fillWidth: true
        item: Navigation.settingsItem
        accent: list.accent
        selected: AppState.page === "settings"
        onClicked: list.navigated("settings")
        onStepRequested: down => list.step(settingsTile, down)
    }
}
