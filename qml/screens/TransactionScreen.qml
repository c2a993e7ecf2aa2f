import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The list page of one kind of entries for the selected month: copy-month
// button and month picker, a total per type, the filter boxes, the count line
// and the entry cards. Everything above the cards scrolls with them, so a
// narrow window keeps most of its height for the list.
Item {
    id: screen

    property string pageType
    readonly property real margin: width < 600 ? 16 : 24
    readonly property real contentWidth: Math.min(width - 2 * margin, 960)
    readonly property real contentX: (width - contentWidth) / 2
    // After a chip press, until the person scrolls again: the room held under
    // the list, so that it need not scroll back when it gets shorter, and the
    // header's top, which the view follows (the list keeps its cards in place
    // and moves the header when its height changes). The chips under the
    // pointer stay put.
    property real heldRoom: 0
    property real heldOriginY: 0
    property real heldContentY: 0
    property bool holding: false

    function holdPosition() {
        heldRoom = list.contentY - list.originY + list.height;
        heldOriginY = list.originY;
        heldContentY = list.contentY;
        holding = true;
    }

    function releasePosition() {
        if (!holding)
            return;
        holding = false;
        const spare = list.originY + list.contentHeight - list.contentY - list.height;
        heldRoom = Math.max(0, heldRoom - Math.max(0, spare));
    }

    // Lines the card's top edge up with the top of the list, as far as the
    // list can scroll, once the unfolding card has been laid out.
    function scrollIntoView(cardItem) {
        releasePosition();
        Qt.callLater(() => {
                if (!cardItem || !cardItem.parent)
                    return;
                const top = cardItem.y;
                if (top + cardItem.height < list.contentY || top > list.contentY + list.height)
                    return;
                const growth = Math.max(0, cardItem.fullHeight - cardItem.cardHeight);
                const bottom = list.originY + list.contentHeight + growth - list.height;
                scrollAnimation.to = Math.max(list.originY, Math.min(top, bottom));
                scrollAnimation.restart();
            });
    }

    TransactionPage {
        id: pageRules

        objectName: "transactionPage"
        state: AppState

        active: screen.visible
        pageKey: screen.pageType
        // The cards of another month kept the delegates: each takes its new
        // entry's height at once, and the list starts at its top, as when made anew.
        onCardsReplaced: {
            const slots = list.contentItem.children;
            for (let i = 0; i < slots.length; ++i) {
                if (slots[i].settle)
                    slots[i].settle();
            }
            list.positionViewAtBeginning();
        }
    }

    ListView {
        id: list

        objectName: "entryList"
        anchors.fill: parent
        model: pageRules.cardModel
        spacing: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 400
        // No current card: a view with one gives it the focus whenever the
        // cards are made anew (a filter, a month), taking it from the chip
        // or button that was used.
        currentIndex: -1
        onMovementStarted: screen.releasePosition()
        onOriginYChanged: {
            if (screen.holding)
                contentY = screen.heldContentY + originY - screen.heldOriginY;
        }
        ScrollBar.vertical: ScrollBar {
        }

        NumberAnimation {
            id: scrollAnimation

            target: list
            property: "contentY"
            duration: 150
            easing.type: Easing.OutCubic
        }

        header: TransactionHeader {
            x: screen.contentX
            width: screen.contentWidth
            rules: pageRules
            onFilterAboutToChange: screen.holdPosition()
        }

        delegate: Item {
            id: slot

            required property var entryId
            required property var record
            required property string description
            required property string category
            required property string entryType
            required property string amountText
            required property string typeColor
            required property string borderColor
            required property bool showEf
            required property bool showGoal
            required property string goalName
            readonly property var cardState: pageRules.cardStates[String(entryId)]
            readonly property real fullHeight: card.fullHeight
            readonly property real cardHeight: card.height

            function settle() {
                card.settle();
            }

            width: list.width
            height: card.height

            TransactionCard {
                id: card

                objectName: "entryCard_" + slot.entryId
                x: screen.contentX
                width: screen.contentWidth
                height: implicitHeight
                description: slot.description
                category: slot.category
                entryType: slot.entryType
                amountText: slot.amountText
                typeColor: slot.typeColor
                borderColor: slot.borderColor
                showEf: slot.showEf
                showGoal: slot.showGoal
                goalName: slot.goalName
                expanded: slot.cardState ? slot.cardState.expanded : false
                confirming: slot.cardState ? slot.cardState.confirming : false
                onTapped: {
                    pageRules.tapCard(slot.entryId);
                    if (pageRules.isExpanded(slot.entryId))
                        screen.scrollIntoView(slot);
                }
                onEditRequested: Shell.openEntryForm(pageRules.formKind, slot.record)
                onDeleteAsked: {
                    pageRules.askDelete(slot.entryId);
                    screen.scrollIntoView(slot);
                }
                onDeleteCancelled: pageRules.cancelDelete(slot.entryId)
                onDeleteConfirmed: pageRules.confirmDelete(slot.entryId)
            }
        }

        footer: Item {
            width: list.width
            // Room under the last card for the floating add button.
            height: (pageRules.hasEntries ? 0 : empty.implicitHeight) + 96 + screen.heldRoom

            EmptyState {
                id: empty

                objectName: "entriesEmptyState"
                x: screen.contentX
                width: screen.contentWidth
                visible: !pageRules.hasEntries
                message: pageRules.emptyMessage
            }
        }
    }
}
