import QtQuick
import QtQuick.Controls
import Aurelo

// A text field that shows the beginning of a long text while it is not being
// edited; a text set from outside would otherwise leave the end in view.
// An amount field (`amount`) shows its text, while amounts are hidden, only
// once it has the focus; until then it shows the hidden-amount mark.
TextField {
    id: field

    property bool amount: false
    readonly property bool masked: amount && Privacy.amountsHidden && !activeFocus && text !== ""

    color: masked ? "transparent" : Theme.textDark
    onTextChanged: {
        if (!activeFocus)
            cursorPosition = 0;
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            cursorPosition = 0;
    }

    Label {
        objectName: "maskedAmount"
        visible: field.masked
        anchors.verticalCenter: parent.verticalCenter
        x: field.leftPadding
        text: Privacy.hiddenAmount
        color: Theme.textDark
        font: field.font
    }
}
