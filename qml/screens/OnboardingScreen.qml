import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The five-slide tour before first use, with "Skip", position dots and the
// main button, which has the keyboard from the start.
Item {
    id: screen

    Component.onCompleted: Qt.callLater(() => main.forceActiveFocus(Qt.TabFocusReason))

    readonly property int index: pager.currentIndex

    signal done

    function next() {
        if (Onboarding.finishes(index))
            screen.done();
        else
            pager.currentIndex = index + 1;
    }

    SwipeView {
        id: pager

        objectName: "onboardingPager"
        anchors.fill: parent

        contentItem: ListView {
            model: pager.contentModel
            interactive: pager.interactive
            currentIndex: pager.currentIndex
            focus: pager.focus
            spacing: pager.spacing
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: 0
            highlightMoveDuration: 380
            highlightMoveVelocity: -1
            maximumFlickVelocity: 4 * (pager.orientation === Qt.Horizontal ? width : height)
        }

        Repeater {
            model: Onboarding.slides

            OnboardingSlide {
                required property var modelData

                slide: modelData
                bottomSpace: controls.height
            }
        }
    }

    Button {
        objectName: "skipButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        visible: Onboarding.showSkip(screen.index)
        flat: true
        Accessible.name: "Skip the tour"
        onClicked: screen.done()
        contentItem: Label {
            text: "Skip"
            color: Theme.textMuted
            font.pixelSize: Theme.textSize(15)
            font.weight: Font.Medium
        }

        FocusRing {
            shown: parent.visualFocus
            corner: 10
        }
    }

    Rectangle {
        id: controls

        anchors.bottom: parent.bottom
        width: parent.width
        height: 112
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.withAlpha(Theme.background, 0)
            }
            GradientStop {
                position: 0.45
                color: Theme.background
            }
            GradientStop {
                position: 1
                color: Theme.background
            }
        }

        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 24
            anchors.bottomMargin: 28
            spacing: 6

            Repeater {
                model: Onboarding.count

                Rectangle {
                    required property int index

                    Accessible.ignored: true
                    Layout.preferredWidth: index === screen.index ? 22 : 7
                    Layout.preferredHeight: 7
                    radius: 3.5
                    color: index === screen.index ? Theme.slate : Theme.lightGrey

                    Behavior on Layout.preferredWidth  {
                        NumberAnimation {
                            duration: 280
                        }
                    }

                    Behavior on color  {
                        ColorAnimation {
                            duration: 280
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: main

                objectName: "nextButton"
                Accessible.name: Onboarding.buttonLabel(screen.index)
                Accessible.description: Onboarding.positionText(screen.index)
                onClicked: screen.next()
                leftPadding: 24
                rightPadding: 18
                contentItem: Row {
                    spacing: 6

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Onboarding.buttonLabel(screen.index)
                        color: Theme.textOn(Theme.slate)
                        font.pixelSize: Theme.textSize(15)
                        font.weight: Font.DemiBold
                    }

                    MIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: Onboarding.buttonIcon(screen.index)
                        size: 20
                        color: Theme.textOn(Theme.slate)
                    }
                }
                background: Rectangle {
                    implicitHeight: 48
                    radius: 14
                    color: main.down ? Qt.darker(Theme.slate, 1.15) : Theme.slate

                    FocusRing {
                        shown: main.visualFocus
                        corner: 14
                    }
                }
            }
        }
    }
}
