import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A labelled text field of the account and transfer-rule editors: white box
// with rounded corners, a grey border, the accent colour when focused and red
// in error, with the error text the editor chose under it.
ColumnLayout {
    id: field

    property string label
    property string hint
    property string errorText
    property bool multiline: false
    property color accent: Theme.slate
    property string text
    property int inputMethodHints: Qt.ImhNone
    // An amount: while amounts are hidden it shows only once the field has the focus.
    property bool amount: false
    readonly property bool hasError: errorText !== ""
    readonly property Item input: multiline ? area : line

    signal edited(string text)

    spacing: 4

    Label {
        Layout.fillWidth: true
        text: field.label
        color: field.hasError ? Theme.red : Theme.textMuted
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    StartShowingTextField {
        id: line

        visible: !field.multiline
        Layout.fillWidth: true
        implicitHeight: 46
        text: field.text
        placeholderText: field.hint
        inputMethodHints: field.inputMethodHints
        amount: field.amount
        leftPadding: 14
        rightPadding: 14
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: Theme.textSize(14)
        selectByMouse: true
        Accessible.name: field.label
        Accessible.description: field.errorText
        onTextEdited: field.edited(text)

        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.width: 1.5
            border.color: field.hasError ? Theme.red : line.activeFocus ? Theme.ringFor(field.accent) : Theme.lightGrey
        }
    }

    TextArea {
        id: area

        visible: field.multiline
        Layout.fillWidth: true
        // One to three lines high, as the text needs.
        Layout.preferredHeight: Math.min(Math.max(contentHeight, font.pixelSize * 1.4) + topPadding + bottomPadding, font.pixelSize * 1.4 * 3 + topPadding + bottomPadding)
        text: field.text
        placeholderText: field.hint
        wrapMode: TextEdit.Wrap
        leftPadding: 14
        rightPadding: 14
        topPadding: 12
        bottomPadding: 12
        font.pixelSize: Theme.textSize(14)
        color: Theme.textDark
        selectByMouse: true
        Accessible.name: field.label
        clip: true
        // Tab and Shift+Tab move on, as in the one-line fields.
        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        onTextChanged: {
            if (activeFocus && text !== field.text)
                field.edited(text);
        }

        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.width: 1.5
            border.color: field.hasError ? Theme.red : area.activeFocus ? Theme.ringFor(field.accent) : Theme.lightGrey
        }
    }

    Label {
        Layout.fillWidth: true
        visible: field.hasError
        text: field.errorText
        color: Theme.red
        font.pixelSize: Theme.textSize(12)
        wrapMode: Text.WordWrap
    }
}
