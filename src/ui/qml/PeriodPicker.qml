import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// The first and the last day of a period, between arrows that move it by a month.
RowLayout {
    id: root

    required property PeriodModel period
    property bool arrows: true

    spacing: 10

    IconButton {
        objectName: "prev_month_btn"
        visible: root.arrows
        icon_name: "chevron_left"
        icon_color: Colors.blue_grey700
        tip: qsTrId("previous_month")
        onClicked: root.period.shift_month(-1)
    }
    DateButton {
        objectName: "start_date_btn"
        caption: root.period.start_text
        onClicked: root.period.pick_start()
    }
    Label {
        text: "-"
        bold: true
    }
    DateButton {
        objectName: "end_date_btn"
        caption: root.period.end_text
        onClicked: root.period.pick_end()
    }
    IconButton {
        objectName: "next_month_btn"
        visible: root.arrows
        icon_name: "chevron_right"
        icon_color: Colors.blue_grey700
        tip: qsTrId("next_month")
        onClicked: root.period.shift_month(1)
    }
}
