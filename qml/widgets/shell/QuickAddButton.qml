import QtQuick
import QtQuick.Controls
import Aurelo

// The floating add button of every page that lists things a person adds: the
// shell's for the three entry list pages, the page's own for goals, accounts
// and rules. Extended with its label in a window at least 420 pixels wide,
// round with a tooltip below that; the page keeps room under its last card.
Item {
    id: root

    property real windowWidth: Window.width
    property color accent: AppState.accentColor
    property string label: Navigation.quickAddLabel(AppState.page)
    readonly property bool extended: Navigation.quickAddExtended(windowWidth)

    signal triggered(string pageKey)

    visible: label !== ""
    implicitWidth: extended ? extendedButton.implicitWidth : 56
    implicitHeight: 56

    AureloFab {
        id: extendedButton

        objectName: "quickAddExtended"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.extended
        label: root.label
        tint: root.accent
        onClicked: root.triggered(AppState.page)
    }

    RoundButton {
        id: round

        objectName: "quickAddRound"
        anchors.fill: parent
        visible: !root.extended
        background: FabBackground {
            tint: root.accent
            radius: 28
            pressed: round.down
            hovered: round.hovered
            focused: round.visualFocus
        }
        focusPolicy: Qt.StrongFocus
        ToolTip.visible: (hovered || visualFocus) && visible
        ToolTip.text: root.label
        Accessible.name: root.label
        onClicked: root.triggered(AppState.page)
        contentItem: MIcon {
            name: "add"
            size: 24
            color: Theme.textOn(root.accent)
        }
    }
}
