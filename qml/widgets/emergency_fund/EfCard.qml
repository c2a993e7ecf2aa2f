import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The month's emergency fund against its target, with a status colour; a tap
// lists the entries counted toward it.
Item {
    id: card

    readonly property alias fund: fund

    signal linkedAssetsRequested(var listing)

    implicitHeight: body.implicitHeight + 32

    EfCardModel {
        id: fund

        state: AppState

        active: card.visible
    }

    Rectangle {
        x: -0.5
        y: 1
        width: card.width + 1
        height: card.height + 0.5
        radius: 17
        color: Theme.withAlpha(Theme.shadow, 15)
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.surface
        clip: true

        Rectangle {
            width: 4
            height: parent.height
            color: fund.statusColor
        }
    }

    RowLayout {
        id: body

        x: 20
        y: 16
        width: card.width - 36
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                text: fund.title
                color: Theme.textMuted
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.DemiBold
            }

            Label {
                Layout.fillWidth: true
                objectName: "efFundTotal"
                text: fund.fundTotalText
                color: fund.fundTotalMuted ? Theme.grey : Theme.textDark
                font.pixelSize: Theme.textSize(24)
                font.weight: Font.Bold
                elide: Text.ElideRight
            }

            ThinProgressBar {
                visible: fund.showsProgress
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: 4
                value: fund.progress
                tint: fund.statusColor
            }

            Label {
                visible: fund.showsProgress
                Layout.fillWidth: true
                text: fund.progressText
                color: Theme.grey
                font.pixelSize: Theme.textSize(12)
                elide: Text.ElideRight
            }

            Label {
                objectName: "efSources"
                Layout.fillWidth: true
                text: fund.sourcesText
                color: Theme.grey
                font.pixelSize: Theme.textSize(12)
                elide: Text.ElideRight
            }
        }

        Rectangle {
            visible: fund.showsProgress
            implicitWidth: pill.implicitWidth + 20
            implicitHeight: 26
            radius: 13
            color: fund.pillColor

            Label {
                id: pill

                anchors.centerIn: parent
                text: fund.percentText
                color: fund.statusColor
                font.pixelSize: Theme.textSize(13)
                font.weight: Font.Bold
            }
        }

        MIcon {
            name: "chevron_right"
            size: 22
            color: Theme.grey
        }
    }

    FocusTapArea {
        objectName: "efCardButton"
        corner: 16
        Accessible.name: Privacy.spoken(fund.title + ": " + fund.fundTotalText)
        Accessible.description: fund.showsProgress ? fund.progressText + ", " + fund.percentText : ""
        onClicked: card.linkedAssetsRequested(fund.linkedAssets())
    }
}
