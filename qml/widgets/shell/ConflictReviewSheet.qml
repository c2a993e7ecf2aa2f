import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// How a conflict copy differs from the data set, entry by entry, as the
// cards show them; for entries changed on both computers, which to keep.
// Merge takes the copy's changes as one change; Keep mine takes nothing.
ModalSheet {
    id: sheet

    objectName: "conflictReviewSheet"
    maxHeightRatio: 0.9
    maxSheetWidth: 760
    contentNaturalHeight: column.implicitHeight
    initialFocus: closeButton
    onClosed: SyncConflicts.closeReview()

    Connections {
        function onChanged() {
            if (SyncConflicts.reviewing && !sheet.opened)
                sheet.open();
            else if (!SyncConflicts.reviewing && sheet.opened)
                sheet.close();
        }

        target: SyncConflicts
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: SheetScrollBar {
            view: scroller
        }

        ColumnLayout {
            id: column

            width: scroller.width
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    text: SyncConflicts.reviewTitle
                    color: Theme.textDark
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                }

                CloseSquare {
                    id: closeButton

                    objectName: "conflictReviewClose"
                    onClicked: sheet.close()
                }
            }

            Label {
                Layout.fillWidth: true
                text: SyncConflicts.reviewSummary
                color: Theme.textMuted
                font.pixelSize: 13
                wrapMode: Text.WordWrap
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                visible: SyncConflicts.undecided > 0

                Button {
                    id: allMine

                    objectName: "conflictAllMine"
                    text: "All mine"
                    Accessible.name: "Keep this computer's version of every entry changed on both"
                    flat: true
                    Keys.onReturnPressed: allMine.clicked()
                    Keys.onEnterPressed: allMine.clicked()
                    onClicked: SyncConflicts.chooseAll(false)

                    FocusRing {
                        shown: allMine.visualFocus
                    }
                }

                Button {
                    id: allTheirs

                    objectName: "conflictAllTheirs"
                    text: "All theirs"
                    Accessible.name: "Take the other computer's version of every entry changed on both"
                    flat: true
                    Keys.onReturnPressed: allTheirs.clicked()
                    Keys.onEnterPressed: allTheirs.clicked()
                    onClicked: SyncConflicts.chooseAll(true)

                    FocusRing {
                        shown: allTheirs.visualFocus
                    }
                }
            }

            Repeater {
                model: SyncConflicts.rows

                delegate: ColumnLayout {
                    id: line

                    required property var modelData
                    required property int index

                    objectName: "conflictRow_" + index
                    Layout.fillWidth: true
                    spacing: 4

                    Label {
                        visible: line.modelData.firstInSection
                        Layout.topMargin: 8
                        text: line.modelData.section
                        color: Theme.textDark
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: cells.implicitHeight + 16
                        radius: 10
                        color: Theme.background

                        GridLayout {
                            id: cells

                            anchors.fill: parent
                            anchors.margins: 8
                            columns: sheet.width > 520 ? 2 : 1
                            rowSpacing: 4
                            columnSpacing: 12

                            Label {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: "This computer: " + line.modelData.mine
                                color: Theme.textDark
                                font.pixelSize: 13
                                wrapMode: Text.WordWrap
                            }

                            Label {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: "Other computer: " + line.modelData.theirs
                                color: Theme.textDark
                                font.pixelSize: 13
                                wrapMode: Text.WordWrap
                            }

                            RowLayout {
                                visible: line.modelData.ask
                                Layout.columnSpan: cells.columns
                                spacing: 8

                                RadioButton {
                                    id: mineChoice

                                    objectName: "conflictMine_" + line.index
                                    text: "Keep mine"
                                    Accessible.name: "Keep this computer's version: " + line.modelData.mine
                                    checked: !line.modelData.takeTheirs
                                    Keys.onReturnPressed: mineChoice.clicked()
                                    Keys.onEnterPressed: mineChoice.clicked()
                                    onClicked: SyncConflicts.choose(line.modelData.id, false)

                                    FocusRing {
                                        shown: mineChoice.visualFocus
                                    }
                                }

                                RadioButton {
                                    id: theirsChoice

                                    objectName: "conflictTheirs_" + line.index
                                    text: "Take theirs"
                                    Accessible.name: "Take the other computer's version: " + line.modelData.theirs
                                    checked: line.modelData.takeTheirs
                                    Keys.onReturnPressed: theirsChoice.clicked()
                                    Keys.onEnterPressed: theirsChoice.clicked()
                                    onClicked: SyncConflicts.choose(line.modelData.id, true)

                                    FocusRing {
                                        shown: theirsChoice.visualFocus
                                    }
                                }
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }

                FilledButton {
                    objectName: "conflictKeepMine"
                    text: "Keep mine"
                    Accessible.name: "Keep mine: take nothing from the conflict copy"
                    fill: Theme.textMuted
                    onClicked: SyncConflicts.keepMine()
                }

                FilledButton {
                    objectName: "conflictMerge"
                    text: "Merge"
                    Accessible.name: "Merge the conflict copy"
                    onClicked: SyncConflicts.merge()
                }
            }
        }
    }
}
