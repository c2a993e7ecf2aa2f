import QtQuick
import QtQuick.Controls
import Aurelo

// A text field of the entry form in the form's outline.
StartShowingTextField {
    id: field

    property bool failed: false
    property color accent: Theme.slate
    // An amount field: while amounts are hidden it shows its text only once focused.
    property bool amount: false
    readonly property bool masked: amount && Privacy.amountsHidden && !activeFocus && text !== ""

    leftPadding: 14
    rightPadding: 14
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.textSize(15)
    color: masked ? "transparent" : Theme.textDark
    placeholderTextColor: Theme.grey
    selectByMouse: true
    selectionColor: Theme.withAlpha(accent, 90)
    selectedTextColor: Theme.textDark

    Label {
        objectName: "maskedAmount"
        visible: field.masked
        anchors.verticalCenter: parent.verticalCenter
        x: field.leftPadding
        text: Privacy.hiddenAmount
        color: Theme.textDark
        font: field.font
    }

    background: EntryFieldFrame {
        implicitHeight: 44
        focused: field.activeFocus
        hovered: field.hovered
        failed: field.failed
        accent: field.accent
    }
}
