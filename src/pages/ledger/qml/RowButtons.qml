import QtQuick
import Labrevo.Ui
import Labrevo.Ledger

// The six buttons at the end of an invoice's row.
Row {
    id: root

    required property RowActionsModel actions
    required property int row
    required property bool sent
    required property bool sending
    required property string mail_tip
    required property bool has_notes

    component RowButton: IconButton {
        size: 29
        icon_size: 21
        once: true
    }

    RowButton {
        objectName: "mail_btn"
        enabled: !root.sending
        opacity: 1
        icon_name: root.sending ? "hourglass_empty" : root.sent ? "mark_email_read" : "mail_outline"
        icon_color: root.sending ? Colors.blue500 : root.sent ? Colors.green600 : Colors.blue_grey300
        tip: root.mail_tip
        onClicked: root.actions.send_email_from_history(root.row)
    }
    RowButton {
        objectName: "notes_btn"
        icon_name: "sticky_note_2"
        icon_color: root.has_notes ? Colors.amber700 : Colors.blue_grey200
        tip: qsTrId("notes_hint")
        onClicked: root.actions.show_notes_ui(root.row)
    }
    RowButton {
        objectName: "edit_btn"
        icon_name: "edit"
        icon_color: Colors.blue600
        tip: qsTrId("edit_invoice")
        onClicked: root.actions.edit_invoice_action(root.row)
    }
    RowButton {
        objectName: "view_btn"
        icon_name: "remove_red_eye"
        icon_color: Colors.blue400
        tip: qsTrId("tooltip_view")
        onClicked: root.actions.on_row_view_click(root.row)
    }
    RowButton {
        objectName: "internal_btn"
        icon_name: "assignment"
        icon_color: Colors.brown500
        tip: qsTrId("pdf_internal_title")
        onClicked: root.actions.on_internal_invoice_click(root.row)
    }
    RowButton {
        objectName: "delete_btn"
        icon_name: "delete_outline"
        icon_color: Colors.red400
        tip: qsTrId("tooltip_delete")
        onClicked: root.actions.delete_invoice_ui(root.row)
    }
}
