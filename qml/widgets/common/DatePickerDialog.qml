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
        initialFocus: picker.pick.days ? dayGrid : monthGrid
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

        // A month of days: six weeks from the day DatePick starts them on. The
        // cells only draw what DatePick says of them; the picked day's disc, the
        // focus ring and the clicks belong to the grid.
        ColumnLayout {
            Layout.fillWidth: true
            visible: picker.pick.days
            spacing: 8

            Row {
                Layout.fillWidth: true
                Accessible.ignored: true

                Repeater {
                    model: picker.pick.weekDayLetters

                    delegate: Label {
                        required property string modelData

                        width: parent ? parent.width / 7 : 0
                        text: modelData
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(12)
                        font.weight: Font.DemiBold
                    }
                }
            }

            Control {
                id: dayGrid

                readonly property real cellWidth: width / 7
                readonly property real cellHeight: 36

                objectName: picker.objectName + "Grid"
                focus: picker.pick.days
                focusPolicy: Qt.StrongFocus
                padding: 0
                Accessible.role: Accessible.Table
                Accessible.name: "Day"
                Keys.onLeftPressed: picker.pick.move(-1)
                Keys.onRightPressed: picker.pick.move(1)
                Keys.onUpPressed: picker.pick.move(-7)
                Keys.onDownPressed: picker.pick.move(7)
                Keys.onReturnPressed: picker.take()
                Keys.onEnterPressed: picker.take()
                Layout.fillWidth: true
                implicitHeight: dayCells.implicitHeight

                Grid {
                    id: dayCells

                    width: parent.width
                    columns: 7

                    Repeater {
                        // Only while shown: the closed pickers of every form and
                        // month bar hold no cells.
                        model: picker.visible && picker.pick.days ? picker.pick.dayCells : []
                        onItemAdded: (index, item) => item.objectName = picker.objectName + "Day_" + picker.pick.dayCells[index].day

                        // A cell of the grid, selected when it is the day picked; the
                        // neighbouring months' days fill the grid and are not offered.
                        delegate: Label {
                            required property var modelData

                            width: parent ? parent.width / 7 : 0
                            height: 36
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: modelData.inMonth && !modelData.chosen ? modelData.day : ""
                            color: modelData.allowed ? Theme.textDark : Theme.lightGrey
                            font.pixelSize: Theme.textSize(13)
                            Accessible.role: Accessible.Cell
                            Accessible.name: modelData.name
                            Accessible.selectable: modelData.allowed
                            Accessible.selected: modelData.chosen
                            Accessible.ignored: !modelData.inMonth
                        }
                    }
                }

                Rectangle {
                    readonly property int cell: picker.pick.days ? picker.pick.chosenCell : -1

                    visible: cell >= 0
                    x: (cell % 7) * dayGrid.cellWidth + (dayGrid.cellWidth - width) / 2
                    y: Math.floor(cell / 7) * dayGrid.cellHeight + (dayGrid.cellHeight - height) / 2
                    width: 34
                    height: 34
                    radius: 17
                    color: picker.accent

                    Label {
                        anchors.centerIn: parent
                        Accessible.ignored: true
                        text: picker.pick.pickedDay
                        color: Theme.textOn(picker.accent)
                        font.pixelSize: Theme.textSize(13)
                        font.weight: Font.Bold
                    }

                    FocusRing {
                        shown: dayGrid.visualFocus
                        corner: 17
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: mouse => picker.pick.pickCell(Math.floor(mouse.y / dayGrid.cellHeight) * 7 + Math.floor(mouse.x / dayGrid.cellWidth))
                    onDoubleClicked: picker.take()
                }
            }
        }

        // A year's months, three to a row; drawn as the days are.
        Control {
            id: monthGrid

            readonly property real cellSpacing: 6
            readonly property real cellWidth: (width - 2 * cellSpacing) / 3
            readonly property real cellHeight: 40

            objectName: picker.objectName + "Months"
            visible: !picker.pick.days
            focus: !picker.pick.days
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
            Layout.fillWidth: true
            implicitHeight: monthCells.implicitHeight

            Rectangle {
                readonly property int cell: picker.pick.days ? -1 : picker.pick.chosenCell

                visible: cell >= 0
                x: (cell % 3) * (monthGrid.cellWidth + monthGrid.cellSpacing)
                y: Math.floor(cell / 3) * (monthGrid.cellHeight + monthGrid.cellSpacing)
                width: monthGrid.cellWidth
                height: monthGrid.cellHeight
                radius: height / 2
                color: picker.accent

                Label {
                    anchors.centerIn: parent
                    Accessible.ignored: true
                    text: picker.pick.monthShortName(picker.pick.pickedMonth)
                    color: Theme.textOn(picker.accent)
                    font.pixelSize: Theme.textSize(14)
                    font.weight: Font.Bold
                }

                FocusRing {
                    shown: monthGrid.visualFocus
                    corner: 20
                }
            }

            Grid {
                id: monthCells

                width: parent.width
                columns: 3
                rowSpacing: 6
                columnSpacing: 6

                Repeater {
                    model: picker.visible && !picker.pick.days ? picker.pick.monthCells : []
                    onItemAdded: (index, item) => item.objectName = picker.objectName + "Month_" + (index + 1)

                    delegate: Label {
                        required property var modelData

                        width: parent ? (parent.width - 12) / 3 : 0
                        height: 40
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.chosen ? "" : modelData.shortName
                        color: modelData.allowed ? Theme.textDark : Theme.lightGrey
                        font.pixelSize: Theme.textSize(14)
                        Accessible.role: Accessible.Cell
                        Accessible.name: modelData.name
                        Accessible.selectable: modelData.allowed
                        Accessible.selected: modelData.chosen
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: mouse => picker.pick.pickCell(Math.floor(mouse.y / (monthGrid.cellHeight + monthGrid.cellSpacing)) * 3 + Math.floor(mouse.x / (monthGrid.cellWidth + monthGrid.cellSpacing)))
                onDoubleClicked: picker.take()
            }
        }
    }
}
