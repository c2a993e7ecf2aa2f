import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One row of a settings card: a title over a grey subtitle of at most two
// lines, a trailing part at the right, and a thin divider unless it is the
// card's last row.
Item {
    id: row

    property string title
    property string subtitle
    property bool last: false
    // Rows with an action highlight under the pointer and take clicks.
    property bool clickable: false
    default property alias trailing: trailingSlot.data

    signal clicked

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        visible: area.enabled && area.containsMouse
        color: Theme.withAlpha(Theme.grey, 18)
    }

    MouseArea {
        id: area

        anchors.fill: parent
        enabled: row.clickable
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }

    ColumnLayout {
        id: column

        x: 20
        y: 16
        width: parent.width - 40
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Column {
                Layout.fillWidth: true
                spacing: 3

                Label {
                    width: parent.width
                    text: row.title
                    color: Theme.textDark
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }

                Label {
                    width: parent.width
                    text: row.subtitle
                    color: Theme.grey
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            Item {
                id: trailingSlot

                Layout.alignment: Qt.AlignVCenter
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
    }

    Rectangle {
        visible: !row.last
        anchors.bottom: parent.bottom
        x: 20
        width: parent.width - 40
        height: 1
        color: Theme.border
    }
}
