import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// A labelled drop-down of accounts over items {"value", "text"}: the editors'
// field look, the hint "Select" while no offered account is chosen, and the
// error text under it.
ColumnLayout {
    id: field

    property string label
    property var items: []
    property int currentIndex: -1
    property string errorText
    property color accent: Theme.slate
    readonly property bool hasError: errorText !== ""
    readonly property alias combo: combo

    signal chosen(int index)

    // The combo box picks its first item by itself whenever its model changes;
    // the editor's choice, or none, is put back each time.
    function sync() {
        if (combo.currentIndex !== field.currentIndex)
            combo.currentIndex = field.currentIndex;
    }

    onCurrentIndexChanged: sync()

    spacing: 4

    Label {
        Layout.fillWidth: true
        text: field.label
        color: field.hasError ? Theme.red : Theme.textMuted
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    ComboBox {
        id: combo

        Accessible.name: field.label

        Layout.fillWidth: true
        implicitHeight: 46
        // The style's insets would draw the box 34 pixels tall beside 46-pixel fields.
        topInset: 0
        bottomInset: 0
        model: field.items
        textRole: "text"
        valueRole: "value"
        font.pixelSize: Theme.textSize(14)
        onActivated: index => field.chosen(index)
        onModelChanged: Qt.callLater(field.sync)
        onCountChanged: Qt.callLater(field.sync)
        Component.onCompleted: field.sync()

        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.width: 1.5
            border.color: field.hasError ? Theme.red : combo.activeFocus || combo.popup.visible ? field.accent : Theme.lightGrey
        }

        contentItem: Label {
            leftPadding: 14
            rightPadding: combo.indicator.width + 4
            verticalAlignment: Text.AlignVCenter
            text: combo.currentIndex < 0 ? "Select" : combo.displayText
            color: combo.currentIndex < 0 ? Theme.grey : Theme.textDark
            font: combo.font
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        popup.background: Rectangle {
            radius: 10
            color: Theme.surface
            border.color: Theme.border
        }

        delegate: ItemDelegate {
            id: option

            required property var modelData
            required property int index

            width: ListView.view ? ListView.view.width : combo.width
            highlighted: combo.highlightedIndex === option.index
            contentItem: Label {
                text: option.modelData.text
                color: Theme.textDark
                font.pixelSize: Theme.textSize(14)
                font.weight: combo.currentIndex === option.index ? Font.DemiBold : Font.Normal
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    Label {
        Layout.fillWidth: true
        visible: field.hasError
        text: field.errorText
        color: Theme.red
        font.pixelSize: Theme.textSize(12)
        wrapMode: Text.WordWrap
    }
}
