pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// The items, what they come to, and what can be done with the invoice.
Card {
    id: root

    required property InvoiceModel model

    readonly property FormModel form: root.model.form

    color: Colors.grey100
    elevation: 3
    padding: 15

    RowLayout {
        Layout.fillHeight: false
        spacing: 10

        Icon {
            name: "receipt_long"
            color: Colors.blue700
        }
        Label {
            objectName: "lbl_invoice_summary"
            Layout.fillWidth: true
            text: qsTrId("invoice_summary")
            bold: true
        }
        // Saving will rewrite a stored invoice, which must never come as a surprise.
        Icon {
            visible: editing_badge.visible
            name: "edit"
            size: 16
            color: Colors.orange700
        }
        Badge {
            id: editing_badge
            objectName: "editing_badge"
            Layout.leftMargin: -5
            visible: editing_badge.text !== ""
            text: root.form.editing_text
            size: 11
            fill: Colors.orange700
            horizontal_padding: 5
        }
    }

    Divider {}

    ScrollColumn {
        objectName: "items_column"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        Layout.leftMargin: -horizontal_padding
        Layout.rightMargin: -horizontal_padding
        horizontal_padding: 12
        spacing: 5

        Repeater {
            model: root.form.items.rows

            ItemRow {
                required property int index

                Layout.fillWidth: true
                onClicked: root.form.editor.edit_item(index)
                onRemoveRequested: root.form.items.remove_item(index)
            }
        }
    }

    Divider {}

    TotalsBlock {
        Layout.fillHeight: false
        items: root.form.items
    }

    Divider {
        implicitHeight: 10
    }

    ActionBar {
        Layout.fillHeight: false
        model: root.model
    }
}
