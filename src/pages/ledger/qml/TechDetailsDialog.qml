pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Ledger

Dialog {
    id: root

    required property TechDetailsModel model

    title: qsTrId("dlg_distribute_title")
    title_size: 16
    icon_name: "people_alt"
    icon_color: Colors.blue700
    content_width: shares_table.natural_width

    DataTable {
        id: shares_table
        objectName: "shares_table"
        Layout.fillWidth: true
        surround: Colors.white
        model: root.model.shares

        columns: [
            TableColumn {
                id: technician_column
                title: qsTrId("technician_label")
                title_alignment: Text.AlignLeft
                width: 160
            },
            TableColumn {
                id: process_column
                title: qsTrId("col_tech_process")
                title_alignment: Text.AlignLeft
                width: 200
            },
            TableColumn {
                id: quantity_column
                title: qsTrId("col_qty_short")
                alignment: Text.AlignHCenter
                width: 60
            }
        ]

        delegate: TableRow {
            id: share

            required property string technician
            required property string process
            required property string quantity

            table: shares_table

            TableCell {
                column: technician_column
                text: share.technician
                bold: true
            }
            TableCell {
                column: process_column
                text: share.process
            }
            TableCell {
                column: quantity_column
                text: share.quantity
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
