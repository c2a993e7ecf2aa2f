import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One figure of the year in review: its label and where it comes from at the
// left, its value at the right.
Item {
    id: row

    // label, value, detail, color and name, as the page hands them.
    property var figure: ({})

    implicitHeight: column.implicitHeight + 8
    Accessible.role: Accessible.StaticText
    Accessible.name: figure.name ?? ""

    RowLayout {
        anchors.fill: parent
        spacing: 12

        ColumnLayout {
            id: column

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: row.figure.label ?? ""
                color: Theme.textMuted
                font.pixelSize: Theme.textSize(14)
                elide: Text.ElideRight
            }

            Label {
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.figure.detail ?? ""
                color: Theme.grey
                font.pixelSize: Theme.textSize(11)
                wrapMode: Text.WordWrap
            }
        }

        Label {
            Layout.maximumWidth: row.width * 0.6
            Layout.alignment: Qt.AlignVCenter
            horizontalAlignment: Text.AlignRight
            text: row.figure.value ?? ""
            color: row.figure.color ?? Theme.textDark
            font.pixelSize: Theme.textSize(15)
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }
}
