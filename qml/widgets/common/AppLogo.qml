import QtQuick
import QtQuick.Controls
import Aurelo

// The application icon, square at the given size. Where `linksHome` is set it
// is a button that opens the dashboard; elsewhere (the tour, the setup
// screen) it is a picture named after the program.
Item {
    id: logo

    property real size: 36
    property bool linksHome: true

    signal tapped

    implicitWidth: size
    implicitHeight: size
    Accessible.role: logo.linksHome ? Accessible.NoRole : Accessible.Graphic
    Accessible.name: logo.linksHome ? "" : "Aurelo"
    Accessible.ignored: logo.linksHome

    Image {
        anchors.fill: parent
        source: "qrc:/assets/app_icon.png"
        sourceSize: Qt.size(logo.size * 2, logo.size * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        Accessible.ignored: true
    }

    FocusTapArea {
        visible: logo.linksHome
        Accessible.name: "Open the dashboard"
        ToolTip.visible: (hovered || visualFocus) && visible
        ToolTip.text: "Dashboard"
        ToolTip.delay: 300
        onClicked: logo.tapped()
    }
}
