import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One line of a summary card: a label at the left, its value at the right.
Item {
    id: stat

    property string label
    property string value
    property bool tappable: false

    signal tapped

    implicitHeight: 30
    Accessible.role: Accessible.StaticText
    Accessible.name: Privacy.spoken(label + ": " + value)

    RowLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: stat.label
            color: Theme.grey
            font.pixelSize: Theme.textSize(14)
            elide: Text.ElideRight
        }

        Label {
            Layout.maximumWidth: stat.width * 0.7
            horizontalAlignment: Text.AlignRight
            text: stat.value
            color: Theme.textDark
            font.pixelSize: Theme.textSize(14)
            font.weight: Font.Bold
            elide: Text.ElideRight
        }

        MIcon {
            visible: stat.tappable
            name: "chevron_right"
            size: 16
            color: Theme.lightGrey
        }
    }

    FocusTapArea {
        objectName: stat.objectName + "_tap"
        visible: stat.tappable
        Accessible.name: Privacy.spoken(stat.label + ": " + stat.value)
        onClicked: stat.tapped()
    }
}
