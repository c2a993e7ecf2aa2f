import QtQuick
import QtQuick.Controls
import Aurelo

// The "FILTER" box of a list page: the kind's two types, then every category
// of the kind; the page owns the selections and the chips' looks.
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

    Repeater {
        model: bar.typeChips

        FilterChip {
            required property var modelData

            objectName: "typeChip_" + modelData.label
            chipData: modelData
            onClicked: bar.toggleType(modelData.label)
        }
    }

    FilterSeparator {
        visible: bar.showSeparator
    }

    Repeater {
        model: bar.categoryChips

        FilterChip {
            required property var modelData

            objectName: "categoryChip_" + modelData.label
            chipData: modelData
            onClicked: bar.toggleCategory(modelData.label)
        }
    }

    FilterClearButton {
        objectName: "filterClearAll"
        visible: bar.showClear
        onClicked: bar.clearAll()
    }
}
