import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// Everything of a list page above its cards: the copy-month button and the
// month picker, one total card per type of the month, the filter boxes and
// the count line.
ColumnLayout {
    id: header

    property TransactionPage rules

    // A chip or "Clear all" is about to change the filters, and with them the list.
    signal filterAboutToChange

    spacing: 16

    Item {
        Layout.preferredHeight: 4
    }

    // One row while the button and the picker fit side by side (a larger
    // system font on a phone makes them too wide), the picker under the button otherwise.
    GridLayout {
        Layout.fillWidth: true
        columns: copyButton.implicitWidth + monthPicker.implicitWidth + 24 <= header.width ? 3 : 1
        columnSpacing: 12
        rowSpacing: 10

        AbstractButton {
            id: copyButton

            objectName: "copyMonthButton"
            implicitWidth: copyRow.implicitWidth + 30
            implicitHeight: 38
            text: "Copy Month"
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.name: text
            onClicked: copyDialog.open()

            background: FabBackground {
                tint: AppState.accentColor
                radius: 10
                pressed: copyButton.down
                hovered: copyButton.hovered
                focused: copyButton.visualFocus
            }

            contentItem: Item {
                implicitWidth: copyRow.implicitWidth
                implicitHeight: copyRow.implicitHeight

                Row {
                    id: copyRow

                    anchors.centerIn: parent
                    spacing: 7

                    MIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "content_copy"
                        size: 16
                        color: Theme.textOnAccent
                    }

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: copyButton.text
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.textSize(14)
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        Item {
            visible: parent.columns > 1
            Layout.fillWidth: true
        }

        MonthPickerBar {
            id: monthPicker

            objectName: "monthPickerBar"
            yearSteps: header.width >= 440
        }
    }

    Flow {
        id: typeTotals

        readonly property var typeTotalList: header.rules.typeTotals

        objectName: "typeTotals"
        Layout.fillWidth: true
        visible: typeTotalList.length > 0
        spacing: 12

        // Counted rather than listed, so another month's totals update the cards instead of remaking them.
        Repeater {
            model: typeTotals.typeTotalList.length

            TypeTotalCard {
                required property int index
                readonly property var total: typeTotals.typeTotalList[index] ?? {}

                typeName: total.type ?? ""
                tint: total.color ?? Theme.slate
                amountText: total.amountText ?? ""
            }
        }
    }

    FilterBar {
        objectName: "filterBar"
        Layout.fillWidth: true
        typeChips: header.rules.typeChips
        categoryChips: header.rules.categoryChips
        showSeparator: header.rules.showFilterSeparator
        showClear: header.rules.showFilterClear
        onToggleType: type => {
            header.filterAboutToChange();
            header.rules.toggleType(type);
        }
        onToggleCategory: category => {
            header.filterAboutToChange();
            header.rules.toggleCategory(category);
        }
        onClearAll: {
            header.filterAboutToChange();
            header.rules.clearFilters();
        }
    }

    NwTagFilterBar {
        objectName: "tagFilterBar"
        Layout.fillWidth: true
        visible: header.rules.showTagBar
        efChip: header.rules.efChip
        goalChips: header.rules.goalChips
        showSeparator: header.rules.showGoalSeparator
        showClear: header.rules.showTagClear
        onToggleEf: {
            header.filterAboutToChange();
            header.rules.toggleEf();
        }
        onToggleGoal: goalId => {
            header.filterAboutToChange();
            header.rules.toggleGoal(goalId);
        }
        onClearAll: {
            header.filterAboutToChange();
            header.rules.clearTags();
        }
    }

    // The totals beside the count, or under it where they do not fit beside it.
    GridLayout {
        objectName: "countLine"
        Layout.fillWidth: true
        columns: countText.implicitWidth + totals.implicitWidth + 16 <= header.width ? 2 : 1
        columnSpacing: 8
        rowSpacing: 4
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        Layout.bottomMargin: 2
        visible: header.rules.hasEntries

        Label {
            id: countText

            objectName: "countText"
            Layout.fillWidth: true
            text: header.rules.countText
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(13)
            font.weight: Font.Medium
        }

        ColumnLayout {
            id: totals

            Layout.alignment: Qt.AlignRight
            spacing: 2

            Label {
                objectName: "totalText"
                Layout.alignment: Qt.AlignRight
                text: header.rules.totalText
                color: Theme.textDark
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Bold
            }

            Label {
                objectName: "netWorthText"
                Layout.alignment: Qt.AlignRight
                visible: text !== ""
                text: header.rules.netWorthText
                color: Theme.textDark
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Bold
            }
        }
    }

    CopyMonthDialog {
        id: copyDialog

        pageKey: header.rules.pageKey
    }
}
