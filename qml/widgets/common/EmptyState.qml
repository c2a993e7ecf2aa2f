import QtQuick
import QtQuick.Controls
import Aurelo

// The placeholder where a list or chart has nothing to show.
Column {
    property string message

    topPadding: 32
    bottomPadding: 32
    spacing: 8

    MIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "inbox"
        size: 40
        color: Theme.grey
    }

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: parent.message
        color: Theme.grey
        font.pixelSize: Theme.textSize(14)
    }
}
