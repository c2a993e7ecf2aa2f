import QtQuick
import QtQuick.Controls
import Aurelo

// A grey box with a small caption over an amount in bold.
Rectangle {
    id: box

    property string caption
    property string amount

    implicitHeight: content.implicitHeight + 20
    radius: 10
    color: Theme.surfaceAlt

    Column {
        id: content

        x: 12
        y: 10
        width: parent.width - 24
        spacing: 2

        Label {
            width: parent.width
            text: box.caption
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(11)
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            text: box.amount
            color: Theme.textDark
            font.pixelSize: Theme.textSize(17)
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }
}
