import QtQuick
import QtQuick.Controls
import Aurelo

// A name on one line, cut with "…" where it does not fit; the pointer over a
// cut name shows it whole in a tooltip.
Label {
    elide: Text.ElideRight
    maximumLineCount: 1
    ToolTip.visible: truncated && hover.hovered
    ToolTip.text: text
    ToolTip.delay: 500

    HoverHandler {
        id: hover
    }
}
