import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// One slide: a hero picture, a two-line title, a body text and a demonstration card.
Flickable {
    id: slide

    property var slide: ({})
    property real bottomSpace: 112

    contentWidth: width
    contentHeight: column.implicitHeight + 64 + bottomSpace
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column

        width: Math.min(520, slide.width - 48)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(56, (slide.height - slide.bottomSpace - implicitHeight) / 2)
        spacing: 0

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 132
            implicitHeight: 132

            // Icon hero: the icon inside two circles of its own colour.
            Rectangle {
                visible: slide.slide.hero !== "logo"
                anchors.fill: parent
                radius: width / 2
                color: Theme.withAlpha(slide.slide.color ?? "grey", 22)

                Rectangle {
                    anchors.centerIn: parent
                    width: 92
                    height: 92
                    radius: 46
                    color: Theme.withAlpha(slide.slide.color ?? "grey", 44)
                }

                MIcon {
                    anchors.centerIn: parent
                    name: slide.slide.hero ?? ""
                    size: 46
                    color: slide.slide.color ?? "grey"
                }
            }

            // Logo hero: the logo on a white circle in a pale slate circle.
            Rectangle {
                visible: slide.slide.hero === "logo"
                anchors.fill: parent
                radius: width / 2
                color: Theme.withAlpha(Theme.slate, 18)

                Rectangle {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 2
                    width: 96
                    height: 96
                    radius: 48
                    color: Theme.withAlpha(Theme.shadow, 14)
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 96
                    height: 96
                    radius: 48
                    color: Theme.surface

                    AppLogo {
                        anchors.centerIn: parent
                        size: 60
                        linksHome: false
                    }
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 28
            text: slide.slide.title ?? ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.textSize(30)
            font.weight: Font.Bold
            lineHeight: 1.1
            color: Theme.textDark
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: slide.slide.body ?? ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.textSize(15)
            lineHeight: 1.3
            color: Theme.textMuted
        }

        OnboardingDemo {
            Layout.fillWidth: true
            Layout.topMargin: 28
            kind: slide.slide.demo ?? ""
        }
    }
}
