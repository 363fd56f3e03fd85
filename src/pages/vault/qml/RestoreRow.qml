import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Vault

// The backups of one database, with the button that restores the chosen one.
ColumnLayout {
    id: root

    required property RestoreModel restore
    property alias title: title_label.text
    property alias dropdown_name: dropdown.objectName

    Layout.fillHeight: false
    spacing: 8

    Label {
        id: title_label
        size: 12
        bold: true
        color: Colors.blue_grey700
    }

    RowLayout {
        spacing: 10

        Dropdown {
            id: dropdown
            Layout.fillWidth: true
            label: qsTrId("select_backup")
            choice: root.restore.backups
        }
        Button {
            objectName: "restore_btn"
            Layout.preferredHeight: 45
            caption: qsTrId("restore_btn")
            icon_name: "restore_page"
            fill: Colors.red50
            text_color: Colors.red700
            radius: 8
            onClicked: root.restore.process_restore()
        }
    }
}
