import QtQuick
import QtQuick.Templates as T

// The focus of a sheet or dialog: `initialFocus` takes it once the popup has
// opened, and it goes back to where it was when the popup closes (with its
// ring if it showed one), so the keyboard carries on from the same place.
QtObject {
    id: keeper

    required property T.Popup popup
    property Item initialFocus: null
    property var _opener: null
    property bool _openerShowedFocus: false

    property Connections _watch: Connections {
        function onAboutToShow() {
            const overlay = keeper.popup.parent;
            keeper._opener = overlay ? overlay.Window.activeFocusItem : null;
            keeper._openerShowedFocus = keeper._opener !== null && keeper._opener.visualFocus === true;
        }

        function onOpened() {
            if (keeper.initialFocus)
                keeper.initialFocus.forceActiveFocus(Qt.TabFocusReason);
        }

        function onClosed() {
            if (keeper._opener && keeper._opener.visible)
                keeper._opener.forceActiveFocus(keeper._openerShowedFocus ? Qt.TabFocusReason : Qt.OtherFocusReason);
            keeper._opener = null;
        }

        target: keeper.popup
    }
}
