import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Aurelo

// The first-run screen: choose the folder that holds the data files, then
// start. The keyboard starts on the screen's main button.
Flickable {
    id: screen

    Component.onCompleted: Qt.callLater(() => FocusChain.focusFirstIn(screen.contentItem))

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 64)
    clip: true

    ScrollBar.vertical: ScrollBar {
    }

    ColumnLayout {
        id: column

        width: Math.min(420, screen.width - 40)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(32, (screen.height - implicitHeight) / 2)
        spacing: 0

        AppLogo {
            Layout.alignment: Qt.AlignHCenter
            size: 64
            linksHome: false
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            text: "Aurelo"
            font.pixelSize: Theme.textSize(28)
            font.weight: Font.Bold
            color: Theme.textDark
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            text: "Personal finance tracker"
            font.pixelSize: Theme.textSize(15)
            color: Theme.textMuted
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 28
            implicitHeight: cardColumn.implicitHeight + 40
            radius: 16
            color: Theme.surface
            border.color: Theme.border

            ColumnLayout {
                id: cardColumn

                x: 20
                y: 20
                width: parent.width - 40
                spacing: 8

                Label {
                    text: "Data folder"
                    font.pixelSize: Theme.textSize(16)
                    font.weight: Font.DemiBold
                    color: Theme.textDark
                }

                Label {
                    Layout.fillWidth: true
                    text: "Pick a folder to create new CSV files, or open an existing one."
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSize(13)
                    color: Theme.textMuted
                }

                Button {
                    objectName: "chooseFolderButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: Shell.selectedPath === ""
                    enabled: !Shell.busy
                    flat: true
                    icon.width: 0
                    Accessible.name: "Choose Folder"
                    onClicked: Shell.pickFolder()
                    contentItem: Item {
                        implicitHeight: 24

                        Row {
                            anchors.centerIn: parent
                            spacing: 8

                            MIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "folder_open"
                                size: 20
                                color: Theme.slate
                            }

                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Choose Folder"
                                font.pixelSize: Theme.textSize(14)
                                font.weight: Font.DemiBold
                                color: Theme.slate
                            }
                        }
                    }
                    background: Rectangle {
                        implicitHeight: 44
                        radius: 12
                        color: parent.hovered ? Theme.withAlpha(Theme.slate, 14) : "transparent"
                        border.color: Theme.lightGrey

                        FocusRing {
                            shown: parent.parent.visualFocus
                            corner: 12
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: Shell.selectedPath !== ""
                    spacing: 8

                    MIcon {
                        name: "folder"
                        size: 20
                        color: Theme.slate
                    }

                    Label {
                        objectName: "selectedFolderLabel"
                        Layout.fillWidth: true
                        text: Shell.displayFolder
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.pixelSize: Theme.textSize(14)
                        color: Theme.textDark
                    }

                    Button {
                        objectName: "changeFolderButton"
                        text: "Change"
                        Accessible.name: "Change the data folder"
                        flat: true
                        enabled: !Shell.busy
                        font.pixelSize: Theme.textSize(13)
                        onClicked: Shell.pickFolder()
                    }
                }
            }
        }

        Button {
            id: start

            objectName: "getStartedButton"
            Layout.fillWidth: true
            Layout.topMargin: 20
            enabled: Shell.canStart
            Accessible.name: "Get Started"
            Accessible.description: Shell.canStart ? "" : "Choose a folder first"
            onClicked: Shell.getStarted()
            contentItem: Item {
                implicitHeight: 24

                Label {
                    anchors.centerIn: parent
                    visible: !Shell.busy
                    text: "Get Started"
                    color: Theme.textOnFill
                    font.pixelSize: Theme.textSize(15)
                    font.weight: Font.DemiBold
                }

                BusyIndicator {
                    anchors.centerIn: parent
                    visible: Shell.busy
                    running: Shell.busy
                    width: 24
                    height: 24
                    Material.accent: Theme.textOnFill
                }
            }
            background: Rectangle {
                implicitHeight: 50
                radius: 14
                color: start.enabled || Shell.busy ? Theme.slate : Theme.lightGrey

                FocusRing {
                    shown: start.visualFocus
                    corner: 14
                }
            }
        }

        Label {
            objectName: "setupErrorLabel"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: Shell.setupError !== ""
            text: Shell.setupError
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.red
            font.pixelSize: Theme.textSize(13)
        }

        Button {
            id: openAnyway

            objectName: "openAnywayButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            visible: Shell.canOpenAnyway
            text: "Open here anyway"
            Accessible.name: "Open here anyway"
            Accessible.description: Shell.setupError
            flat: true
            font.pixelSize: 14
            onClicked: Shell.openHereAnyway()
        }
    }
}
