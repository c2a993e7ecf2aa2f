import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A table of the year in review: column heads, then one row per category,
// entry or goal, each read out whole by a screen reader.
ChartCard {
    id: card

    // key, title, columns, emptyText and rows (cells, name, color), as the page hands them.
    property var table: ({})
    readonly property var columns: table.columns ?? []
    readonly property var rows: table.rows ?? []
    readonly property int wideColumn: table.wideColumn ?? -1
    // The first column takes what the others leave; a wide column takes two of their widths.
    readonly property real otherWidth: columns.length > 1 ? Math.min(92, width * 0.55 / (columns.length - 1 + (wideColumn > 0 ? 1 : 0))) : 0

    function columnWidth(index: int): real {
        return index === wideColumn ? 2 * otherWidth : otherWidth;
    }

    title: table.title ?? ""

    Column {
        width: parent.width
        spacing: 2

        EmptyState {
            visible: card.rows.length === 0
            width: parent.width
            topPadding: 8
            bottomPadding: 8
            message: card.table.emptyText ?? ""
        }

        RowLayout {
            visible: card.rows.length > 0
            width: parent.width
            spacing: 6

            Repeater {
                model: card.columns

                delegate: Label {
                    required property string modelData
                    required property int index

                    Layout.fillWidth: index === 0
                    Layout.preferredWidth: index === 0 ? -1 : card.columnWidth(index)
                    Layout.leftMargin: index === 0 ? 18 : 0
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    text: modelData
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(11)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
        }

        Repeater {
            model: card.rows

            delegate: Item {
                id: row

                required property var modelData
                required property int index

                objectName: card.objectName + "_row" + index
                width: parent.width
                height: 32
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.name

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: row.index % 2 === 1 ? Theme.surfaceAlt : "transparent"
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    spacing: 6

                    Rectangle {
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        radius: 2
                        color: row.modelData.color ?? Theme.grey
                    }

                    Repeater {
                        model: row.modelData.cells

                        delegate: Label {
                            required property string modelData
                            required property int index

                            Layout.fillWidth: index === 0
                            Layout.preferredWidth: index === 0 ? -1 : card.columnWidth(index)
                            horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                            text: modelData
                            color: index === 0 ? Theme.textBody : Theme.textDark
                            font.pixelSize: Theme.textSize(13)
                            font.weight: index === 0 ? Font.Medium : Font.DemiBold
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
