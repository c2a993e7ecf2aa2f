import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One active goal on the dashboard: its progress, amounts and time left.
Rectangle {
    id: row

    // As the rules hand it: name, color, percentText, ratio, amountsText, timeLeft, timeLeftColor, trackText.
    property var goal: ({})

    signal tapped

    implicitHeight: body.implicitHeight + 24
    radius: 10
    color: Theme.surfaceAlt
    clip: true

    Rectangle {
        width: 3
        height: parent.height
        color: row.goal.color ?? Theme.grey
    }

    ColumnLayout {
        id: body

        x: 15
        y: 12
        width: parent.width - 27
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: row.goal.name ?? ""
                color: Theme.textDark
                font.pixelSize: Theme.textSize(14)
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }

            Label {
                text: row.goal.percentText ?? ""
                color: row.goal.color ?? Theme.grey
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Bold
            }
        }

        ThinProgressBar {
            Layout.fillWidth: true
            implicitHeight: 5
            value: row.goal.ratio ?? 0
            tint: row.goal.color ?? Theme.grey
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: row.goal.amountsText ?? ""
                color: Theme.grey
                font.pixelSize: Theme.textSize(12)
                elide: Text.ElideRight
            }

            Label {
                visible: text !== ""
                text: row.goal.timeLeft ?? ""
                color: row.goal.timeLeftColor ?? Theme.grey
                font.pixelSize: Theme.textSize(12)
                font.weight: Font.Medium
            }
        }

        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: row.goal.trackText ?? ""
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(11)
            wrapMode: Text.WordWrap
        }
    }

    FocusTapArea {
        corner: row.radius
        ringMargin: 0
        Accessible.name: (row.goal.name ?? "") + ", " + (row.goal.percentText ?? "")
        Accessible.description: Privacy.spoken((row.goal.amountsText ?? "") + " " + (row.goal.timeLeft ?? "") + " " + (row.goal.trackText ?? ""))
        onClicked: row.tapped()
    }
}
