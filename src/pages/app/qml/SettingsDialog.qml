import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

Dialog {
    id: root

    required property SettingsDialogModel model

    title: qsTrId("settings_title")
    icon_name: "settings"
    content_width: 250
    content_spacing: 15

    Dropdown {
        objectName: "currency_dropdown"
        Layout.fillWidth: true
        choice: root.model.currency
        label: qsTrId("select_currency_symbol")
    }
    Dropdown {
        objectName: "language_dropdown"
        Layout.fillWidth: true
        choice: root.model.language
        label: qsTrId("select_language")
    }
    Dropdown {
        objectName: "tooth_system_dropdown"
        Layout.fillWidth: true
        choice: root.model.tooth_system
        label: qsTrId("tooth_system")
    }

    actions: [
        TextButton {
            objectName: "cancel_btn"
            caption: qsTrId("cancel")
            onClicked: root.close()
        },
        Button {
            objectName: "accept_btn"
            icon_name: "save"
            caption: qsTrId("save_changes")
            onClicked: root.model.save_settings()
        }
    ]
}
