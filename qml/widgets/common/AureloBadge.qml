import QtQuick
import QtQuick.Controls
import Aurelo

// A small coloured pill, usually holding a category name.
Rectangle {
    property string label
    property color tint: Theme.slate
    readonly property var _colors: Theme.tagColors(tint)

    implicitWidth: Math.max(text.implicitWidth + 16, 16)
    implicitHeight: Math.max(22, text.implicitHeight + 6)
    radius: 20
    color: _colors.wash

    Label {
        id: text

        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        text: parent.label
        color: parent._colors.label
        font.pixelSize: Theme.textSize(11)
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
}
