import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Aurelo

// Copies every entry of one kind from one month into another, as new entries
// beside those already there. A tap outside closes it like "Cancel".
Dialog {
    id: dialog

    property string pageKey: "networth"
    readonly property color accent: AppState.accentColor
    readonly property var noticeGlyphs: ({
            "info": "info",
            "copy": "content_copy",
            "warning": "warning"
        })

    objectName: "copyMonthDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 368, 368)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 22
    onAboutToShow: rules.open()

    PopupFocus {
        popup: dialog
        initialFocus: fromField.button
    }

    CopyMonth {
        id: rules

        objectName: "copyMonthRules"
        state: AppState
        pageKey: dialog.pageKey
        // Closed, it only notes that the store changed, so an edit on the
        // page does not rebuild the months it would offer.
        active: dialog.visible
    }

    background: Rectangle {
        radius: 20
        color: Theme.surface
    }

    Overlay.modal: Rectangle {
        color: Theme.withAlpha(Theme.scrim, 110)
    }

    header: null

    contentItem: ColumnLayout {
        spacing: 14

        Label {
            Layout.fillWidth: true
            text: "Copy Month"
            color: Theme.textDark
            font.pixelSize: Theme.textSize(20)
            font.weight: Font.Bold
        }

        Label {
            Layout.fillWidth: true
            text: "Copy all entries from one month to another."
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(13)
            wrapMode: Text.WordWrap
        }

        DateField {
            id: fromField

            objectName: "copyFromMonth"
            Layout.fillWidth: true
            Layout.topMargin: 4
            caption: "From month"
            months: rules.monthKeys
            value: rules.fromMonth
            accent: AppState.accentColor
            onPicked: month => rules.fromMonth = month
        }

        DateField {
            objectName: "copyToMonth"
            Layout.fillWidth: true
            caption: "To month"
            months: rules.monthKeys
            value: rules.toMonth
            accent: AppState.accentColor
            onPicked: month => rules.toMonth = month
        }

        Rectangle {
            id: notice

            objectName: "copyNotice"
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: noticeRow.implicitHeight + 20
            radius: 10
            readonly property var tint: Theme.tagColors(rules.noticeColor)

            color: tint.wash
            border.width: 1
            border.color: tint.border

            RowLayout {
                id: noticeRow

                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                MIcon {
                    Layout.alignment: Qt.AlignTop
                    name: dialog.noticeGlyphs[rules.noticeIcon] ?? "info"
                    size: 18
                    color: notice.tint.label
                }

                Label {
                    objectName: "copyNoticeText"
                    Layout.fillWidth: true
                    text: rules.noticeText
                    color: rules.noticeIcon === "warning" ? Theme.warningText : (rules.noticeIcon === "copy" ? notice.tint.label : Theme.textMuted)
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.Medium
                    wrapMode: Text.WordWrap
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 8

            Item {
                Layout.fillWidth: true
            }

            Button {
                objectName: "copyCancelButton"
                text: "Cancel"
                flat: true
                Material.foreground: Theme.textMuted
                onClicked: dialog.close()
            }

            EntryPrimaryButton {
                objectName: "copyConfirmButton"
                implicitHeight: 40
                text: rules.copyButtonLabel
                enabled: rules.canCopy
                accent: dialog.accent
                onClicked: {
                    const message = rules.copy();
                    dialog.close();
                    if (message !== "")
                        Shell.showMessage(message, Theme.snackbar);
                }
            }
        }
    }
}
