import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Aurelo

// Everything of a list page above its cards: the copy-month button and the
// month picker, one total card per type of the month, the filter boxes and
// the count line.
ColumnLayout {
    id: header

    required property TransactionPage page

    spacing: 16

    Item {
        Layout.preferredHeight: 4
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Button {
            id: copyButton

            objectName: "copyMonthButton"
            text: "Copy Month"
            highlighted: true
            Material.accent: AppState.accentColor
            Material.foreground: "white"
            Material.elevation: 1
            leftPadding: 14
            rightPadding: 16
            onClicked: copyDialog.open()
            contentItem: Row {
                spacing: 6

                MIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "content_copy"
                    size: 16
                    color: "white"
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: copyButton.text
                    color: "white"
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
            }
        }

        Item {
            Layout.fillWidth: true
        }

        MonthPickerBar {
            objectName: "monthPickerBar"
        }
    }

    Flow {
        objectName: "typeTotals"
        Layout.fillWidth: true
        visible: header.page.typeTotals.length > 0
        spacing: 12

        Repeater {
            model: header.page.typeTotals

            TypeTotalCard {
                required property var modelData

                typeName: modelData.type
                tint: modelData.color
                amountText: modelData.amountText
            }
        }
    }

    FilterBar {
        objectName: "filterBar"
        Layout.fillWidth: true
        typeChips: header.page.typeChips
        categoryChips: header.page.categoryChips
        showSeparator: header.page.showFilterSeparator
        showClear: header.page.showFilterClear
        onToggleType: type => header.page.toggleType(type)
        onToggleCategory: category => header.page.toggleCategory(category)
        onClearAll: header.page.clearFilters()
    }

    NwTagFilterBar {
        objectName: "tagFilterBar"
        Layout.fillWidth: true
        visible: header.page.showTagBar
        efChip: header.page.efChip
        goalChips: header.page.goalChips
        showSeparator: header.page.showGoalSeparator
        showClear: header.page.showTagClear
        onToggleEf: header.page.toggleEf()
        onToggleGoal: goalId => header.page.toggleGoal(goalId)
        onClearAll: header.page.clearTags()
    }

    RowLayout {
        objectName: "countLine"
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        Layout.bottomMargin: 2
        visible: header.page.hasEntries

        Label {
            objectName: "countText"
            Layout.fillWidth: true
            text: header.page.countText
            color: Theme.textMuted
            font.pixelSize: 13
            font.weight: Font.Medium
        }

        Label {
            objectName: "totalText"
            text: header.page.totalText
            color: Theme.textDark
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }

    CopyMonthDialog {
        id: copyDialog

        pageKey: header.page.pageKey
    }
}
