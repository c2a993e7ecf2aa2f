import QtQuick
import QtQuick.Controls
import Aurelo

// The small "Auto" tag of a goal whose amount follows its linked net worth entries.
Rectangle {
    readonly property color blue: Theme.blue

    implicitWidth: autoText.implicitWidth + 12
    implicitHeight: 18
    radius: 5
    color: Theme.withAlpha(blue, 20)
    border.width: 1
    border.color: Theme.withAlpha(blue, 60)

    Label {
        id: autoText

        anchors.centerIn: parent
        text: "Auto"
        color: parent.blue
        font.pixelSize: Theme.textSize(10)
        font.weight: Font.Bold
    }
}
