import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Ledger

// Open the period report, or mail it to the period's only doctor.
RowLayout {
    id: root

    required property LedgerModel model

    spacing: 10

    OutlinedButton {
        objectName: "generate_report_btn"
        radius: 10
        horizontalPadding: 15
        once: true
        enabled: !root.model.sending_report
        caption: qsTrId("generate_pdf")
        icon_name: "picture_as_pdf"
        onClicked: root.model.generate_report_click()
    }
    Button {
        objectName: "send_report_btn"
        visible: root.model.can_send_report
        once: true
        busy: root.model.sending_report
        caption: qsTrId("send_report")
        icon_name: "send"
        icon_color: root.model.sending_report ? Colors.green : Colors.primary
        fill: Colors.green50
        onClicked: root.model.process_send_report()
    }
}
