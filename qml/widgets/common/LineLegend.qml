import QtQuick
import QtQuick.Controls
import Aurelo

// The names of a line chart's series, each after a short bar in its colour.
Flow {
    id: legend

    // Series as the rules hand them: name and color.
    property var series: []

    Repeater {
        model: legend.series

        // 16 pixels after each entry, 6 between lines.
        delegate: Item {
            required property var modelData

            width: entry.implicitWidth + 16
            height: 24

            Row {
                id: entry

                spacing: 6
                height: 18

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 3
                    radius: 1.5
                    color: parent.parent.modelData.color
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.parent.modelData.name
                    color: Theme.textMuted
                    font.pixelSize: Theme.textSize(12)
                }
            }
        }
    }
}
