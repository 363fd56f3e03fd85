import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Vault

PageFrame {
    id: root

    required property VaultModel model

    objectName: "vault_page"
    icon_name: "cloud_sync"
    title: qsTrId("backup_title")
    onBack: root.model.go_back()

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        // The shadows and the scroll bar lie in the margin of the page.
        Layout.leftMargin: -14
        Layout.rightMargin: -14
        horizontal_padding: 14
        padding: 4

        LocationCard {
            Layout.fillWidth: true
            location: root.model.location
        }

        Card {
            objectName: "card_restore"
            Layout.fillWidth: true
            spacing: 8

            CardHeading {
                icon_name: "restore"
                text: qsTrId("restore_section")
            }
            Divider {}
            RestoreRow {
                objectName: "history_row"
                title: qsTrId("restore_daybook")
                dropdown_name: "dd_history"
                restore: root.model.history
            }
            RestoreRow {
                objectName: "clinics_row"
                Layout.topMargin: 13
                title: qsTrId("restore_clinics_db")
                dropdown_name: "dd_clinics"
                restore: root.model.clinics
            }
        }

        InfoCard {
            Layout.fillWidth: true
        }
    }
}
