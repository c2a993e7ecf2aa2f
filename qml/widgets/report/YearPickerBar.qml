import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// Steps the report's year through the years offered, as the month picker steps months.
Rectangle {
    id: bar

    required property YearReviewPage report

    implicitWidth: row.implicitWidth + 8
    implicitHeight: 36
    radius: 10
    color: Theme.track

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 0

        MonthNavButton {
            objectName: "reportYearOlderButton"
            iconName: "chevron_left"
            enabled: bar.report.canGoOlder
            tint: enabled ? Theme.slate : Theme.lightGrey
            label: "Previous year"
            onTapped: bar.report.goOlder()
        }

        Label {
            objectName: "reportYearLabel"
            Layout.preferredWidth: 64
            horizontalAlignment: Text.AlignHCenter
            text: bar.report.yearLabel
            color: Theme.textDark
            font.pixelSize: Theme.textSize(14)
            font.weight: Font.Bold
            Accessible.role: Accessible.StaticText
            Accessible.name: bar.report.title
        }

        MonthNavButton {
            objectName: "reportYearNewerButton"
            iconName: "chevron_right"
            enabled: bar.report.canGoNewer
            tint: enabled ? Theme.slate : Theme.lightGrey
            label: "Next year"
            onTapped: bar.report.goNewer()
        }
    }
}
