import QtQuick
import Aurelo

// The white rounded card with its faint shadow, for cards with their own header.
Item {
    id: card

    default property alias content: body.data
    property real padding: 16

    implicitHeight: body.childrenRect.height + 2 * padding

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

    Item {
        id: body

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        height: card.height - 2 * card.padding
    }
}
