import QtQuick
import QtQuick.Controls
import Aurelo

// A captioned text field of the emergency fund form; the caption as written, as every form field label is.
Column {
    id: field

    property string caption
    property string hint
    property string text
    // Asks for a number keyboard; any characters can still be typed.
    property bool numeric: false
    // An amount: while amounts are hidden it shows only once the field has the focus.
    property bool amount: false
    // Shown under the field with a red border; empty while the field is fine.
    property string errorText
    readonly property alias input: input

    signal edited(string value)

    spacing: 4

    Label {
        width: parent.width
        text: field.caption
        color: Theme.textMuted
        font.pixelSize: Theme.textSize(11)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.5
        elide: Text.ElideRight
    }

    StartShowingTextField {
        id: input

        objectName: field.objectName + "Input"
        width: parent.width
        text: field.text
        placeholderText: field.hint
        inputMethodHints: field.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        amount: field.amount
        font.pixelSize: Theme.textSize(14)
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        selectByMouse: true
        Accessible.name: field.caption
        Accessible.description: field.errorText
        onTextEdited: field.edited(text)
        background: Rectangle {
            implicitHeight: 40
            radius: 8
            color: Theme.surface
            border.width: input.activeFocus || field.errorText !== "" ? 2 : 1
            border.color: field.errorText !== "" ? Theme.red : input.activeFocus ? Theme.focusRing : Theme.border
        }
    }

    Label {
        objectName: field.objectName + "Error"
        width: parent.width
        visible: field.errorText !== ""
        text: field.errorText
        color: Theme.red
        font.pixelSize: Theme.textSize(12)
        elide: Text.ElideRight
    }
}
