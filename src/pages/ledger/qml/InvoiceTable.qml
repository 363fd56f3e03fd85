pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui
import Labrevo.Ledger

// The invoices of the selection, with the button for the next page under them.
DataTable {
    id: root

    required property LedgerModel ledger

    objectName: "history_table"
    model: root.ledger.table.rows
    rows_per_frame: 2
    view.reuseItems: true
    view.cacheBuffer: 0

    columns: [
        TableColumn {
            title: qsTrId("table_paid")
            width: 35
        },
        TableColumn {
            title: qsTrId("table_inv")
            width: 115
        },
        TableColumn {
            title: qsTrId("table_date")
            width: 90
        },
        TableColumn {
            title: qsTrId("table_clinic")
            width: 137
            stretch: 1
        },
        TableColumn {
            title: qsTrId("table_doctor")
            width: 127
            stretch: 1
        },
        TableColumn {
            title: qsTrId("table_patient")
            width: 127
            stretch: 1
        },
        TableColumn {
            title: qsTrId("technician_label")
            width: 130
        },
        TableColumn {
            title: qsTrId("expenses_label")
            width: 60
            alignment: Text.AlignHCenter
        },
        TableColumn {
            title: qsTrId("table_discount")
            width: 70
            alignment: Text.AlignHCenter
        },
        TableColumn {
            title: qsTrId("table_total")
            width: 80
        },
        TableColumn {
            title: qsTrId("table_actions")
            width: 175
        }
    ]

    delegate: InvoiceRow {
        table: root
        actions: root.ledger.row_actions
    }

    footer: Item {
        visible: root.ledger.table.has_more
        width: root.width
        height: 60

        Button {
            objectName: "load_more_btn"
            anchors.centerIn: parent
            caption: qsTrId("load_more_btn") + " (50)"
            icon_name: "expand_more"
            once: true
            fill: Colors.blue50
            text_color: Colors.blue900
            onClicked: root.ledger.table.load_next_page()
        }
    }

    // Another selection is read from its top; a change to one invoice keeps the place.
    Connections {
        target: root.ledger.filters

        function onReload_wanted(): void {
            root.view.positionViewAtBeginning();
        }
        function onRefresh_wanted(): void {
            root.view.positionViewAtBeginning();
        }
    }
}
