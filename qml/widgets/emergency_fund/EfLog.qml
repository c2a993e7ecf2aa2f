import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The monthly log: the add button, the form while it is open, and one row
// per logged month, newest first.
ColumnLayout {
    id: log

    required property EfPage page
    readonly property color accent: AppState.accentColor

    spacing: 8

    Button {
        id: addButton

        objectName: "efAddEntryButton"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -46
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

    // The rows are built after the page's first frame, while the event loop
    // is idle: the log sits below the fold, and years of months would hold
    // up the first visit of the page.
    Loader {
        objectName: "efLogRows"
        Layout.fillWidth: true
        asynchronous: true

        sourceComponent: Column {
            id: rows

            // Read from the page once per change: each row asking the page for
            // the whole log would convert it once per row.
            readonly property var list: log.page.logRows

            width: parent ? parent.width : 0

            Repeater {
                model: rows.list

                delegate: EfLogRow {
                    required property var modelData
                    required property int index

                    width: parent.width
                    row: modelData
                    last: index === rows.list.length - 1
                }
            }
        }
    }
}
