import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Spending

FoldingPanel {
    id: root

    required property NewOutlayModel model

    objectName: "outlay_display"
    panel: root.model
    icon_name: "add_card"
    title: qsTrId("add_outlay_btn")
    title_color: Colors.blue900
    accent: Colors.blue700
    folded_fill: Colors.blue50

    DateButton {
        objectName: "date_btn"
        implicitHeight: 48
        horizontalPadding: 15
        radius: 8
        caption: root.model.date_text
        onClicked: root.model.pick_date()
    }
    PanelField {
        id: purpose_input
        objectName: "purpose_input"
        Layout.fillWidth: true
        label: qsTrId("outlay_purpose")
        text: root.model.purpose
        onTextEdited: root.model.purpose = purpose_input.text
    }
    PanelField {
        id: amount_input
        objectName: "amount_input"
        implicitWidth: 140
        label: qsTrId("outlay_amount")
        digits_only: true
        text: root.model.amount_text
        onTextEdited: root.model.amount_text = amount_input.text
    }
    Button {
        objectName: "add_btn"
        implicitWidth: 64
        implicitHeight: 48
        radius: 8
        icon_name: "add"
        fill: Colors.blue900
        text_color: Colors.white
        tip: qsTrId("add_outlay_btn")
        busy: root.model.is_storing
        onClicked: root.model.add_record()
    }
}
