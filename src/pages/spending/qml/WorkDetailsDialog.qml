import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Spending

Dialog {
    id: root

    required property WorkDetailsModel model

    title: root.model.title
    title_size: 16
    icon_name: "list_alt"
    icon_color: Colors.blue
    content_width: 850

    WorkDetailsTable {
        Layout.fillWidth: true
        Layout.preferredHeight: 424
        details: root.model
    }

    Divider {
        implicitHeight: 11
    }

    RowLayout {
        PanelField {
            id: percent_input
            objectName: "dlg_percent_input"
            implicitWidth: 230
            implicitHeight: 45
            label: qsTrId("percent_for_full_invoice")
            text_size: 14
            frame.padding: 10
            digits_only: true
            frame.focus_color: Colors.purple400
            text: root.model.percent_text
            onTextEdited: root.model.percent_text = percent_input.text
        }
        Item {
            Layout.fillWidth: true
        }
        PanelField {
            id: total_field
            objectName: "dlg_salary_total_field"
            implicitWidth: 220
            implicitHeight: 45
            label: qsTrId("total_salary_label")
            horizontalAlignment: TextInput.AlignRight
            text_size: 15
            font.bold: true
            color: Colors.purple400
            frame.padding: 10
            frame.border_color: Colors.purple400
            frame.focus_color: Colors.purple700
            validator: RegularExpressionValidator {
                regularExpression: /[0-9]*[.,]?[0-9]{0,2}/
            }
            text: root.model.total_text
            onTextEdited: root.model.total_text = total_field.text
        }
    }

    actions: TextButton {
        objectName: "close_btn"
        caption: qsTrId("close")
        onClicked: root.close()
    }
}
