import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A white section of the entry form with its small capital caption.
Rectangle {
    id: section

    property string caption
    // False when every control of the section is hidden: the section shrinks
    // to its caption (a layout left with no visible item keeps its old height).
    property bool hasContent: true
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 36
    radius: 16
    color: Theme.surface
    border.width: 1
    border.color: Theme.border

    ColumnLayout {
        id: column

        x: 18
        y: 18
        width: section.width - 36
        spacing: 14

        Label {
            text: section.caption
            color: Theme.grey
            font.pixelSize: Theme.textSize(11)
            font.weight: Font.Bold
            font.letterSpacing: 1.2
        }

        ColumnLayout {
            id: body

            visible: section.hasContent
            Layout.fillWidth: true
            spacing: 14
        }
    }
}
