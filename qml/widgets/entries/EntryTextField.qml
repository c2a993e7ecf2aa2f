import QtQuick
import Aurelo

// A text field of the entry form in the form's outline.
StartShowingTextField {
    id: field

    property bool failed: false
    property color accent: Theme.slate
    leftPadding: 14
    rightPadding: 14
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.textSize(15)
    placeholderTextColor: Theme.grey
    selectByMouse: true
    selectionColor: Theme.withAlpha(accent, 90)
    selectedTextColor: Theme.textDark

    background: EntryFieldFrame {
        implicitHeight: 44
        focused: field.activeFocus
        hovered: field.hovered
        failed: field.failed
        accent: field.accent
    }
}
