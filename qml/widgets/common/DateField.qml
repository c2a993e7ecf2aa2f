import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The one field of every form that holds a date or a month: a box showing
// the value, which opens DatePickerDialog, with an optional caption above and
// a button that clears it. Its objectName names its parts: "<name>Button",
// "<name>Text", "<name>Clear" and "<name>Picker".
ColumnLayout {
    id: field

    // The caption above the box; none when empty (a form's own row captions it).
    property string caption: ""
    // What is picked, for names read out: "Deadline", "Start date".
    property string what: caption
    // The stored text: "yyyy-MM" or "yyyy-MM-dd".
    property string value: ""
    // What the box shows for the value; the picker's own display by default.
    property string shownText: datePick.display
    property string placeholder: days ? "Select date" : "Select month"
    property alias days: datePick.days
    property alias months: datePick.months
    property alias first: datePick.first
    property alias last: datePick.last
    property bool clearable: false
    property string errorText: ""
    // Whether the error is written under the box; a form that writes its
    // fields' errors itself sets it false, and the box still turns red.
    property bool errorBelow: true
    property color accent: Theme.slate
    property real boxHeight: 46
    readonly property alias button: tap

    signal picked(string text)
    signal cleared

    function openPicker() {
        dialog.show();
    }

    spacing: 4

    DatePick {
        id: datePick

        value: field.value
    }

    DatePickerDialog {
        id: dialog

        objectName: field.objectName + "Picker"
        pick: datePick
        what: field.what.toLowerCase()
        accent: field.accent
        onTaken: text => field.picked(text)
    }

    Label {
        visible: field.caption.length > 0
        text: field.caption
        color: Theme.textMuted
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.DemiBold
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: field.boxHeight
        implicitWidth: 150
        radius: 10
        color: Theme.surface
        border.width: 1.5
        border.color: field.errorText.length > 0 ? Theme.red : tap.activeFocus ? Theme.ringFor(field.accent) : Theme.lightGrey

        FocusTapArea {
            id: tap

            objectName: field.objectName + "Button"
            corner: 10
            Accessible.name: field.what + ": " + (field.value.length > 0 ? field.shownText : field.placeholder)
            Accessible.description: field.errorText
            onClicked: dialog.show()
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 8
            spacing: 10

            MIcon {
                name: "calendar_today"
                size: 18
                color: Theme.grey
            }

            Label {
                Layout.fillWidth: true
                objectName: field.objectName + "Text"
                text: field.value.length > 0 ? field.shownText : field.placeholder
                color: field.value.length > 0 ? Theme.textDark : Theme.grey
                font.pixelSize: Theme.textSize(14)
                elide: Text.ElideRight
            }

            ToolButton {
                id: clear

                objectName: field.objectName + "Clear"
                visible: field.clearable && field.value.length > 0
                implicitWidth: 30
                implicitHeight: 30
                padding: 0
                focusPolicy: Qt.StrongFocus
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Clear " + field.what.toLowerCase()
                ToolTip.delay: 300
                Accessible.name: ToolTip.text
                onClicked: field.cleared()
                contentItem: MIcon {
                    name: "close"
                    size: 16
                    color: Theme.grey
                }
                background: Item {
                    FocusRing {
                        shown: clear.visualFocus
                        corner: 15
                    }
                }
            }
        }
    }

    Label {
        Layout.fillWidth: true
        visible: field.errorBelow && field.errorText.length > 0
        text: field.errorText
        color: Theme.red
        font.pixelSize: Theme.textSize(12)
        wrapMode: Text.WordWrap
    }
}
