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
    // The tooltip of a clickable row, where its trailing icon alone says what it does.
    property string tip
    default property alias trailing: trailingSlot.data

    signal clicked

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        visible: area.visible && area.hovered
        color: Theme.withAlpha(Theme.grey, 18)
    }

    FocusTapArea {
        id: area

        objectName: row.objectName + "_button"
        visible: row.clickable
        corner: 0
        ringMargin: 2
        Accessible.name: row.title
        Accessible.description: row.subtitle
        ToolTip.visible: row.tip !== "" && (hovered || visualFocus) && visible
        ToolTip.text: row.tip
        ToolTip.delay: 300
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
                    font.pixelSize: Theme.textSize(15)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }

                Label {
                    width: parent.width
                    text: row.subtitle
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(13)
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
