import QtQuick
import QtQuick.Controls
import Aurelo

// A short floating message at the bottom of the window.
Rectangle {
    id: bar

    function show(text: string, background: color, durationMs: int) {
        label.text = text;
        bar.color = background;
        timer.interval = durationMs > 0 ? durationMs : 4000;
        bar.opacity = 1;
        timer.restart();
    }

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 24
    // Sized by the text measured on one line, apart from the label, whose
    // wrapping follows the bar's width.
    width: Math.max(0, Math.min(parent.width - 32, Math.ceil(natural.advanceWidth) + 40))
    height: label.implicitHeight + 24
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

        anchors.centerIn: parent
        width: Math.max(0, parent.width - 40)
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: 14
    }

    Timer {
        id: timer

        onTriggered: bar.opacity = 0
    }
}
