import QtQuick
import QtQuick.Controls
import Aurelo

// System, Light or Dark: three buttons side by side, the chosen one filled.
Row {
    id: choice

    spacing: 4

    Repeater {
        model: Appearance.choiceLabels

        delegate: Button {
            id: option

            required property string modelData
            required property int index
            readonly property bool chosen: Appearance.choiceIndex === index

            objectName: "appearance_" + index
            flat: true
            focusPolicy: Qt.StrongFocus
            checkable: false
            Accessible.role: Accessible.RadioButton
            Accessible.name: "Appearance: " + modelData
            Accessible.checkable: true
            Accessible.checked: chosen
            onClicked: Appearance.choiceIndex = index
            contentItem: Label {
                text: option.modelData
                color: option.chosen ? Theme.textOnAccent : Theme.textBody
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 34
                implicitWidth: 64
                radius: 10
                color: option.chosen ? Theme.accent : (option.hovered ? Theme.hover : Theme.background)

                FocusRing {
                    shown: option.visualFocus
                    corner: 10
                }
            }
        }
    }
}
