import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Spending

PageFrame {
    id: root

    required property SpendingModel model

    objectName: "spending_page"
    padding: 10
    icon_name: "account_balance_wallet"
    title: qsTrId("outlays_title")
    onBack: root.model.go_back()

    NewOutlayPanel {
        model: root.model.new_outlay
    }
    PayoutPanel {
        model: root.model.payout
    }

    RowLayout {
        objectName: "table_filter_row"
        Layout.fillHeight: false
        Layout.topMargin: 5
        spacing: 15

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: root.width / 4
            text: qsTrId("outlays_table_title")
            size: 12
            bold: true
            color: Colors.blue_grey400
            font.capitalization: Font.AllUppercase
        }
        PeriodPicker {
            objectName: "table_period"
            spacing: 2
            Layout.fillWidth: false
            period: root.model.outlays.period
        }
        AllTimeBox {
            objectName: "table_all_time_cb"
            ticked: root.model.outlays.all_time
            onClicked: root.model.outlays.toggle_all_time()
        }
    }

    OutlaysTable {
        Layout.fillWidth: true
        Layout.fillHeight: true
        outlays: root.model.outlays
    }
}
