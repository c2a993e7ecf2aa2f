import QtQuick
import Aurelo

// One glyph of the bundled icon font, by name, `size` pixels at the usual
// text size and larger with the system font, as the texts beside it are.
Text {
    property string name
    property real size: 18

    font.family: IconFont.family
    font.pixelSize: Theme.textSize(size)
    text: IconFont.glyph(name)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: font.pixelSize
    height: font.pixelSize
}
