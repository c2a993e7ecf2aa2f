import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// Steps the selected month of every monthly view through the offered months:
// the single arrows go a month older or newer, the double arrows a year, and
// the month's name opens the month picker to go to any offered month at once.
Rectangle {
    id: bar

    // The year steps; a row too narrow for them leaves them out.
    property bool yearSteps: true

    implicitWidth: row.implicitWidth + 8
    implicitHeight: 36
    radius: 10
    color: Theme.track

    MonthPicker {
        id: picker

        state: AppState

        active: bar.visible
    }

    DatePick {
        id: datePick

        months: picker.months
        value: picker.month
    }

    DatePickerDialog {
        id: dialog

        objectName: "monthPickerDialog"
        pick: datePick
        what: "month"
        accent: AppState.accentColor
        onTaken: month => picker.goTo(month)
    }

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 0

        MonthNavButton {
            objectName: "yearOlderButton"
            visible: bar.yearSteps
            iconName: "keyboard_double_arrow_left"
            enabled: picker.canGoOlder
            tint: picker.canGoOlder ? Theme.textMuted : Theme.lightGrey
            label: "Previous year"
            onTapped: picker.goOlderYear()
        }

        MonthNavButton {
            objectName: "monthOlderButton"
            iconName: "chevron_left"
            enabled: picker.canGoOlder
            tint: picker.canGoOlder ? Theme.textMuted : Theme.lightGrey
            label: "Previous month"
            onTapped: picker.goOlder()
        }

        Label {
            objectName: "monthPickerLabel"
            Layout.preferredWidth: Theme.textSize(120)
            Layout.preferredHeight: 32
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: picker.label
            color: Theme.textDark
            font.pixelSize: Theme.textSize(14)
            font.weight: Font.Bold
            elide: Text.ElideRight

            FocusTapArea {
                objectName: "monthPickerOpen"
                corner: 8
                ToolTip.visible: (hovered || visualFocus) && visible
                ToolTip.text: "Choose a month"
                ToolTip.delay: 300
                Accessible.name: "Month " + picker.label + ": choose a month"
                onClicked: dialog.show()
            }
        }

        MonthNavButton {
            objectName: "monthNewerButton"
            iconName: "chevron_right"
            enabled: picker.canGoNewer
            tint: picker.canGoNewer ? Theme.textMuted : Theme.lightGrey
            label: "Next month"
            onTapped: picker.goNewer()
        }

        MonthNavButton {
            objectName: "yearNewerButton"
            visible: bar.yearSteps
            iconName: "keyboard_double_arrow_right"
            enabled: picker.canGoNewer
            tint: picker.canGoNewer ? Theme.textMuted : Theme.lightGrey
            label: "Next year"
            onTapped: picker.goNewerYear()
        }
    }
}
