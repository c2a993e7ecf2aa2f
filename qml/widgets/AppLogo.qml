import QtQuick
import Aurelo

// The application icon, square at the given size.
Image {
    property real size: 36

    signal tapped

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    source: "qrc:/assets/app_icon.png"
    sourceSize: Qt.size(size * 2, size * 2)
    smooth: true
    mipmap: true

    TapHandler {
        onTapped: parent.tapped()
    }
}
