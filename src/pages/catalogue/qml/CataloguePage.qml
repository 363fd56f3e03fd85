import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Catalogue

PageFrame {
    id: root

    required property DatabaseManager model

    icon_name: "storage"
    title: qsTrId("catalogue_title")
    onBack: root.model.go_back()

    actions: [
        WorkbookButton {
            objectName: "btn_export"
            editor: root.model
            caption: qsTrId("export_excel_btn")
            icon_name: "file_download"
            onClicked: root.model.workbook.run_export_click()
        },
        WorkbookButton {
            objectName: "btn_import"
            editor: root.model
            caption: qsTrId("import_excel_btn")
            icon_name: "upload_file"
            onClicked: root.model.workbook.run_import_click()
        },
        SaveButton {
            saving: root.model.saving
            enabled: !busy && !root.model.workbook.running
            onClicked: root.model.save_current()
        }
    ]

    RowLayout {
        Layout.fillHeight: false
        visible: root.model.has_tabs
        spacing: 10

        TabSelector {
            objectName: "clinic_dropdown"
            choice: root.model.clinic_dropdown
        }
        IconButton {
            objectName: "add_clinic_btn"
            size: 50
            icon_name: "add_circle"
            icon_size: 35
            icon_color: Colors.blue400
            tip: qsTrId("tooltip_add_clinic")
            onClicked: root.model.clinic.add_clinic_click()
        }
    }

    Rectangle {
        objectName: "main_container"
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: root.model.has_tabs ? Colors.grey100 : Colors.transparent

        ProfileTab {
            anchors.fill: parent
            visible: root.model.content === DatabaseManager.Profile
            profile: root.model.profile
        }

        ClinicTab {
            anchors.fill: parent
            anchors.margins: 25
            anchors.topMargin: 15
            visible: root.model.content === DatabaseManager.Clinic
            clinic: root.model.clinic
        }

        Label {
            objectName: "load_error"
            width: parent.width
            padding: 10
            visible: root.model.content === DatabaseManager.Error
            text: root.model.message
            color: Colors.red
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            objectName: "loading"
            anchors.centerIn: parent
            visible: root.model.content === DatabaseManager.Loading
            spacing: 10

            Spinner {
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: root.model.message
                color: Colors.blue_grey400
            }
        }
    }
}
