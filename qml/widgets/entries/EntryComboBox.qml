import QtQuick
import QtQuick.Controls
import Aurelo

// A drop-down of the entry form over items {"value", "text"}: the form's
// outline, the hint while nothing is chosen, and an "Add category" item drawn
// with its add icon in the accent colour.
ComboBox {
    id: combo

    property string hint
    property bool failed: false
    property color accent: Theme.slate

    signal chosen(var value)

    implicitHeight: 44
    topInset: 0
    bottomInset: 0
    textRole: "text"
    valueRole: "value"
    // The text starts where a text field's does and ends before the arrow,
    // which the style places in the right padding.
    leftPadding: 14
    rightPadding: indicator.width + 4
    font.pixelSize: Theme.textSize(15)
    onActivated: index => combo.chosen(model[index].value)

    background: EntryFieldFrame {
        implicitHeight: 44
        focused: combo.activeFocus || combo.popup.visible
        hovered: combo.hovered
        failed: combo.failed
        accent: combo.accent
    }

    contentItem: Label {
        verticalAlignment: Text.AlignVCenter
        text: combo.currentIndex < 0 ? combo.hint : combo.displayText
        color: combo.currentIndex < 0 ? Theme.grey : Theme.textDark
        font: combo.font
        elide: Text.ElideRight
    }

    delegate: ItemDelegate {
        required property var modelData
        required property int index

        width: ListView.view ? ListView.view.width : combo.width
        highlighted: combo.highlightedIndex === index
        contentItem: Row {
            spacing: 8

            MIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: modelData.isAdd === true
                name: "add"
                size: 18
                color: Theme.accentText
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                color: modelData.isAdd === true ? Theme.accentText : Theme.textDark
                font.pixelSize: Theme.textSize(14)
                font.weight: modelData.isAdd === true || combo.currentIndex === index ? Font.DemiBold : Font.Normal
            }
        }
    }
}
