import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Vault

Dialog {
    id: root

    required property GdriveDialogModel model

    title: qsTrId("gdrive_not_found_title")
    icon_name: "cloud_off"
    icon_color: Colors.red500
    content_width: 450

    Label {
        Layout.fillWidth: true
        text: qsTrId("gdrive_not_found_msg")
        wrapMode: Text.Wrap
    }

    actions: [
        TextButton {
            objectName: "download_btn"
            caption: qsTrId("download")
            icon_name: "download"
            once: true
            onClicked: root.model.open_download_page()
        },
        Button {
            objectName: "check_again_btn"
            caption: qsTrId("check_again")
            fill: Colors.green600
            text_color: Colors.white
            onClicked: root.model.check_again()
        },
        TextButton {
            objectName: "cancel_btn"
            caption: qsTrId("cancel")
            onClicked: root.close()
        }
    ]
}
