import QtQuick
import Labrevo.Ui
import Labrevo.Ledger

// One invoice, coloured by its stage.
TableRow {
    id: root

    required property RowActionsModel actions
    required property int index
    required property int stage
    required property bool paid
    required property string invoice_num
    required property string date
    required property string clinic
    required property string doctor
    required property string patient
    required property string technician
    required property string technician_tip
    required property bool has_technician
    required property string expenses
    required property bool has_expenses
    required property string adjustment
    required property bool has_discount
    required property bool has_surcharge
    required property string total
    required property bool sent
    required property bool sending
    required property string mail_tip
    required property bool has_notes

    readonly property var fills: ({
        [Stage.Pending]: [Colors.white, Colors.blue50],
        [Stage.Received]: [Colors.green50, Colors.green100],
        [Stage.Tryin]: [Colors.amber50, Colors.amber100],
        [Stage.Delivery]: [Colors.red50, Colors.red100],
        [Stage.Delivered]: [Colors.blue_grey100, Colors.blue_grey200]
    })

    fill: root.fills[root.stage][0]
    hover_fill: root.fills[root.stage][1]

    // A row that is gone, or waits to be used again, stands for no invoice: it takes no click and no key.
    enabled: root.index >= 0
    ListView.onPooled: {
        root.visible = false;
        if (root.table.focused && !root.table.focused.visible)
            root.table.focused.focus = false;
    }
    ListView.onReused: root.visible = true

    TableCell {
        column: root.table.columns[0]

        CheckBox {
            objectName: "paid_cb"
            anchors.centerIn: parent
            ticked: root.paid
            box_color: Colors.green600
            Accessible.name: qsTrId("paid_stat")
            onClicked: root.actions.toggle_paid_status_ui(root.index)
        }
    }
    TableCell {
        objectName: "invoice_num"
        column: root.table.columns[1]
        text: root.invoice_num
        bold: root.stage === Stage.Delivered

        MouseArea {
            id: number_area
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.actions.show_delivery_context(root.index)
        }
        Tip {
            target: number_area
            text: qsTrId("tooltip_change_delivery")
            shown: number_area.containsMouse
        }
    }
    TableCell {
        column: root.table.columns[2]
        text: root.date
    }
    TableCell {
        column: root.table.columns[3]
        text: root.clinic
    }
    TableCell {
        column: root.table.columns[4]
        text: root.doctor
    }
    TableCell {
        column: root.table.columns[5]
        text: root.patient
    }
    TableCell {
        column: root.table.columns[6]
        text: root.technician
        bold: root.has_technician
        color: root.has_technician ? Colors.blue700 : Colors.black

        Clickable {
            objectName: "technician_btn"
            anchors.fill: parent
            anchors.margins: 3
            visible: root.has_technician
            ink: Colors.blue700
            tip: root.technician_tip
            onClicked: root.actions.show_tech_details(root.index)
        }
    }
    TableCell {
        column: root.table.columns[7]
        text: root.expenses
        color: root.has_expenses ? Colors.red400 : Colors.blue_grey400
    }
    TableCell {
        column: root.table.columns[8]
        text: root.adjustment
        color: root.has_discount ? Colors.red600 : root.has_surcharge ? Colors.green600 : Colors.blue_grey400
    }
    TableCell {
        column: root.table.columns[9]

        Rectangle {
            anchors.centerIn: parent
            width: total_label.width + 8
            height: total_label.height + 8
            radius: 6
            color: root.paid ? Colors.green50 : Colors.red50
            border.color: root.paid ? Colors.green200 : Colors.red200

            Label {
                id: total_label
                anchors.centerIn: parent
                // A total of hundreds of digits, from a damaged or foreign file, would be drawn across the row.
                width: Math.min(implicitWidth, root.table.columns[9].span - 16)
                elide: Text.ElideRight
                text: root.total
                size: 12
                bold: true
                color: root.paid ? Colors.green800 : Colors.red800
            }
        }
    }
    TableCell {
        column: root.table.columns[10]

        RowButtons {
            anchors.centerIn: parent
            actions: root.actions
            row: root.index
            sent: root.sent
            sending: root.sending
            mail_tip: root.mail_tip
            has_notes: root.has_notes
        }
    }
}
