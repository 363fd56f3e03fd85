import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Spending

FoldingPanel {
    id: root

    required property PayoutModel model

    objectName: "salary_display"
    panel: root.model
    icon_name: "calculate"
    title: qsTrId("calc_salary_title")
    accent: Colors.purple700
    folded_fill: Colors.purple50

    PeriodPicker {
        objectName: "payout_period"
        spacing: 2
        Layout.fillWidth: false
        period: root.model.period
    }
    Dropdown {
        objectName: "tech_dropdown"
        Layout.fillWidth: true
        implicitHeight: 48
        choice: root.model.technician
        label: qsTrId("select_technician")
        frame.label_size: 12
        frame.label_color: Colors.blue_grey500
        frame.border_color: Colors.blue_grey200
        frame.focus_color: Colors.purple400
        frame.padding: 12
    }
    Button {
        objectName: "details_btn"
        implicitHeight: 48
        radius: 8
        spacing: 5
        icon_name: "list_alt"
        caption: qsTrId("btn_details")
        text_size: 13
        bold: true
        fill: Colors.blue50
        text_color: Colors.blue900
        tip: qsTrId("click_for_details")
        onClicked: root.model.show_technician_work_details()
    }
    PanelField {
        id: salary_input
        objectName: "salary_input"
        implicitWidth: 180
        label: qsTrId("available_for_payout")
        hint: "0.00"
        horizontalAlignment: TextInput.AlignHCenter
        text_size: 15
        font.bold: true
        color: Colors.purple700
        frame.focus_color: Colors.purple400
        text: root.model.salary_text
        onTextEdited: root.model.salary_text = salary_input.text
    }
    Button {
        objectName: "add_salary_btn"
        implicitWidth: 64
        implicitHeight: 48
        radius: 8
        icon_name: "play_for_work"
        fill: Colors.purple700
        text_color: Colors.white
        tip: qsTrId("add_to_outlays_tooltip")
        busy: root.model.is_storing
        onClicked: root.model.add_salary_to_outlays()
    }
}
