pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Ledger

Dialog {
    id: root

    required property StatisticsModel model

    title: qsTrId("btn_detailed_stats")
    icon_name: "pie_chart"
    icon_color: Colors.blue700
    content_width: 660
    content_spacing: 20

    RowLayout {
        PeriodPicker {
            spacing: 5
            period: root.model.period
            arrows: false
        }
        Item {
            Layout.fillWidth: true
        }
        AllTimeBox {
            objectName: "dlg_all_time_cb"
            ticked: root.model.all_time
            onClicked: root.model.toggle_all_time()
        }
    }

    DataTable {
        id: stats_table
        objectName: "stats_table"
        Layout.fillWidth: true
        Layout.preferredHeight: 440
        surround: Colors.white
        model: root.model.rows

        columns: [
            TableColumn {
                id: work_column
                title: qsTrId("col_service_type")
                title_alignment: Text.AlignLeft
                width: 370
            },
            TableColumn {
                id: quantity_column
                title: qsTrId("col_qty")
                alignment: Text.AlignHCenter
                width: 60
            },
            TableColumn {
                id: amount_column
                title: qsTrId("col_total_price")
                alignment: Text.AlignHCenter
                width: 150
            }
        ]

        delegate: TableRow {
            id: statistic

            required property string work_type
            required property string quantity
            required property string amount

            table: stats_table

            TableCell {
                column: work_column
                text: statistic.work_type
            }
            TableCell {
                column: quantity_column
                text: statistic.quantity
                size: 13
                bold: true
            }
            TableCell {
                column: amount_column
                text: statistic.amount
                size: 13
                bold: true
                color: Colors.blue800
            }
        }
    }

    actions: TextButton {
        objectName: "close_btn"
        caption: qsTrId("close")
        onClicked: root.close()
    }
}
