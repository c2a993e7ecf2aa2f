import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The one picker of a date or a month, opened by DateField: a calendar of a
// month's days with month and year steps, or a year's twelve months with
// year steps, offering only what its DatePick allows. The arrow keys move the
// picked cell and Enter takes it. Its Cancel and OK are plain buttons of the
// footer: the dialog's standard buttons crash Qt 6.4 when the dialog is
// destroyed while a screen reader is attached. Its parts are named after it:
// "<name>Prev", "<name>Next", "<name>Grid", "<name>Day_17", "<name>Months",
// "<name>Month_3", "<name>Ok".
Dialog {
    id: picker

    required property DatePick pick
    // What is picked, for the buttons' names: "deadline", "start date".
    property string what: "date"
    property color accent: Theme.slate

    // The picked text, once OK or Enter takes it.
    signal taken(string text)

    function show() {
        pick.begin();
        open();
    }

    function take() {
        if (!pick.pickedAllowed)
            return;
        picker.taken(pick.pickedText);
        picker.accept();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 16
    topPadding: 16
    width: Math.min(340, parent ? parent.width - 32 : 340)

    PopupFocus {
        popup: picker
        // The shown page's grid, which holds the focus within the page.
        initialFocus: page
    }

    background: Rectangle {
        radius: 20
        color: Theme.surface
    }

    Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.shadow, 82)
    }

    footer: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }

        Button {
            objectName: picker.objectName + "Cancel"
            Layout.bottomMargin: 12
            text: "Cancel"
            flat: true
            Accessible.name: "Cancel: keep the " + picker.what
            onClicked: picker.reject()
        }

        Button {
            objectName: picker.objectName + "Ok"
            Layout.bottomMargin: 12
            Layout.rightMargin: 12
            text: "OK"
            flat: true
            enabled: picker.pick.pickedAllowed
            Accessible.name: "Set the " + picker.what
            onClicked: picker.take()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            ToolButton {
                objectName: picker.objectName + "PrevYear"
                visible: picker.pick.days
                padding: 0
                focusPolicy: Qt.StrongFocus
                enabled: picker.pick.canStepBack
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Previous year"
                ToolTip.delay: 300
                Accessible.name: "Previous year"
                implicitWidth: 32
                onClicked: picker.pick.step(-12)
                contentItem: MIcon {
                    name: "keyboard_double_arrow_left"
                    color: parent.enabled ? Theme.textBody : Theme.lightGrey
                }
            }

            ToolButton {
                objectName: picker.objectName + "Prev"
                padding: 0
                focusPolicy: Qt.StrongFocus
                enabled: picker.pick.canStepBack
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: picker.pick.days ? "Previous month" : "Previous year"
                ToolTip.delay: 300
                Accessible.name: ToolTip.text
                implicitWidth: 32
                onClicked: picker.pick.step(-1)
                contentItem: MIcon {
                    name: "chevron_left"
                    color: parent.enabled ? Theme.textBody : Theme.lightGrey
                }
            }

            Label {
                Layout.fillWidth: true
                objectName: picker.objectName + "Title"
                horizontalAlignment: Text.AlignHCenter
                text: picker.pick.title
                color: Theme.textDark
                font.pixelSize: Theme.textSize(15)
                font.weight: Font.Bold
            }

            ToolButton {
                objectName: picker.objectName + "Next"
                padding: 0
                focusPolicy: Qt.StrongFocus
                enabled: picker.pick.canStepForward
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: picker.pick.days ? "Next month" : "Next year"
                ToolTip.delay: 300
                Accessible.name: ToolTip.text
                implicitWidth: 32
                onClicked: picker.pick.step(1)
                contentItem: MIcon {
                    name: "chevron_right"
                    color: parent.enabled ? Theme.textBody : Theme.lightGrey
                }
            }

            ToolButton {
                objectName: picker.objectName + "NextYear"
                visible: picker.pick.days
                padding: 0
                focusPolicy: Qt.StrongFocus
                enabled: picker.pick.canStepForward
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Next year"
                ToolTip.delay: 300
                Accessible.name: "Next year"
                implicitWidth: 32
                onClicked: picker.pick.step(12)
                contentItem: MIcon {
                    name: "keyboard_double_arrow_right"
                    color: parent.enabled ? Theme.textBody : Theme.lightGrey
                }
            }
        }

        // A month of days or a year of months; made anew when the kind changes,
        // so each lays out at its own size, and only while the picker is
        // shown: the closed pickers of every form and month bar hold none.
        Loader {
            id: page

            active: picker.visible
            Layout.fillWidth: true
            // The loaded page's own height.
            Layout.preferredHeight: implicitHeight
            sourceComponent: picker.pick.days ? dayPage : monthPage
        }

        Component {
            id: dayPage

            ColumnLayout {
                spacing: 8

                DayOfWeekRow {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    locale: dayGrid.locale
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
                    id: dayGrid

                    objectName: picker.objectName + "Grid"
                    focus: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Table
                    Accessible.name: "Day"
                    Keys.onLeftPressed: picker.pick.move(-1)
                    Keys.onRightPressed: picker.pick.move(1)
                    Keys.onUpPressed: picker.pick.move(-7)
                    Keys.onDownPressed: picker.pick.move(7)
                    Keys.onReturnPressed: picker.take()
                    Keys.onEnterPressed: picker.take()
                    Layout.fillWidth: true
                    // Six weeks of 36-pixel days; the grid sizes its cells from its own size.
                    Layout.preferredHeight: 6 * 36
                    // A month grid made before the picker is set (year 0) would stay empty.
                    year: picker.pick.shownYear > 0 ? picker.pick.shownYear : 2000
                    month: picker.pick.shownMonth > 0 ? picker.pick.shownMonth - 1 : 0
                    locale: Qt.locale("en_GB")

                    delegate: Item {
                        id: cell

                        required property int year
                        required property int month
                        required property int day
                        readonly property bool inMonth: month === dayGrid.month
                        readonly property bool allowed: inMonth && picker.pick.allows(year, month + 1, day)
                        readonly property bool chosen: inMonth && picker.pick.pickedYear === year && picker.pick.pickedMonth === month + 1 && picker.pick.pickedDay === day

                        objectName: inMonth ? picker.objectName + "Day_" + day : ""
                        implicitHeight: 36
                        implicitWidth: 36
                        // A cell of the grid, selected when it is the day picked; the
                        // neighbouring months' days fill the grid and are not offered.
                        Accessible.role: Accessible.Cell
                        Accessible.name: picker.pick.dayName(year, month + 1, day)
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
                                shown: cell.chosen && dayGrid.visualFocus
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
                            onClicked: picker.pick.pick(cell.year, cell.month + 1, cell.day)
                            onDoubleClicked: picker.take()
                        }
                    }
                }
            }
        }

        Component {
            id: monthPage

            // A year's months, three to a row.
            Control {
                id: monthGrid

                objectName: picker.objectName + "Months"
                focus: true
                focusPolicy: Qt.StrongFocus
                padding: 0
                Accessible.role: Accessible.Table
                Accessible.name: "Month"
                Keys.onLeftPressed: picker.pick.move(-1)
                Keys.onRightPressed: picker.pick.move(1)
                Keys.onUpPressed: picker.pick.move(-3)
                Keys.onDownPressed: picker.pick.move(3)
                Keys.onReturnPressed: picker.take()
                Keys.onEnterPressed: picker.take()
                implicitWidth: monthCells.implicitWidth
                implicitHeight: monthCells.implicitHeight

                GridLayout {
                    id: monthCells

                    anchors.fill: parent
                    columns: 3
                    rowSpacing: 6
                    columnSpacing: 6

                    Repeater {
                        model: 12

                        delegate: Rectangle {
                            id: monthCell

                            required property int index
                            readonly property int month: index + 1
                            readonly property bool allowed: picker.pick.allowsMonth(picker.pick.shownYear, month)
                            readonly property bool chosen: picker.pick.pickedYear === picker.pick.shownYear && picker.pick.pickedMonth === month

                            objectName: picker.objectName + "Month_" + month
                            Layout.fillWidth: true
                            implicitHeight: 40
                            radius: 20
                            color: chosen ? picker.accent : "transparent"
                            Accessible.role: Accessible.Cell
                            Accessible.name: picker.pick.monthName(picker.pick.shownYear, month)
                            Accessible.selectable: allowed
                            Accessible.selected: chosen

                            FocusRing {
                                shown: monthCell.chosen && monthGrid.visualFocus
                                corner: 20
                            }

                            Label {
                                anchors.centerIn: parent
                                Accessible.ignored: true
                                text: picker.pick.monthShortName(monthCell.month)
                                color: monthCell.chosen ? Theme.textOn(picker.accent) : monthCell.allowed ? Theme.textDark : Theme.lightGrey
                                font.pixelSize: Theme.textSize(14)
                                font.weight: monthCell.chosen ? Font.Bold : Font.Normal
                            }

                            MouseArea {
                                anchors.fill: parent
                                enabled: monthCell.allowed
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: picker.pick.pick(picker.pick.shownYear, monthCell.month, 1)
                                onDoubleClicked: picker.take()
                            }
                        }
                    }
                }
            }
        }
    }
}
