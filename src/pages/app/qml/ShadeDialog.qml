import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

Dialog {
    id: root

    required property ShadeDialogModel model

    title: qsTrId("btn_select_shade")
    title_size: 18
    icon_name: "palette"
    icon_color: Colors.blue700
    content_width: 250
    content_spacing: 12

    Dropdown {
        objectName: "dd_cervical"
        Layout.fillWidth: true
        choice: root.model.cervical
        label: qsTrId("shade_cervical")
    }
    Dropdown {
        objectName: "dd_body"
        Layout.fillWidth: true
        choice: root.model.body
        label: qsTrId("shade_body")
    }
    Dropdown {
        objectName: "dd_incisal"
        Layout.fillWidth: true
        choice: root.model.incisal
        label: qsTrId("shade_incisal")
    }
    Dropdown {
        objectName: "dd_trans"
        Layout.fillWidth: true
        choice: root.model.transparency
        label: qsTrId("shade_transparency")
    }

    actions: [
        TextButton {
            objectName: "cancel_btn"
            caption: qsTrId("cancel")
            onClicked: root.close()
        },
        Button {
            objectName: "accept_btn"
            caption: qsTrId("save_changes")
            fill: Colors.blue700
            text_color: Colors.white
            onClicked: root.model.save_shade_data()
        }
    ]
}
