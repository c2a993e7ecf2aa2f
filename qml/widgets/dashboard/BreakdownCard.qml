import QtQuick
import QtQuick.Controls
import Aurelo

// Income, expense or liability categories of the month: a donut above its
// ranked list, sharing one highlight; a row leads to the filtered entry list.
ChartCard {
    id: card

    // "income", "expense" or "liability".
    property alias kind: breakdown.kind
    readonly property alias breakdown: breakdown

    title: breakdown.title
    addable: breakdown.hasAdd
    onAdd: Shell.openEntryForm(breakdown.kind, {})

    BreakdownCardModel {
        id: breakdown

        state: AppState

        active: card.visible
    }

    Column {
        id: cardBody

        width: parent.width
        spacing: 12

        EmptyState {
            visible: breakdown.isEmpty
            width: parent.width
            message: breakdown.emptyText
        }

        CategoryDonut {
            objectName: card.objectName + "_donut"
            visible: !breakdown.isEmpty
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 160
            items: breakdown.items
            centerLabel: breakdown.centerLabel
            centerValue: breakdown.totalText
            highlighted: breakdown.highlighted
            onHoverChanged: index => breakdown.highlighted = index
        }

        BarChartWidget {
            objectName: card.objectName + "_list"
            width: parent.width
            items: breakdown.items
            highlighted: breakdown.highlighted
            onHovered: index => breakdown.highlighted = index
            onTapped: label => breakdown.select(label)
        }
    }
}
