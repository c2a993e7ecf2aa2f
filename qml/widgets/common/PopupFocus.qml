import QtQuick
import QtQuick.Templates as T
import Aurelo

// The focus of a sheet or dialog: `initialFocus` takes it once the popup has
// opened, unless a control inside took it meanwhile, and it goes back to
// where it was when the popup closes (with its ring if it showed one), so the
// keyboard carries on from the same place; when that control has gone (the
// empty list's button after the first item was added), to the control that
// now stands nearest to it.
QtObject {
    id: keeper

    required property T.Popup popup
    property Item initialFocus: null
    property var _opener: null

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === keeper.popup.contentItem)
                return true;
        }
        return false;
    }

    property Connections _watch: Connections {
        function onAboutToShow() {
            const overlay = keeper.popup.parent;
            keeper._opener = overlay ? overlay.Window.activeFocusItem : null;
            // The popup opens on its first field, not on where it was left last time.
            if (keeper.initialFocus)
                keeper.initialFocus.focus = true;
        }

        function onOpened() {
            const overlay = keeper.popup.parent;
            if (!keeper.initialFocus || !keeper.initialFocus.visible || !overlay)
                return;
            const current = overlay.Window.activeFocusItem;
            if (current && current !== keeper.initialFocus && current.activeFocusOnTab && keeper.holds(current))
                return;
            keeper.initialFocus.forceActiveFocus(Qt.TabFocusReason);
        }

        function onClosed() {
            // The popup's closing may have handed the opener the focus already, without its ring.
            if (keeper._opener && keeper._opener.visible)
                FocusChain.focusBack(keeper._opener);
            else if (keeper._opener)
                FocusChain.focusNear(keeper._opener);
            else if (keeper.popup.parent)
                FocusChain.returnFromPopup(keeper.popup.parent);
            keeper._opener = null;
        }

        target: keeper.popup
    }
}
