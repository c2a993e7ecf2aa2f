import QtQuick
import QtQuick.Controls
import Aurelo

// The small "Auto" tag of a goal whose amount follows its linked net worth entries.
Rectangle {
    readonly property var _colors: Theme.tagColors(Theme.blue)

    implicitWidth: autoText.implicitWidth + 12
    implicitHeight: 18
    radius: 5
    color: _colors.wash
    border.width: 1
    border.color: _colors.border

    Label {
        id: autoText

        anchors.centerIn: parent
        text: "Auto"
        color: parent._colors.label
        font.pixelSize: Theme.textSize(10)
        font.weight: Font.Bold
    }
}
