pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui
import Labrevo.Spending

DataTable {
    id: root

    required property OutlaysModel outlays

    objectName: "outlays_table"
    fills: false
    model: root.outlays.rows
    columns: [
        TableColumn {
            id: date_column
            title: qsTrId("table_date")
            width: 100
            alignment: Text.AlignHCenter
        },
        TableColumn {
            id: purpose_column
            title: qsTrId("outlay_purpose")
            width: 550
            title_alignment: Text.AlignLeft
        },
        TableColumn {
            id: amount_column
            title: qsTrId("outlay_amount")
            width: 150
            alignment: Text.AlignHCenter
        },
        TableColumn {
            id: actions_column
            title: qsTrId("table_actions")
            width: 60
        }
    ]

    delegate: TableRow {
        id: row

        required property int index
        required property string date_text
        required property string purpose
        required property string amount_text

        table: root

        TableCell {
            column: date_column
            text: row.date_text
        }
        TableCell {
            column: purpose_column
            text: row.purpose
        }
        TableCell {
            column: amount_column
            text: row.amount_text
            bold: true
            color: Colors.purple700
        }
        TableCell {
            column: actions_column

            IconButton {
                objectName: "delete_btn"
                anchors.centerIn: parent
                size: 32
                icon_name: "delete_outline"
                icon_size: 20
                icon_color: Colors.red
                tip: qsTrId("btn_delete")
                onClicked: root.outlays.delete_outlay_ui(row.index)
            }
        }
    }
}
