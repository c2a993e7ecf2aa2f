import QtQuick
import QtQuick.Controls
import Aurelo

// One assumption of the plan page: a captioned field that hands its text to
// the page when editing ends (Enter or leaving it) and shows the page's error.
Column {
    id: field

    required property PlanPage page
    required property string key
    readonly property string errorText: page.errors[key] || ""
    readonly property string value: key === "return" ? page.returnText : key === "inflation" ? page.inflationText : key === "withdrawal" ? page.withdrawalText : page.savingText
    readonly property alias input: input

    spacing: 4
    onValueChanged: {
        if (!input.activeFocus)
            input.text = value;
    }

    Label {
        width: parent.width
        text: field.page.fieldLabel(field.key).toUpperCase()
        color: Theme.textMuted
        font.pixelSize: Theme.textSize(11)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.5
        wrapMode: Text.WordWrap
    }

    StartShowingTextField {
        id: input

        objectName: "planField_" + field.key
        width: parent.width
        text: field.value
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        amount: field.page.fieldIsAmount(field.key)
        font.pixelSize: Theme.textSize(14)
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        selectByMouse: true
        Accessible.name: field.page.fieldLabel(field.key)
        Accessible.description: field.errorText
        onEditingFinished: {
            if (field.page.setAssumption(field.key, text))
                text = field.value;
        }
        background: Rectangle {
            implicitHeight: 40
            radius: 8
            color: Theme.surface
            border.width: input.activeFocus || field.errorText !== "" ? 2 : 1
            border.color: field.errorText !== "" ? Theme.red : input.activeFocus ? Theme.focusRing : Theme.border
        }
    }

    Label {
        width: parent.width
        visible: field.errorText !== ""
        text: field.errorText
        color: Theme.red
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.textSize(12)
    }
}
