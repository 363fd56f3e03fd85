import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Catalogue

ScrollColumn {
    id: root

    required property ProfileModel profile

    objectName: "profile_tab"
    padding: 15
    horizontal_padding: 30
    spacing: 15

    RowLayout {
        Layout.bottomMargin: 5
        spacing: 10

        Icon {
            name: "settings_suggest"
            size: 30
            color: Colors.blue800
        }
        ColumnLayout {
            spacing: 0

            Label {
                text: qsTrId("lab_profile_title")
                size: 20
                bold: true
                color: Colors.blue_grey900
            }
            Label {
                text: qsTrId("lab_profile_subtitle")
                size: 12
                color: Colors.blue_grey500
            }
        }
    }

    SettingsCard {
        title: qsTrId("general_info")

        InfoRow {
            objectName: "name_row"
            profile: root.profile
            field: ProfileModel.Name
            label: qsTrId("lab_name_label")
            icon_name: "business"
        }
        InfoRow {
            objectName: "address_row"
            profile: root.profile
            field: ProfileModel.Address
            label: qsTrId("address_label")
            icon_name: "location_on"
        }
        InfoRow {
            objectName: "phone_row"
            profile: root.profile
            field: ProfileModel.Phone
            label: qsTrId("phone_label")
            icon_name: "phone_enabled"
        }
    }

    SettingsCard {
        title: qsTrId("email_security")

        InfoRow {
            objectName: "email_row"
            profile: root.profile
            field: ProfileModel.Email
            label: qsTrId("email_label")
            icon_name: "alternate_email"
        }
        InfoRow {
            objectName: "password_row"
            profile: root.profile
            field: ProfileModel.Password
            label: qsTrId("app_pass_label")
            icon_name: "password"
        }
        RowLayout {
            spacing: 0

            InfoRow {
                objectName: "smtp_server_row"
                profile: root.profile
                field: ProfileModel.SmtpServer
                label: qsTrId("smtp_server_label")
                icon_name: "dashboard"
            }
            InfoRow {
                objectName: "smtp_port_row"
                profile: root.profile
                field: ProfileModel.SmtpPort
                label: qsTrId("port_label")
                icon_name: "numbers"
            }
            InfoRow {
                objectName: "smtp_use_ssl_row"
                profile: root.profile
                field: ProfileModel.SmtpUseSsl
                label: qsTrId("ssl_label")
                icon_name: "shield"
            }
        }
    }

    SettingsCard {
        title: qsTrId("billing_details")

        InfoRow {
            objectName: "payment_row"
            profile: root.profile
            field: ProfileModel.Payment
            label: qsTrId("payment_methods_label")
            icon_name: "payments"
        }
    }

    SettingsCard {
        title: qsTrId("technicians_list_label")

        InfoRow {
            objectName: "technicians_row"
            profile: root.profile
            field: ProfileModel.Technicians
            label: qsTrId("technicians_hint")
            icon_name: "people_alt"
        }
    }
}
