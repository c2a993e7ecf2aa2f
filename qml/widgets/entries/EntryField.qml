import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One labelled control of the entry form, with the error text its rule set
// under it and, when given, a small note (the amount's preview).
ColumnLayout {
    id: field

    property string label
    property string error
    property string note
    default property alias control: holder.data

    spacing: 6

    Label {
        text: field.label
        color: field.error !== "" ? Theme.red : Theme.textBody
        font.pixelSize: Theme.textSize(12)
        font.weight: Font.DemiBold
    }

    ColumnLayout {
        id: holder

        // The control sets Layout.fillWidth itself.
        Layout.fillWidth: true
        spacing: 8
    }

    Label {
        objectName: "fieldError"
        visible: field.error !== ""
        text: field.error
        color: Theme.red
        font.pixelSize: Theme.textSize(12)
    }

    Label {
        visible: field.note !== "" && field.error === ""
        text: field.note
        color: Theme.grey
        font.pixelSize: Theme.textSize(12)
    }
}
