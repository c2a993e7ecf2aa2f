import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The calendar the goal editor picks its deadline from: a month grid with
// year and month steps, offering only the days its editor allows. Its Cancel
// and OK are plain buttons of the footer: the dialog's standard buttons crash
// Qt 6.4 when the dialog is destroyed while a screen reader is attached.
Dialog {
    id: picker

    required property GoalEditor editor
    property color accent: Theme.slate
    property int year: 2000
    property int month: 1 // 1 to 12
    property int pickedYear: 0
    property int pickedMonth: 0
    property int pickedDay: 0

    // Opens on the editor's initial date.
    function show() {
        year = editor.pickerInitialYear;
        month = editor.pickerInitialMonth;
        pickedYear = year;
        pickedMonth = month;
        pickedDay = editor.pickerInitialDay;
        open();
    }

    // The arrow keys move the picked day; the month shown follows it.
    function moveDay(days) {
        const moved = editor.pickerDay(pickedYear, pickedMonth, pickedDay, days);
        pickedYear = moved.year;
        pickedMonth = moved.month;
        pickedDay = moved.day;
        year = moved.year;
        month = moved.month;
    }

    function step(months) {
        const shifted = editor.pickerMonth(year, month, months);
        year = shifted.year;
        month = shifted.month;
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 16
    topPadding: 16
    width: Math.min(340, parent ? parent.width - 32 : 340)
    onAccepted: editor.pickDeadlineDay(pickedYear, pickedMonth, pickedDay)

    PopupFocus {
        popup: picker
        initialFocus: grid
    }

    background: Rectangle {
        radius: 20
        color: Theme.surface
    }

    footer: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        Button {
            objectName: "pickerCancel"
            Layout.bottomMargin: 12
            text: "Cancel"
            flat: true
            Accessible.name: "Cancel: keep the deadline"
            onClicked: picker.reject()
        }

        Button {
            objectName: "pickerOk"
            Layout.bottomMargin: 12
            Layout.rightMargin: 12
            text: "OK"
            flat: true
            Accessible.name: "Set the deadline"
            onClicked: picker.accept()
        }
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            ToolButton {
                objectName: "pickerPrevYear"
                padding: 0
                focusPolicy: Qt.StrongFocus
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Previous year"
                ToolTip.delay: 300
                Accessible.name: "Previous year"
                implicitWidth: 32
                onClicked: picker.step(-12)
                contentItem: MIcon {
                    name: "keyboard_double_arrow_left"
                    color: Theme.textBody
                }
            }

            ToolButton {
                objectName: "pickerPrevMonth"
                padding: 0
                focusPolicy: Qt.StrongFocus
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Previous month"
                ToolTip.delay: 300
                Accessible.name: "Previous month"
                implicitWidth: 32
                onClicked: picker.step(-1)
                contentItem: MIcon {
                    name: "chevron_left"
                    color: Theme.textBody
                }
            }

            Label {
                Layout.fillWidth: true
                objectName: "pickerTitle"
                horizontalAlignment: Text.AlignHCenter
                text: grid.title
                color: Theme.textDark
                font.pixelSize: Theme.textSize(15)
                font.weight: Font.Bold
            }

            ToolButton {
                objectName: "pickerNextMonth"
                padding: 0
                focusPolicy: Qt.StrongFocus
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Next month"
                ToolTip.delay: 300
                Accessible.name: "Next month"
                implicitWidth: 32
                onClicked: picker.step(1)
                contentItem: MIcon {
                    name: "chevron_right"
                    color: Theme.textBody
                }
            }

            ToolButton {
                objectName: "pickerNextYear"
                padding: 0
                focusPolicy: Qt.StrongFocus
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Next year"
                ToolTip.delay: 300
                Accessible.name: "Next year"
                implicitWidth: 32
                onClicked: picker.step(12)
                contentItem: MIcon {
                    name: "keyboard_double_arrow_right"
                    color: Theme.textBody
                }
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale
            delegate: Label {
                required property string shortName

                text: shortName.charAt(0)
                horizontalAlignment: Text.AlignHCenter
                color: Theme.grey
                font.pixelSize: Theme.textSize(12)
                font.weight: Font.DemiBold
            }
        }

        MonthGrid {
            id: grid

            objectName: "pickerGrid"
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Table
            Accessible.name: "Day"
            Keys.onLeftPressed: picker.moveDay(-1)
            Keys.onRightPressed: picker.moveDay(1)
            Keys.onUpPressed: picker.moveDay(-7)
            Keys.onDownPressed: picker.moveDay(7)
            Keys.onReturnPressed: picker.accept()
            Keys.onEnterPressed: picker.accept()
            Layout.fillWidth: true
            year: picker.year
            month: picker.month - 1
            locale: Qt.locale("en_GB")

            delegate: Item {
                id: cell

                required property int year
                required property int month
                required property int day
                readonly property bool inMonth: month === grid.month
                readonly property bool allowed: inMonth && picker.editor.pickerAllows(year, month + 1, day)
                readonly property bool chosen: inMonth && picker.pickedYear === year && picker.pickedMonth === month + 1 && picker.pickedDay === day

                objectName: inMonth ? "pickerDay_" + day : ""
                implicitHeight: 36
                implicitWidth: 36
                // A cell of the grid, selected when it is the day picked; the
                // neighbouring months' days fill the grid and are not offered.
                Accessible.role: Accessible.Cell
                Accessible.name: picker.editor.pickerDayName(year, month + 1, day)
                Accessible.selectable: allowed
                Accessible.selected: chosen
                Accessible.ignored: !inMonth

                Rectangle {
                    anchors.centerIn: parent
                    width: 34
                    height: 34
                    radius: 17
                    color: cell.chosen ? picker.accent : "transparent"

                    FocusRing {
                        shown: cell.chosen && grid.visualFocus
                        corner: 17
                    }
                }

                Label {
                    anchors.centerIn: parent
                    visible: cell.inMonth
                    Accessible.ignored: true
                    text: cell.day
                    color: cell.chosen ? Theme.textOn(picker.accent) : cell.allowed ? Theme.textDark : Theme.lightGrey
                    font.pixelSize: Theme.textSize(13)
                    font.weight: cell.chosen ? Font.Bold : Font.Normal
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: cell.allowed
                    onClicked: {
                        picker.pickedYear = cell.year;
                        picker.pickedMonth = cell.month + 1;
                        picker.pickedDay = cell.day;
                    }
                }
            }
        }
    }
}
