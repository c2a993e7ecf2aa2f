import QtQuick
import QtQuick.Controls
import Aurelo

// A category donut with its caption and amount in the hole, or "No data".
DonutChart {
    id: donut

    implicitWidth: 160
    implicitHeight: 160
    Accessible.role: Accessible.Chart
    Accessible.name: Privacy.spoken(hasData ? caption + ": " + amountText : noDataText)

    Label {
        visible: !donut.hasData
        anchors.centerIn: parent
        text: donut.noDataText
        color: Theme.grey
        font.pixelSize: Theme.textSize(13)
    }

    Column {
        visible: donut.hasData
        anchors.centerIn: parent
        width: 80
        spacing: 1

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: donut.caption
            color: Theme.grey
            font.pixelSize: Theme.textSize(10)
            font.weight: Font.DemiBold
            font.letterSpacing: 0.4
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: donut.amountText
            color: Theme.textDark
            font.pixelSize: Theme.textSize(15)
            font.weight: Font.Bold
            // A long amount gets smaller rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
        }
    }
}
