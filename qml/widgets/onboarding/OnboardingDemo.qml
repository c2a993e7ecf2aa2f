import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aurelo

// The small demonstration card of a tour slide; its texts are fixed examples.
Item {
    id: demo

    property string kind

    component Card: Item {
        default property alias content: inner.data
        property real padding: 16

        implicitHeight: inner.childrenRect.height + 2 * padding

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 18
            color: Theme.withAlpha(Theme.shadow, 12)
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.surface
        }

        Item {
            id: inner

            x: parent.padding
            y: parent.padding
            width: parent.width - 2 * parent.padding
        }
    }

    component Caption: Label {
        font.pixelSize: Theme.textSize(11)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: Theme.grey
    }

    component Bar: Rectangle {
        property real fraction: 0
        property color tint: Theme.slate

        implicitHeight: 8
        radius: 4
        color: Theme.withAlpha(tint, 30)

        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.fraction))
            height: parent.height
            radius: 4
            color: parent.tint
        }
    }

    component MiniStatCard: Card {
        property string caption
        property string value
        property string note
        property color noteColor: Theme.grey

        padding: 12

        Column {
            width: parent.width
            spacing: 4

            Caption {
                text: parent.parent.parent.caption
            }

            Label {
                text: parent.parent.parent.value
                font.pixelSize: Theme.textSize(20)
                font.weight: Font.Bold
                color: Theme.textDark
            }

            Label {
                text: parent.parent.parent.note
                font.pixelSize: Theme.textSize(12)
                color: parent.parent.parent.noteColor
            }
        }
    }

    component NwRow: RowLayout {
        property string kind
        property string name
        property string amount
        readonly property bool liability: kind === "Liability"
        readonly property color tint: liability ? Theme.red : Theme.green

        spacing: 10

        AureloBadge {
            label: parent.kind
            tint: parent.tint
        }

        Label {
            Layout.fillWidth: true
            text: parent.name
            font.pixelSize: Theme.textSize(14)
            color: parent.liability ? Theme.textDark : Theme.green
            elide: Text.ElideRight
        }

        Label {
            text: parent.amount
            font.pixelSize: Theme.textSize(14)
            font.weight: Font.DemiBold
            color: parent.liability ? Theme.red : Theme.textDark
        }
    }

    component RowDivider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.border
    }

    component FlowCard: Card {
        property string icon
        property string caption
        property string value
        property color tint

        Column {
            width: parent.width
            spacing: 6

            Row {
                spacing: 4

                MIcon {
                    name: parent.parent.parent.parent.icon
                    size: 16
                    color: parent.parent.parent.parent.tint
                }

                Caption {
                    text: parent.parent.parent.parent.caption
                    color: parent.parent.parent.parent.tint
                }
            }

            Label {
                text: parent.parent.parent.value
                font.pixelSize: Theme.textSize(22)
                font.weight: Font.Bold
                color: Theme.textDark
            }
        }
    }

    implicitHeight: loader.implicitHeight

    Loader {
        id: loader

        width: parent.width
        sourceComponent: ({
                "welcome": welcome,
                "networth": networth,
                "cashflow": cashflow,
                "goals": goals,
                "emergency": emergency
            })[demo.kind] ?? null
    }

    Component {
        id: welcome

        RowLayout {
            spacing: 10

            MiniStatCard {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                caption: "NET WORTH"
                value: "18.5 L"
                note: "↑ 4.2%"
                noteColor: Theme.green
            }

            MiniStatCard {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                caption: "INCOME"
                value: "85,000"
                note: "This month"
            }

            MiniStatCard {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                caption: "SAVED"
                value: "51%"
                note: "Rate"
            }
        }
    }

    Component {
        id: networth

        Card {
            ColumnLayout {
                width: parent.width
                spacing: 10

                NwRow {
                    Layout.fillWidth: true
                    kind: "Asset"
                    name: "Mutual Fund"
                    amount: "1,20,000"
                }

                RowDivider {
                }

                NwRow {
                    Layout.fillWidth: true
                    kind: "Asset"
                    name: "Bank Account"
                    amount: "45,500"
                }

                RowDivider {
                }

                NwRow {
                    Layout.fillWidth: true
                    kind: "Liability"
                    name: "Car Loan"
                    amount: "2,50,000"
                }

                RowDivider {
                }

                RowLayout {
                    Layout.fillWidth: true

                    Caption {
                        Layout.fillWidth: true
                        text: "NET WORTH"
                    }

                    Label {
                        text: "−84,500"
                        font.pixelSize: Theme.textSize(16)
                        font.weight: Font.Bold
                        color: Theme.textDark
                    }
                }
            }
        }
    }

    Component {
        id: cashflow

        ColumnLayout {
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                FlowCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    icon: "arrow_downward"
                    caption: "INCOME"
                    value: "85,000"
                    tint: Theme.green
                }

                FlowCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    icon: "arrow_upward"
                    caption: "EXPENSES"
                    value: "41,200"
                    tint: Theme.red
                }
            }

            Card {
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true

                        Label {
                            Layout.fillWidth: true
                            text: "Savings rate"
                            font.pixelSize: Theme.textSize(14)
                            color: Theme.textBody
                        }

                        Label {
                            text: "51.5%"
                            font.pixelSize: Theme.textSize(14)
                            font.weight: Font.Bold
                            color: Theme.textDark
                        }
                    }

                    Bar {
                        Layout.fillWidth: true
                        fraction: 0.515
                        tint: Theme.slate
                    }
                }
            }
        }
    }

    Component {
        id: goals

        Card {
            ColumnLayout {
                width: parent.width
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Rectangle {
                        width: 10
                        height: 10
                        radius: 5
                        color: Theme.orange
                    }

                    Label {
                        Layout.fillWidth: true
                        text: "Emergency Corpus"
                        font.pixelSize: Theme.textSize(15)
                        font.weight: Font.DemiBold
                        color: Theme.textDark
                    }

                    AutoBadge {
                    }
                }

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        text: "65%"
                        font.pixelSize: Theme.textSize(20)
                        font.weight: Font.Bold
                        color: Theme.orange
                    }

                    Label {
                        text: "3,25,000 / 5,00,000"
                        font.pixelSize: Theme.textSize(13)
                        color: Theme.textMuted
                    }
                }

                Bar {
                    Layout.fillWidth: true
                    fraction: 0.65
                    tint: Theme.orange
                }

                Label {
                    text: "2 net worth items linked"
                    font.pixelSize: Theme.textSize(12)
                    color: Theme.grey
                }
            }
        }
    }

    Component {
        id: emergency

        Card {
            ColumnLayout {
                width: parent.width
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true

                    Column {
                        Layout.fillWidth: true
                        spacing: 2

                        Caption {
                            text: "MONTHS COVERED"
                        }

                        Row {
                            spacing: 6

                            Label {
                                text: Onboarding.fundDemo.monthsText
                                font.pixelSize: Theme.textSize(26)
                                font.weight: Font.Bold
                                color: Theme.purple
                            }

                            Label {
                                anchors.baseline: parent.children[0].baseline
                                text: Onboarding.fundDemo.targetText
                                font.pixelSize: Theme.textSize(14)
                                color: Theme.textMuted
                            }
                        }
                    }

                    AureloBadge {
                        label: "Top-up needed"
                        tint: Theme.orange
                    }
                }

                Bar {
                    Layout.fillWidth: true
                    fraction: Onboarding.fundDemo.fraction
                    tint: Theme.purple
                }

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        text: Onboarding.fundDemo.savedText
                        font.pixelSize: Theme.textSize(12)
                        color: Theme.textMuted
                    }

                    Label {
                        text: Onboarding.fundDemo.expensesText
                        font.pixelSize: Theme.textSize(12)
                        color: Theme.textMuted
                    }
                }
            }
        }
    }
}
