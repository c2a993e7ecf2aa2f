import QtQuick
import QtQuick.Controls
import Aurelo

// The placeholder where a list or chart has nothing to show.
Column {
    property string message

    topPadding: 32
    bottomPadding: 32
    spacing: 8

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "📭"
        font.pixelSize: 32
        font.family: "Noto Color Emoji"
    }

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: parent.message
        color: Theme.grey
        font.pixelSize: 14
    }
}
