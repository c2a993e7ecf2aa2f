import QtQuick
import QtQuick.Controls

// A text field that shows the beginning of a long text while it is not being
// edited; a text set from outside would otherwise leave the end in view.
TextField {
    onTextChanged: {
        if (!activeFocus)
            cursorPosition = 0;
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            cursorPosition = 0;
    }
}
