pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

Dialog {
    id: root

    required property DatePickerModel model

    component Shift: IconButton {
        required property int months

        size: 34
        onClicked: root.model.shift_months(months)
    }

    title: root.model.chosen_text
    icon_name: "calendar_month"
    icon_color: Colors.blue700
    content_width: 7 * 44
    content_spacing: 2

    RowLayout {
        spacing: 0

        Shift {
            objectName: "previous_year_btn"
            months: -12
            icon_name: "keyboard_double_arrow_left"
            tip: qsTrId("previous_year")
        }
        Shift {
            objectName: "previous_month_btn"
            months: -1
            icon_name: "chevron_left"
            tip: qsTrId("previous_month")
        }
        Label {
            objectName: "month_text"
            Layout.fillWidth: true
            text: root.model.month_text
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Shift {
            objectName: "next_month_btn"
            months: 1
            icon_name: "chevron_right"
            tip: qsTrId("next_month")
        }
        Shift {
            objectName: "next_year_btn"
            months: 12
            icon_name: "keyboard_double_arrow_right"
            tip: qsTrId("next_year")
        }
    }

    Row {
        Repeater {
            model: root.model.weekdays

            Label {
                required property string modelData

                width: 44
                height: 30
                text: modelData
                size: 12
                color: Colors.blue_grey500
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Grid {
        // Six weeks, so that the dialog keeps its size from month to month.
        Layout.preferredHeight: 6 * 40
        columns: 7

        Repeater {
            model: root.model.days

            Item {
                id: cell

                required property int day
                required property bool chosen
                required property bool today

                width: 44
                height: 40

                Button {
                    objectName: "day_" + cell.day
                    anchors.centerIn: parent
                    visible: cell.day > 0
                    width: 36
                    caption: cell.day
                    text_size: 13
                    text_color: cell.chosen ? Colors.white : Colors.text
                    fill: cell.chosen ? Colors.blue700 : Colors.transparent
                    border_color: cell.today ? Colors.blue700 : Colors.transparent
                    elevation: 0
                    onClicked: root.model.choose_day(cell.day)
                }
            }
        }
    }

    actions: [
        TextButton {
            objectName: "cancel_btn"
            caption: qsTrId("cancel")
            onClicked: root.close()
        },
        TextButton {
            objectName: "accept_btn"
            caption: qsTrId("ok")
            onClicked: root.model.accept()
        }
    ]
}
