pragma ComponentBehavior: Bound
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
        // As wide as a stage's name needs, where that is more than the usual width.
        implicitWidth: Math.max(140, stage_names.implicitWidth + frame.text_inset + frame.end_inset)
        implicitHeight: 35
        choice: root.model.filters.stages
        text_color: Colors.blue_grey700
        frame.radius: 10
        frame.color: Colors.white
        frame.border_color: Colors.blue_grey200
        Accessible.name: qsTrId("filter_tooltip")

        Column {
            id: stage_names
            opacity: 0

            Repeater {
                model: root.model.filters.stages.listed

                Label {
                    id: stage_name

                    required property string option_text

                    text: stage_name.option_text
                    size: stage_filter.text_size
                }
            }
        }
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
