import QtQuick
import QtQuick.Controls
import Aurelo

// The names of a line chart's series, each after a short bar in its colour.
Flow {
    id: legend

    // Series as the rules hand them: name and color.
    property var series: []

    // Counted rather than listed: new values of the same series keep the entries.
    Repeater {
        model: legend.series.length

        // 16 pixels after each entry, 6 between lines.
        delegate: Item {
            required property int index
            readonly property var modelData: legend.series[index] ?? {}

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
