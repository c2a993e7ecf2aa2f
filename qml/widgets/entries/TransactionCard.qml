import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One entry of a list page. A tap, Enter or Space unfolds the Edit and Delete
// actions; Delete asks for confirmation inside the card. The page keeps the fold state per
// entry id, so it stays with its entry when other entries come and go.
Rectangle {
    id: card

    property string description
    property string category
    property string entryType
    property string amountText
    property color typeColor: Theme.slate
    property color borderColor: "transparent"
    property bool showEf: false
    property bool showGoal: false
    property string goalName
    property bool expanded: false
    property bool confirming: false
    // The height the card is growing or shrinking to.
    readonly property real fullHeight: column.implicitHeight + 24

    // Takes the height and border it is heading for at once: the card now
    // shows another entry, which a new card would show without a fold.
    function settle() {
        heightAnimation.complete();
        borderAnimation.complete();
    }

    signal tapped
    signal editRequested
    signal deleteAsked
    signal deleteCancelled
    signal deleteConfirmed

    implicitHeight: fullHeight
    radius: 12
    color: Theme.surface
    border.width: expanded ? 1.5 : 0
    border.color: expanded ? borderColor : "transparent"
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: Privacy.spoken(description + ", " + amountText)
    Accessible.description: expanded ? "Unfolded: Edit and Delete follow" : "Folded: press to show Edit and Delete"
    Accessible.onPressAction: card.tapped()
    Keys.onSpacePressed: card.tapped()
    Keys.onReturnPressed: card.tapped()
    Keys.onEnterPressed: card.tapped()

    Behavior on implicitHeight  {
        NumberAnimation {
            id: heightAnimation

            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    Behavior on border.color  {
        ColorAnimation {
            id: borderAnimation

            duration: 150
        }
    }

    MouseArea {
        objectName: "cardTapArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }

    FocusRing {
        anchors.margins: 0
        shown: card.activeFocus
        corner: card.radius
    }

    ColumnLayout {
        id: column

        x: 12
        y: 12
        width: card.width - 24
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 4
                Layout.fillHeight: true
                Layout.minimumHeight: 40
                radius: 2
                color: card.typeColor
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 5

                NameLabel {
                    Layout.fillWidth: true
                    text: card.description
                    color: Theme.textDark
                    font.pixelSize: Theme.textSize(15)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 6

                    AureloBadge {
                        label: card.category
                        tint: card.typeColor
                        width: Math.min(implicitWidth, parent.width)
                    }

                    Label {
                        height: implicitHeight + 6
                        verticalAlignment: Text.AlignVCenter
                        text: card.entryType
                        color: Theme.grey
                        font.pixelSize: Theme.textSize(11)
                    }

                    EntryMark {
                        objectName: "efMark"
                        visible: card.showEf
                        label: "EF"
                        tint: Theme.green
                    }

                    EntryMark {
                        objectName: "goalMark"
                        visible: card.showGoal
                        width: Math.min(implicitWidth, parent.width)
                        label: card.goalName
                        iconName: "flag"
                        tint: Theme.blue
                    }
                }
            }

            Label {
                Layout.alignment: Qt.AlignVCenter
                // The description gives way; the amount is never cut.
                Layout.minimumWidth: implicitWidth
                text: card.amountText
                color: Theme.textDark
                font.pixelSize: Theme.textSize(15)
                font.weight: Font.Bold
            }
        }

        // The actions are built when the card unfolds: a list shows mostly
        // folded cards, and a month switch then creates no buttons.
        Loader {
            objectName: "cardUnfolded"
            Layout.fillWidth: true
            active: card.expanded
            visible: card.expanded

            sourceComponent: ColumnLayout {
                spacing: 10

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.border
                }

                RowLayout {
                    objectName: "cardActions"
                    Layout.fillWidth: true
                    visible: !card.confirming
                    spacing: 10

                    ActionButton {
                        objectName: "cardEditButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        kind: "edit"
                        tint: card.typeColor
                        Accessible.name: "Edit " + card.description
                        onClicked: card.editRequested()
                    }

                    ActionButton {
                        objectName: "cardDeleteButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        kind: "delete"
                        Accessible.name: "Delete " + card.description
                        onClicked: card.deleteAsked()
                    }
                }

                RowLayout {
                    id: confirmRow

                    objectName: "cardConfirm"
                    Layout.fillWidth: true
                    visible: card.confirming
                    spacing: 8

                    QuestionFocus {
                        question: confirmRow
                    }

                    Label {
                        Layout.fillWidth: true
                        text: "Delete this entry?"
                        color: Theme.textMuted
                        font.pixelSize: Theme.textSize(13)
                        elide: Text.ElideRight
                    }

                    FilledButton {
                        objectName: "cardConfirmDeleteButton"
                        corner: 8
                        font.pixelSize: Theme.textSize(13)
                        text: "Delete"
                        Accessible.name: "Delete " + card.description + " for good"
                        fill: Theme.errorFill
                        onClicked: card.deleteConfirmed()
                    }

                    ActionButton {
                        objectName: "cardCancelDeleteButton"
                        kind: "cancel"
                        Accessible.name: "Keep " + card.description
                        onClicked: card.deleteCancelled()
                    }
                }
            }
        }
    }
}
