import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// Settings: display currency, accent colour, data folder, version and legal links.
Flickable {
    id: screen

    objectName: "settingsScreen"
    readonly property real margin: width < 600 ? 16 : 24
    readonly property color accent: AppState.accentColor

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * screen.margin + 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
    }

    SettingsPage {
        id: page

        objectName: "settingsPage"
        state: AppState

        active: screen.visible
        onMessage: (text, color, durationMs) => Shell.showMessage(text, color, durationMs)
        onCopyRequested: text => Clipboard.setText(text)
        onUndoableMessage: (text, durationMs) => Shell.undoableMessage(text, durationMs)
    }

    ColumnLayout {
        id: column

        x: (screen.width - width) / 2
        y: screen.margin
        width: Math.min(600, screen.width - 2 * screen.margin)
        spacing: 16

        SettingsCard {
            Layout.fillWidth: true

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.topMargin: 16
                Layout.bottomMargin: 16
                spacing: 3

                Label {
                    text: "Currency"
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(15)
                    font.weight: Font.DemiBold
                }

                Label {
                    Layout.fillWidth: true
                    text: "Select your preferred currency"
                    color: Theme.grey
                    font.pixelSize: Theme.textSize(13)
                    elide: Text.ElideRight
                }

                Flow {
                    objectName: "currencyTiles"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 8

                    Repeater {
                        model: page.currencies

                        delegate: CurrencyTile {
                            required property var modelData

                            objectName: "currency_" + modelData.code
                            code: modelData.code
                            symbol: modelData.symbol
                            name: modelData.name
                            selected: modelData.selected
                            accent: screen.accent
                            onChosen: page.chooseCurrency(code)
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                implicitHeight: 1
                color: Theme.border
            }

            SettingsRow {
                title: "Accent Color"
                subtitle: "Primary action color"

                Row {
                    spacing: screen.width < 480 ? 2 : 6

                    Repeater {
                        model: page.accents

                        delegate: AccentSwatch {
                            required property var modelData
                            required property int index

                            objectName: "accent_" + index
                            swatchColor: modelData.color
                            name: modelData.name
                            selected: modelData.selected
                            onChosen: page.chooseAccent(index)
                        }
                    }
                }
            }

            SettingsRow {
                title: "Appearance"
                subtitle: "Light, dark, or as the desktop is"

                AppearanceChoice {
                }
            }

            SettingsRow {
                title: "Start with amounts hidden"
                subtitle: "Ctrl+Shift+H or the eye shows them"

                ToggleSwitch {
                    objectName: "startHiddenSwitch"
                    checked: Appearance.startHidden
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: "Start with amounts hidden"
                    onToggled: Appearance.startHidden = checked
                }
            }

            SettingsRow {
                title: "Data Folder"
                subtitle: AppState.folderDisplayPath
                last: true

                Button {
                    id: changeFolder

                    objectName: "changeFolderButton"
                    flat: true
                    Accessible.name: "Change Folder"
                    onClicked: page.changeFolder()
                    contentItem: Label {
                        text: "Change Folder"
                        color: Theme.accentText
                        font.pixelSize: Theme.textSize(13)
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: 36
                        implicitWidth: 120
                        radius: 10
                        color: changeFolder.hovered ? Theme.withAlpha(screen.accent, 18) : "transparent"
                        border.color: screen.accent

                        FocusRing {
                            shown: changeFolder.visualFocus
                            corner: 10
                        }
                    }
                }
            }
        }

        SettingsCard {
            objectName: "backupsCard"
            Layout.fillWidth: true

            SettingsRow {
                title: "Backups"
                subtitle: page.lastBackupText

                Button {
                    id: openBackups

                    objectName: "openBackupsButton"
                    flat: true
                    Accessible.name: "Open the backups folder"
                    onClicked: Qt.openUrlExternally(page.backupFolderUrl)
                    contentItem: Label {
                        text: "Open Folder"
                        color: Theme.accentText
                        font.pixelSize: Theme.textSize(13)
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: 36
                        implicitWidth: 110
                        radius: 10
                        color: openBackups.hovered ? Theme.withAlpha(screen.accent, 18) : "transparent"
                        border.color: Theme.border
                        border.width: 1

                        FocusRing {
                            shown: openBackups.visualFocus
                            corner: 10
                        }
                    }
                }
            }

            SettingsRow {
                objectName: "backupFolderRow"
                title: "Backups folder"
                subtitle: page.backupFolderText
                last: page.backups.length === 0

                HeaderIconButton {
                    objectName: "copyBackupFolderButton"
                    iconName: "content_copy"
                    tip: "Copy the backups folder's path"
                    onClicked: page.copyBackupFolder()
                }
            }

            ColumnLayout {
                id: restoreQuestion

                objectName: "restoreQuestion"
                visible: page.askingRestore >= 0
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 8

                QuestionFocus {
                    question: restoreQuestion
                }

                Label {
                    objectName: "restoreQuestionText"
                    Layout.fillWidth: true
                    text: page.restoreQuestion
                    wrapMode: Text.WordWrap
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(13)
                }

                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8

                    Button {
                        objectName: "restoreCancel"
                        text: "Cancel"
                        flat: true
                        onClicked: page.cancelRestore()
                    }

                    FilledButton {
                        objectName: "restoreConfirm"
                        text: "Restore"
                        fill: screen.accent
                        implicitHeight: 32
                        corner: 8
                        onClicked: page.confirmRestore()
                    }
                }
            }

            Repeater {
                model: page.backups

                delegate: SettingsRow {
                    id: backupRow

                    required property var modelData
                    required property int index

                    objectName: "backup_" + index
                    title: modelData.label
                    subtitle: index === 0 ? "Newest" : ""
                    last: index === page.backups.length - 1

                    Button {
                        id: restore

                        objectName: "restoreBackup_" + backupRow.index
                        flat: true
                        Accessible.name: "Restore the backup of " + backupRow.modelData.label
                        onClicked: page.askRestore(backupRow.index)
                        contentItem: Label {
                            text: "Restore"
                            color: Theme.accentText
                            font.pixelSize: Theme.textSize(13)
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitHeight: 32
                            implicitWidth: 84
                            radius: 10
                            color: restore.hovered ? Theme.withAlpha(screen.accent, 18) : "transparent"

                            FocusRing {
                                shown: restore.visualFocus
                                corner: 10
                            }
                        }
                    }
                }
            }
        }

        SettingsCard {
            Layout.fillWidth: true

            SettingsRow {
                objectName: "shortcutsRow"
                title: "Keyboard Shortcuts"
                subtitle: "Keys for every page"
                clickable: true
                onClicked: shortcutsSheet.open()

                MIcon {
                    name: "keyboard"
                    size: 20
                    color: Theme.grey
                }
            }

            SettingsRow {
                title: "App Version"
                subtitle: "Aurelo"

                Label {
                    objectName: "versionLabel"
                    text: page.versionText
                    color: Theme.textMuted
                    font.pixelSize: Theme.textSize(14)
                    font.weight: Font.Medium
                }
            }

            Repeater {
                model: page.links

                delegate: SettingsRow {
                    required property var modelData
                    required property int index

                    objectName: "legalLink_" + index
                    title: modelData.title
                    subtitle: modelData.subtitle
                    last: index === page.links.length - 1
                    clickable: true
                    tip: "Copy link"
                    onClicked: page.copyLink(index)

                    MIcon {
                        name: "content_copy"
                        size: 18
                        color: Theme.grey
                    }
                }
            }
        }
    }

    KeyboardShortcutsSheet {
        id: shortcutsSheet

        objectName: "keyboardShortcutsSheet"
    }
}
