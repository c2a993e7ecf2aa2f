import QtQuick
import QtQuick.Layouts
import Aurelo

// A white card of the settings page that stacks its rows.
Item {
    id: card

    default property alias rows: column.data

    implicitHeight: column.implicitHeight + 8

    Rectangle {
        x: -0.5
        y: 1
        width: card.width + 1
        height: card.height + 0.5
        radius: 17
        color: Theme.withAlpha(Theme.shadow, 15)
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.surface
    }

    ColumnLayout {
        id: column

        y: 4
        width: parent.width
        spacing: 0
    }
}
