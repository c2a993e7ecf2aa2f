import QtQuick
import QtQuick.Controls
import Aurelo

// The application icon, square at the given size.
Item {
    id: logo

    property real size: 36

    signal tapped

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: "qrc:/assets/app_icon.png"
        sourceSize: Qt.size(logo.size * 2, logo.size * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }

    FocusTapArea {
        Accessible.name: "Dashboard"
        ToolTip.visible: hovered || visualFocus
        ToolTip.text: "Dashboard"
        ToolTip.delay: 300
        onClicked: logo.tapped()
    }
}
