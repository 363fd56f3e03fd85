import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

GridLayout {
    id: root

    required property ItemsModel items

    component Amount: Label {
        Layout.fillWidth: true
        bold: true
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
    }

    columns: 2
    rowSpacing: 4

    Label {
        objectName: "lbl_subtotal"
        text: qsTrId("subtotal")
        size: 13
        color: Colors.blue800
    }
    Amount {
        objectName: "subtotal_text"
        text: root.items.subtotal_text
        color: Colors.blue800
    }

    Label {
        objectName: "lbl_discount"
        text: qsTrId("discount")
        size: 13
        color: Colors.orange800
    }
    Amount {
        objectName: "discount_amount_text"
        text: root.items.discount_amount_text
        color: root.items.is_surcharged ? Colors.red700 : Colors.orange800
    }

    Label {
        objectName: "lbl_grand_total"
        Layout.topMargin: 5
        text: qsTrId("grand_total")
        size: 13
        bold: true
        color: Colors.blue900
    }
    Amount {
        objectName: "total_text"
        Layout.topMargin: 5
        text: root.items.total_text
        size: 16
        color: Colors.blue900
    }
}
