import QtQuick
import QtQuick.Controls
import Aurelo

// An on/off switch drawn in the theme's colours: a track filled with the
// accent while on, a round handle that moves to the on side, the focus ring
// round the track.
Switch {
    id: control

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 22
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.track
        border.width: control.checked ? 0 : 1
        border.color: Theme.lightGrey

        Rectangle {
            width: 16
            height: 16
            radius: 8
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? Theme.textOnAccent : Theme.grey

            Behavior on x  {
                NumberAnimation {
                    duration: 120
                }
            }
        }

        FocusRing {
            shown: control.visualFocus
            corner: parent.radius
        }
    }

    contentItem: Label {
        leftPadding: control.indicator.width + (control.text.length > 0 ? control.spacing : 0)
        text: control.text
        color: Theme.textBody
        font.pixelSize: Theme.textSize(14)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
}
