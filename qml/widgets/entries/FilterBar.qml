import QtQuick
import QtQuick.Controls
import Aurelo

// The "FILTER" box of a list page: the kind's two types, then the categories
// of the kind; the page owns the selections and the chips' looks. Where the
// categories would take more than two lines, ChipOverflow keeps the selected
// and the most used that fit, and a "+N more" chip lists the rest in a menu.
FilterBox {
    id: bar

    property var typeChips: []
    property var categoryChips: []
    property bool showSeparator: false
    property bool showClear: false

    signal toggleType(string type)
    signal toggleCategory(string category)
    signal clearAll

    caption: "FILTER"

    ChipOverflow {
        id: overflow

        chips: bar.categoryChips
        width: bar.rowWidth
        spacing: bar.chipSpacing
        lines: 2
        moreWidth: moreMeasure.implicitWidth
        tailWidth: clearButton.implicitWidth
        leadWidths: bar.showSeparator ? [separator.implicitWidth] : []
    }

    Repeater {
        model: bar.typeChips

        FilterChip {
            required property var modelData

            objectName: "typeChip_" + modelData.label
            chipData: modelData
            onClicked: bar.toggleType(modelData.label)
            onImplicitWidthChanged: overflow.measureLead(modelData.label, implicitWidth)
            Component.onCompleted: overflow.measureLead(modelData.label, implicitWidth)
        }
    }

    FilterSeparator {
        id: separator

        visible: bar.showSeparator
    }

    Repeater {
        model: bar.categoryChips

        FilterChip {
            required property var modelData
            required property int index

            objectName: "categoryChip_" + modelData.label
            visible: overflow.shown[index] ?? true
            chipData: modelData
            onClicked: bar.toggleCategory(modelData.label)
            onImplicitWidthChanged: overflow.measure(modelData.label, implicitWidth)
            Component.onCompleted: overflow.measure(modelData.label, implicitWidth)
        }
    }

    // Measures the more chip at its widest label, so its width does not move the fit.
    FilterChip {
        id: moreMeasure

        visible: false
        Accessible.ignored: true
        chipData: ({
                "label": "+" + bar.categoryChips.length + " more"
            })
    }

    FilterChip {
        id: moreChip

        objectName: "filterMoreChip"
        visible: overflow.moreLabel.length > 0
        chipData: ({
                "label": overflow.moreLabel
            })
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: overflow.moreName
        ToolTip.visible: (hovered || visualFocus) && visible && !moreMenu.visible
        ToolTip.text: "Show the other categories"
        ToolTip.delay: 300
        onClicked: moreMenu.open()

        FocusRing {
            anchors.margins: -3
            shown: moreChip.visualFocus
            corner: height / 2
        }

        Menu {
            id: moreMenu

            objectName: "filterMoreMenu"
            y: moreChip.height + 4
            // Kept clear of the window's edges at the narrow width.
            margins: 8
            // Eight rows, then it scrolls, so a long list opens under its chip
            // instead of covering the window.
            height: Math.min(implicitHeight, 8 * 48 + topPadding + bottomPadding)

            // Drawn in the theme as the sheets are, so it reads over the list in either theme.
            background: Rectangle {
                implicitWidth: 300
                radius: 12
                color: Theme.surface
                border.width: 1
                border.color: Theme.border
            }

            Timer {
                id: fillLater

                interval: 0
                onTriggered: moreItems.fillMenu()
            }

            // The menu is filled anew from the items in the chips' order once a
            // change has settled: the items follow a reordered list without
            // telling each move, so inserting them one by one mixed the order.
            Instantiator {
                id: moreItems

                function fillMenu() {
                    while (moreMenu.count > 0)
                        moreMenu.takeItem(0);
                    for (let i = 0; i < moreItems.count; ++i)
                        moreMenu.addItem(moreItems.objectAt(i));
                }

                model: overflow.moreChips
                onObjectAdded: fillLater.restart()
                onObjectRemoved: fillLater.restart()

                MenuItem {
                    required property var modelData

                    objectName: "moreCategory_" + modelData.label
                    text: modelData.menuText
                    checkable: true
                    checked: modelData.selected
                    Accessible.name: "Filter by " + modelData.label
                    // A name cut to the menu's width shows whole on hover or focus.
                    ToolTip.visible: (hovered || highlighted) && implicitContentWidth > availableWidth
                    ToolTip.text: modelData.label
                    ToolTip.delay: 300
                    // Toggled once the menu has taken the choice: the toggle
                    // shows the chip and takes this item out of the menu, and an
                    // item gone inside its own handler would leave the menu open.
                    onTriggered: Qt.callLater(bar.toggleCategory, modelData.label)
                }
            }
        }
    }

    FilterClearButton {
        id: clearButton

        objectName: "filterClearAll"
        visible: bar.showClear
        onClicked: bar.clearAll()
    }
}
