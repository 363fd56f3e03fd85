import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Vault

Dialog {
    id: root

    required property RestoreDialogModel model

    title: qsTrId("restore_warning_title")
    icon_name: "warning"
    icon_color: Colors.red
    dismissible: !root.model.busy

    Label {
        Layout.fillWidth: true
        text: qsTrId("restore_warning_msg")
        wrapMode: Text.Wrap
    }

    actions: [
        TextButton {
            objectName: "cancel_btn"
            caption: qsTrId("cancel")
            enabled: !root.model.busy
            onClicked: root.close()
        },
        Button {
            objectName: "accept_btn"
            caption: qsTrId("restore_btn")
            fill: Colors.red600
            text_color: Colors.white
            busy: root.model.busy
            onClicked: root.model.confirm()
        }
    ]
}
