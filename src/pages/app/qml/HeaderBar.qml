import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// The program's name, today's date, the ways to the other pages, and the clinic's address.
ColumnLayout {
    id: root

    required property InvoiceModel model

    component Link: TextButton {
        icon_size: 20
        spacing: 5
    }

    spacing: 10

    RowLayout {
        Label {
            Layout.fillWidth: true
            text: "Labrevo"
            size: 26
            bold: true
            color: Colors.blue800
        }
        Label {
            objectName: "date_display"
            text: root.model.form.clinic.date_text
            size: 24
            bold: true
            color: Colors.grey800
        }
    }

    RowLayout {
        spacing: 10

        Link {
            objectName: "lbl_db"
            icon_name: "storage"
            caption: qsTrId("database")
            onClicked: root.model.open_catalogue()
        }
        Link {
            objectName: "lbl_history"
            icon_name: "history"
            caption: qsTrId("btn_history")
            bold: true
            text_color: Colors.blue900
            onClicked: root.model.open_history()
        }
        Link {
            objectName: "lbl_laboratory"
            icon_name: "science"
            caption: qsTrId("btn_laboratory")
            onClicked: root.model.open_laboratory()
        }
        Link {
            objectName: "lbl_backup"
            icon_name: "cloud_sync"
            caption: qsTrId("btn_backup")
            onClicked: root.model.open_backup()
        }
        Link {
            objectName: "lbl_settings"
            icon_name: "settings"
            caption: qsTrId("btn_settings")
            onClicked: root.model.open_settings_dialog()
        }
    }

    RowLayout {
        spacing: 5

        Icon {
            name: "location_on"
            size: 14
            color: Colors.grey700
        }
        Label {
            objectName: "address_display"
            Layout.fillWidth: true
            text: root.model.form.clinic.address_text
            color: Colors.grey800
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Divider {
        Layout.topMargin: 5
    }
}
