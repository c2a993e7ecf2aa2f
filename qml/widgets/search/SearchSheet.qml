import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// Search across every month, over the whole window: the field, a count and
// total, and the results grouped by month. Enter or a click opens a result
// where it lives; Escape goes back to the page and month the search began on.
Popup {
    id: sheet

    // An entry chosen, to open in the entry form once the sheet has closed.
    property var _pendingEntry: null
    property bool _chosen: false

    function show() {
        search.begin();
        sheet._chosen = false;
        sheet._pendingEntry = null;
        sheet.open();
    }

    function choose(index: int) {
        if (index < 0 || index >= search.results.length)
            return;
        sheet._chosen = true;
        search.open(index);
        sheet.close();
    }

    objectName: "searchSheet"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: Theme.background
    }
    onClosed: {
        if (!sheet._chosen)
            search.back();
        else if (sheet._pendingEntry !== null)
            Shell.openEntryForm(sheet._pendingEntry.kind, sheet._pendingEntry.record);
        sheet._pendingEntry = null;
    }

    SearchPage {
        id: search

        state: AppState
        active: sheet.visible
        onEntryRequested: (kind, record) => {
            sheet._pendingEntry = {
                "kind": kind,
                "record": record
            };
        }
    }

    PopupFocus {
        popup: sheet
        initialFocus: field
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            color: Theme.surface

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.border
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 16
                spacing: 8

                HistoryButton {
                    objectName: "searchBackButton"
                    iconName: "arrow_back"
                    tip: "Back to where you were (Escape)"
                    onClicked: sheet.close()
                }

                TextField {
                    id: field

                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: "Search every month"
                    Accessible.name: "Search every month"
                    Accessible.description: search.summary !== "" ? search.summary : search.emptyText
                    selectByMouse: true
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onTextEdited: {
                        search.query = text;
                        results.currentIndex = 0;
                    }
                    Keys.onReturnPressed: sheet.choose(results.currentIndex)
                    Keys.onEnterPressed: sheet.choose(results.currentIndex)
                    Keys.onDownPressed: {
                        if (results.count > 0) {
                            results.currentIndex = Math.min(results.currentIndex + 1, results.count - 1);
                            results.positionViewAtIndex(results.currentIndex, ListView.Contain);
                        }
                    }
                    Keys.onUpPressed: {
                        if (results.count > 0) {
                            results.currentIndex = Math.max(results.currentIndex - 1, 0);
                            results.positionViewAtIndex(results.currentIndex, ListView.Contain);
                        }
                    }
                }
            }
        }

        Label {
            objectName: "searchSummary"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 12
            visible: text !== ""
            text: search.summary
            font.pixelSize: Theme.textSize(14)
            font.weight: Font.DemiBold
            color: Theme.textDark
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Label {
            objectName: "searchEmptyText"
            Layout.fillWidth: true
            Layout.margins: 20
            visible: search.results.length === 0
            text: search.emptyText
            font.pixelSize: Theme.textSize(14)
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }

        ListView {
            id: results

            objectName: "searchResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 4
            clip: true
            model: search.results
            spacing: 6
            leftMargin: 16
            rightMargin: 16
            bottomMargin: 16
            keyNavigationEnabled: true
            delegate: Column {
                id: resultItem

                required property int index
                required property var modelData

                width: ListView.view.width - 32
                spacing: 4

                Label {
                    visible: resultItem.modelData.sectionStart
                    width: parent.width
                    topPadding: resultItem.index === 0 ? 8 : 14
                    text: resultItem.modelData.section
                    font.pixelSize: Theme.textSize(13)
                    font.weight: Font.Bold
                    color: Theme.textMuted
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                SearchResultRow {
                    width: parent.width
                    index: resultItem.index
                    modelData: resultItem.modelData
                    current: resultItem.ListView.isCurrentItem
                    onChosen: index => sheet.choose(index)
                }
            }
            footer: Label {
                width: ListView.view.width - 32
                visible: text !== ""
                topPadding: 12
                text: search.moreText
                font.pixelSize: Theme.textSize(12)
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
