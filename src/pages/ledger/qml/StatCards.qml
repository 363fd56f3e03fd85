pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui
import Labrevo.Ledger

// The sums of the period, on as many lines as the width needs. Five cards choose the payment filter; the sixth
// leads to the outlays.
Flow {
    id: root

    required property LedgerModel model

    component FilterCard: StatCard {
        required property int payment

        marked: root.model.filters.payment === payment
        onClicked: root.model.filters.set_payment_filter(payment)
    }

    spacing: 12

    FilterCard {
        objectName: "paid_card"
        payment: FiltersModel.Paid
        label: qsTrId("paid_stat")
        amount: root.model.cards.paid
        amount_color: Colors.green700
        marked_fill: Colors.green50
        marked_border: Colors.green400
    }
    FilterCard {
        objectName: "debt_card"
        payment: FiltersModel.Unpaid
        label: qsTrId("debt_stat")
        amount: root.model.cards.debt
        amount_color: Colors.red700
        marked_fill: Colors.red50
        marked_border: Colors.red400
    }
    FilterCard {
        objectName: "discount_card"
        payment: FiltersModel.Discount
        label: qsTrId("discount_stat")
        amount: root.model.cards.discount
        amount_color: Colors.orange800
        marked_fill: Colors.orange50
        marked_border: Colors.orange400
    }
    FilterCard {
        objectName: "surcharge_card"
        payment: FiltersModel.Surcharge
        label: qsTrId("surcharge_stat")
        amount: root.model.cards.surcharge
        amount_color: Colors.teal700
        marked_fill: Colors.teal50
        marked_border: Colors.teal400
    }
    FilterCard {
        objectName: "total_card"
        payment: FiltersModel.All
        label: qsTrId("total_stat")
        amount: root.model.cards.total
        amount_color: Colors.blue_grey800
        marked_fill: Colors.blue_grey50
        marked_border: Colors.blue_grey400
    }
    StatCard {
        objectName: "outlays_card"
        label: qsTrId("outlays_card")
        amount: root.model.cards.outlays
        amount_color: Colors.purple700
        onClicked: root.model.open_outlays()

        // Keeps a click from the card also while the box is disabled.
        MouseArea {
            anchors.right: parent.right
            anchors.margins: 3
            y: 6
            width: outlays_box.width
            height: outlays_box.height

            CheckBox {
                id: outlays_box
                objectName: "include_outlays_cb"
                scale: 0.8
                enabled: root.model.cards.can_include_outlays
                ticked: root.model.cards.includes_outlays
                tip: qsTrId("include_outlays_cb")
                onClicked: root.model.on_outlays_cb_change()
            }
        }
    }
}
