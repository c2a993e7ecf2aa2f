import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A labelled text field of the editor sheets: white box with rounded corners,
// a border in grey, the accent colour when focused or red in error, and
// what is wrong under it while it is in error ("Required" unless told). A
// field that falls in error takes the focus (unless another field in error
// has it), and a screen reader says its error with its name.
ColumnLayout {
    id: field

    property string label
    property string hint
    property bool hasError: false
    // What is wrong while in error, as the editor says it.
    property string errorText: "Required"
    property color accent: Theme.slate
    property alias text: input.text
    property alias input: input
    property alias inputMethodHints: input.inputMethodHints
    // An amount: while amounts are hidden it shows only once the field has the focus.
    property alias amount: input.amount

    signal edited(string text)

    spacing: 4
    onHasErrorChanged: {
        const current = input.Window.activeFocusItem;
        if (hasError && !(current && current.parent && current.parent.hasError === true))
            input.forceActiveFocus(Qt.TabFocusReason);
    }

    Label {
        text: field.label
        color: field.hasError ? Theme.red : Theme.textMuted
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.DemiBold
    }

    StartShowingTextField {
        id: input

        Layout.fillWidth: true
        implicitHeight: 46
        placeholderText: field.hint
        leftPadding: 14
        rightPadding: 14
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: Theme.textSize(14)
        selectByMouse: true
        Accessible.name: field.label
        Accessible.description: field.hasError ? field.errorText : ""
        onTextEdited: field.edited(text)

        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.width: 1.5
            border.color: field.hasError ? Theme.red : input.activeFocus ? Theme.ringFor(field.accent) : Theme.lightGrey
        }
    }

    Label {
        visible: field.hasError
        text: field.errorText
        color: Theme.red
        font.pixelSize: Theme.textSize(12)
    }
}
