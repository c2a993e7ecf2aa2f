import QtQuick
import Aurelo

// One glyph of the bundled icon font, by name.
Text {
    property string name
    property real size: 18

    font.family: IconFont.family
    font.pixelSize: size
    text: IconFont.glyph(name)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: size
    height: size
}
