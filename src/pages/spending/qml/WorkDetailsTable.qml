pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui
import Labrevo.Spending

DataTable {
    id: root

    required property WorkDetailsModel details

    readonly property var status_looks: ({
        [JobStatus.InProgress]: { icon: "hourglass_empty", color: Colors.orange, tip: "В процесі (Не здано)" },
        [JobStatus.Paid]: { icon: "check_circle", color: Colors.green, tip: "Здано і Оплачено" },
        [JobStatus.Payable]: { icon: "new_releases", color: Colors.blue, tip: "Доступно до оплати" }
    })

    objectName: "details_table"
    fills: false
    surround: Colors.white
    model: root.details.rows
    columns: [
        TableColumn {
            id: status_column
            title: qsTrId("col_paid")
            width: 40
        },
        TableColumn {
            id: invoice_column
            title: qsTrId("col_invoice")
            width: 115
            title_alignment: Text.AlignLeft
        },
        TableColumn {
            id: work_column
            title: qsTrId("col_work")
            width: 280
            title_alignment: Text.AlignLeft
        },
        TableColumn {
            id: qty_column
            title: qsTrId("col_qty_short")
            width: 50
            alignment: Text.AlignHCenter
        },
        TableColumn {
            id: sum_column
            title: qsTrId("col_sum")
            width: 90
            alignment: Text.AlignHCenter
        },
        TableColumn {
            id: pay_column
            title: qsTrId("col_salary")
            title_color: Colors.purple700
            width: 100
            alignment: Text.AlignHCenter
        }
    ]

    delegate: TableRow {
        id: row

        required property int index
        required property int status
        required property string invoice_num
        required property string label
        required property bool is_priced
        required property string percent
        required property string qty
        required property string sum
        required property string pay

        readonly property bool payable: row.status === JobStatus.Payable
        readonly property color text_color: row.payable ? Colors.black : Colors.grey400

        table: root

        TableCell {
            column: status_column

            Icon {
                id: status_icon
                objectName: "status_icon"
                anchors.centerIn: parent
                size: 16
                name: root.status_looks[row.status].icon
                color: root.status_looks[row.status].color
                Accessible.name: root.status_looks[row.status].tip

                HoverHandler {
                    id: status_hover
                }
                Tip {
                    target: status_icon
                    text: status_icon.Accessible.name
                    shown: status_hover.hovered
                }
            }
        }
        TableCell {
            column: invoice_column

            Clickable {
                objectName: "invoice_link"
                anchors.fill: parent
                horizontalPadding: invoice_column.padding
                radius: 0
                once: true
                tip: qsTrId("pdf_internal_title")
                Accessible.name: row.invoice_num
                onClicked: root.details.request_sheet(row.index)

                contentItem: Label {
                    text: row.invoice_num
                    size: 12
                    bold: true
                    color: Colors.blue700
                    font.underline: true
                    elide: Text.ElideRight
                }
            }
        }
        TableCell {
            visible: row.is_priced
            column: work_column
            text: row.label
            color: row.text_color
        }
        TableCell {
            visible: !row.is_priced
            column: work_column
            implicitHeight: share.implicitHeight + 10

            PercentOfInvoice {
                id: share
                anchors.centerIn: parent
                width: work_column.span - 2 * work_column.padding
                label: row.label
                percent: row.percent
                color: row.text_color
                editable: row.payable
                onSubmitted: text => root.details.set_invoice_percent(row.index, text)
            }
        }
        TableCell {
            column: qty_column
            text: row.qty
            color: row.text_color
        }
        TableCell {
            column: sum_column
            text: row.sum
            color: row.text_color
        }
        TableCell {
            column: pay_column
            text: row.pay
            bold: true
            color: row.payable ? Colors.purple700 : Colors.grey400
        }
    }
}
