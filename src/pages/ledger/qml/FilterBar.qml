import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Ledger

// The period, the stage filter and the way to the statistics.
RowLayout {
    id: root

    required property LedgerModel model

    spacing: 10

    PeriodPicker {
        period: root.model.filters.period
    }
    IconButton {
        objectName: "reset_filters_btn"
        icon_name: "recycling"
        icon_color: Colors.blue_grey400
        tip: qsTrId("reset_filters")
        onClicked: root.model.filters.reset_filters()
    }
    Dropdown {
        id: stage_filter
        objectName: "delivery_filter_btn"
        implicitWidth: 175
        implicitHeight: 35
        choice: root.model.filters.stages
        text_color: Colors.blue_grey700
        frame.radius: 10
        frame.color: Colors.white
        frame.border_color: Colors.blue_grey200
        Accessible.name: qsTrId("filter_tooltip")

        HoverHandler {
            id: stage_hover
        }
        Tip {
            target: stage_filter
            text: qsTrId("filter_tooltip")
            shown: stage_hover.hovered && !stage_filter.is_open
        }
    }
    OutlinedButton {
        objectName: "detailed_stats_btn"
        implicitHeight: 35
        radius: 8
        caption: qsTrId("btn_detailed_stats")
        icon_name: "pie_chart"
        text_color: Colors.blue800
        onClicked: root.model.open_detailed_stats()
    }
}
