import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The head of the monthly log's card: its title with the add button, the
// offer of the amount marked in net worth, and the form while it is open.
// The log's rows follow it in the page's list, each a piece of the same card.
CardPart {
    id: log

    required property EfPage page
    readonly property color accent: AppState.accentColor

    roundTop: true
    implicitHeight: column.implicitHeight + 16 + 8

    ColumnLayout {
        id: column

        x: 16
        y: 12
        width: log.width - 32
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: "MONTHLY LOG"
                color: Theme.textMuted
                font.pixelSize: Theme.textSize(12)
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                elide: Text.ElideRight
            }

            Button {
                id: addButton

                objectName: "efAddEntryButton"
                flat: true
                Accessible.name: "Add emergency fund log entry"
                onClicked: {
                    log.page.toggleForm();
                    if (log.page.showForm)
                        form.focusFirstField();
                }
                contentItem: Label {
                    text: "+ Add Entry"
                    color: Theme.accentText
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitHeight: 32
                    implicitWidth: 100
                    radius: 8
                    color: addButton.hovered ? Theme.withAlpha(log.accent, 20) : "transparent"

                    FocusRing {
                        shown: addButton.visualFocus
                        corner: 8
                    }
                }
            }
        }

        // The amount marked in net worth, offered as the month's line.
        RowLayout {
            objectName: "efMarkedOffer"
            Layout.fillWidth: true
            visible: log.page.markedOfferText !== "" && !log.page.showForm
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: log.page.markedOfferText
                color: Theme.textBody
                font.pixelSize: Theme.textSize(13)
                wrapMode: Text.WordWrap
            }

            Button {
                id: offerButton

                objectName: "efLogMarkedButton"
                flat: true
                Accessible.name: log.page.markedOfferText
                onClicked: {
                    log.page.logMarkedAmount();
                    form.focusFirstField();
                }
                contentItem: Label {
                    text: "Log it"
                    color: Theme.accentText
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitHeight: 32
                    implicitWidth: 72
                    radius: 8
                    color: offerButton.hovered ? Theme.withAlpha(log.accent, 20) : "transparent"

                    FocusRing {
                        shown: offerButton.visualFocus
                        corner: 8
                    }
                }
            }
        }

        EfLogForm {
            id: form

            Layout.fillWidth: true
            visible: log.page.showForm
            page: log.page
        }
    }
}
