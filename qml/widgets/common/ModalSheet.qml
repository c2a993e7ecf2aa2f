import QtQuick
import QtQuick.Controls
import Aurelo

// A modal sheet that rises from the bottom of the window: white with rounded
// top corners, a drag handle, at most `maxHeightRatio` of the window high and
// sized to its content below that. Tapping outside or dragging it down closes
// it, as Escape does. Tab stays inside it; it gives the focus to
// `initialFocus` when it has opened and back to where it was when it closes.
Popup {
    id: sheet

    property alias initialFocus: focusKeeper.initialFocus

    property real maxHeightRatio: 0.7
    property real maxSheetWidth: 640
    property real contentNaturalHeight: 0
    readonly property real windowHeight: parent ? parent.height : 800
    readonly property real windowWidth: parent ? parent.width : 400

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(windowWidth, maxSheetWidth)
    x: Math.round((windowWidth - width) / 2)
    height: Math.min(contentNaturalHeight + topPadding + bottomPadding, windowHeight * maxHeightRatio)
    // Slides in and out by this offset, so the resting place stays bound to the height.
    property real slide: 0
    y: windowHeight - height + slide
    topPadding: 28
    bottomPadding: 16
    leftPadding: 20
    rightPadding: 20

    PopupFocus {
        id: focusKeeper

        popup: sheet
    }

    background: Rectangle {
        radius: 24
        color: Theme.surface

        // Square bottom corners: only the top ones are rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 24
            color: Theme.surface
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 36
            height: 4
            radius: 2
            color: Theme.lightGrey
        }

        DragHandler {
            id: drag

            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > 60)
                    sheet.close();
            }
        }
    }

    Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.shadow, 82)
    }

    enter: Transition {
        NumberAnimation {
            property: "slide"
            from: sheet.height
            to: 0
            duration: 220
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "slide"
            from: 0
            to: sheet.height
            duration: 180
            easing.type: Easing.InCubic
        }
    }
}
