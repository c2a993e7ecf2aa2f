import QtQuick
import QtQuick.Controls
import Aurelo

// The "TAGS" box of the net worth page: the "Emergency Fund" tag and one tag
// per goal that entries of the selected month link to.
FilterBox {
    id: bar

    property var efChip: ({})
    property var goalChips: []
    property bool showSeparator: false
    property bool showClear: false

    signal toggleEf
    signal toggleGoal(var goalId)
    signal clearAll

    caption: "TAGS"

    FilterChip {
        objectName: "efTagChip"
        chipData: bar.efChip
        onClicked: bar.toggleEf()
    }

    FilterSeparator {
        visible: bar.showSeparator
    }

    Repeater {
        model: bar.goalChips

        FilterChip {
            required property var modelData

            objectName: "goalTagChip_" + modelData.label
            chipData: modelData
            onClicked: bar.toggleGoal(modelData.id)
        }
    }

    FilterClearButton {
        objectName: "tagClearAll"
        visible: bar.showClear
        onClicked: bar.clearAll()
    }
}
