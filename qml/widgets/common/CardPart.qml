import QtQuick
import Aurelo

// A piece of a section card cut across its height, for a card whose rows a
// list builds only as they come into view: the top piece has the card's
// rounded top, the bottom piece its rounded bottom and the room under the
// card, the pieces between are plain. Each draws the card's faint shadow at
// its sides, so the pieces stacked look like one card.
Item {
    id: part

    property bool roundTop: false
    property bool roundBottom: false
    // The room under the card, part of the bottom piece's height.
    readonly property real gap: 16
    // How far a piece's shape runs on past a cut edge, hidden by the clip.
    readonly property real overrun: 40

    readonly property real frameTop: part.roundBottom && !part.roundTop ? -overrun : 0
    readonly property real frameBottom: part.roundBottom ? height - gap : height + (part.roundTop ? overrun : 0)

    Item {
        // A pixel wider than the card at each side, for the shadow.
        x: -1
        width: part.width + 2
        height: part.height
        clip: part.roundTop || part.roundBottom

        Rectangle {
            y: part.roundTop ? 1 : part.frameTop
            x: 0.5
            width: part.width + 1
            height: part.frameBottom + (part.roundBottom ? 2.5 : 0) - y
            radius: part.roundTop || part.roundBottom ? 17 : 0
            color: Theme.withAlpha(Theme.shadow, 15)
        }

        Rectangle {
            x: 1
            y: part.frameTop
            width: part.width
            height: part.frameBottom - part.frameTop
            radius: part.roundTop || part.roundBottom ? 16 : 0
            color: Theme.surface
        }
    }
}
