import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A labelled month drop-down of the copy-month dialog.
ColumnLayout {
    id: field

    property string label
    property var model: []
    property int currentIndex: -1

    readonly property alias box: box

    signal chosen(string month)

    spacing: 4

    Label {
        text: field.label
        color: Theme.textMuted
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.DemiBold
    }

    EntryComboBox {
        id: box

        Layout.fillWidth: true
        model: field.model
        currentIndex: field.currentIndex
        accent: AppState.accentColor
        Accessible.name: field.label
        onChosen: value => field.chosen(value)
    }
}
