import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Aurelo

// Net worth entries listed under a title: a goal's linked entries or the
// entries counted toward the emergency fund.
ModalSheet {
    id: sheet

    // As the rules hand it: title, color, badgeColor, emptyText, isEmpty and
    // items with description, category and amountText.
    property var content: ({})
    // An optional closing step, such as the way to the fund's own page.
    property string actionText
    readonly property var rows: content.items ?? []

    signal actionTriggered

    // Opens the sheet with the given listing.
    function show(listing, action) {
        content = listing;
        actionText = action ?? "";
        open();
    }

    contentNaturalHeight: column.implicitHeight
    initialFocus: closeButton

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Label {
                Layout.fillWidth: true
                objectName: "linkedAssetsTitle"
                text: sheet.content.title ?? ""
                color: Theme.textDark
                font.pixelSize: Theme.textSize(20)
                font.weight: Font.Bold
                elide: Text.ElideRight
            }

            CloseSquare {
                id: closeButton
                closes: "linked assets"

                objectName: "linkedAssetsClose"
                onClicked: sheet.close()
            }
        }

        Label {
            visible: sheet.rows.length === 0
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            objectName: "linkedAssetsEmpty"
            horizontalAlignment: Text.AlignHCenter
            text: sheet.content.emptyText ?? ""
            color: Theme.grey
            font.pixelSize: Theme.textSize(14)
            wrapMode: Text.WordWrap
        }

        ListView {
            id: list

            visible: sheet.rows.length > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.rows
            ScrollBar.vertical: ScrollBar {
            }

            delegate: Item {
                required property var modelData
                required property int index

                width: list.width
                height: Math.max(60, rowLayout.implicitHeight + 16)

                Rectangle {
                    visible: parent.index > 0
                    width: parent.width
                    height: 1
                    color: Theme.surfaceAlt
                }

                RowLayout {
                    id: rowLayout

                    anchors.fill: parent
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        // The name gives way; the amount never does.
                        Layout.preferredWidth: 1
                        spacing: 4

                        NameLabel {
                            Layout.fillWidth: true
                            text: modelData.description
                            color: Theme.textDark
                            font.pixelSize: Theme.textSize(14)
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }

                        AureloBadge {
                            Layout.maximumWidth: parent.width
                            label: modelData.category
                            tint: sheet.content.color ?? Theme.slate
                        }
                    }

                    Label {
                        Layout.minimumWidth: implicitWidth
                        text: modelData.amountText
                        color: Theme.textDark
                        font.pixelSize: Theme.textSize(15)
                        font.weight: Font.Bold
                    }
                }
            }
        }

        Button {
            visible: sheet.actionText !== ""
            Layout.alignment: Qt.AlignHCenter
            objectName: "linkedAssetsAction"
            text: sheet.actionText
            flat: true
            Material.foreground: Theme.accentText
            onClicked: {
                sheet.close();
                sheet.actionTriggered();
            }
        }
    }
}
