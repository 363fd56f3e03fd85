pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// One of each control, for the tests of the kit.
PageFrame {
    id: root

    required property var model

    icon_name: "history"
    title: qsTrId("history_title")

    Card {
        Layout.fillWidth: true

        RowLayout {
            Dropdown {
                objectName: "plain"
                choice: root.model.plain
                label: qsTrId("select_doctor")
            }
            Dropdown {
                objectName: "filtering"
                choice: root.model.filtering
                label: qsTrId("select_work")
                filterable: true
            }
            TextField {
                objectName: "digits"
                label: qsTrId("expenses_label")
                icon_name: "monetization_on"
                digits_only: true
                text: "80.0"
            }
            TextArea {
                label: qsTrId("notes_hint")
                icon_name: "note_alt"
            }
            CheckBox {
                caption: qsTrId("all_time")
                ticked: true
            }
        }
        RowLayout {
            PeriodPicker {
                period: root.model.period
            }
            OutlinedButton {
                objectName: "captioned"
                caption: qsTrId("btn_save_open")
            }
            Button {
                caption: qsTrId("status_saving")
                busy: true
            }
        }
    }

    DataTable {
        id: sample_table
        objectName: "table"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: 1000
        footer: Button {
            objectName: "footer"
            caption: root.title
        }
        columns: [
            TableColumn { id: number_column; title: qsTrId("table_inv"); width: 600 },
            TableColumn { id: patient_column; title: qsTrId("table_patient"); width: 600 }
        ]

        delegate: TableRow {
            id: row

            required property int index

            table: sample_table

            TableCell { column: number_column; text: row.index }
            TableCell { column: patient_column; text: "<b>Ann</b>" }
        }
    }
}
