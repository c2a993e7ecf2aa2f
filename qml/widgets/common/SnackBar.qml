import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Aurelo

// A short floating message at the bottom of the window, with an optional
// action button ("Undo") at its end.
Rectangle {
    id: bar

    // The button's text; empty for a message without an action.
    property string actionText: ""
    // Names the bar and its parts ("snackBarText", "snackBarAction") for a second bar to differ.
    property string name: "snackBar"
    // Width the action button takes, with its gap.
    readonly property real actionRoom: actionText === "" ? 0 : action.implicitWidth + 12

    signal actionTriggered

    function show(text: string, background: color, durationMs: int) {
        showWithAction(text, background, durationMs, "");
    }

    function showWithAction(text: string, background: color, durationMs: int, buttonText: string) {
        label.text = text;
        bar.color = background;
        bar.actionText = buttonText;
        timer.interval = durationMs > 0 ? durationMs : 4000;
        bar.opacity = 1;
        timer.restart();
    }

    objectName: bar.name
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 24
    // Sized by the text measured on one line, apart from the label, whose
    // wrapping follows the bar's width.
    width: Math.max(0, Math.min(parent.width - 32, Math.ceil(natural.advanceWidth) + 40 + actionRoom))
    height: Math.max(label.implicitHeight, actionText === "" ? 0 : action.implicitHeight) + 24
    radius: 10
    opacity: 0
    visible: opacity > 0
    z: 100

    Behavior on opacity  {
        NumberAnimation {
            duration: 180
        }
    }

    TextMetrics {
        id: natural

        font: label.font
        text: label.text
    }

    Label {
        id: label

        objectName: bar.name + "Text"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, parent.width - 40 - bar.actionRoom)
        wrapMode: Text.WordWrap
        color: Theme.textOn(bar.color)
        font.pixelSize: Theme.textSize(14)
    }

    Button {
        id: action

        objectName: bar.name + "Action"
        visible: bar.actionText !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: bar.actionText
        flat: true
        Material.foreground: Theme.textOn(bar.color)
        font.weight: Font.Bold
        Accessible.name: bar.actionText
        onClicked: {
            bar.opacity = 0;
            bar.actionTriggered();
        }
    }

    Timer {
        id: timer

        onTriggered: bar.opacity = 0
    }
}
