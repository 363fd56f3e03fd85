import QtQuick
import QtQuick.Dialogs as Dialogs
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Vault

Card {
    id: root

    required property LocationModel location

    objectName: "card_location"
    padding: 15
    spacing: 8

    CardHeading {
        icon_name: "storage"
        icon_size: 20
        text: qsTrId("storage_location")
        text_size: 14

        Spinner {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: root.location.busy
        }
    }

    Divider {}

    ColumnLayout {
        objectName: "radio_group"
        Layout.fillHeight: false
        spacing: 5

        RadioButton {
            objectName: "local"
            caption: qsTrId("local_folder")
            selected: !root.location.is_cloud
            onClicked: root.location.choose_local()
        }
        RadioButton {
            objectName: "cloud"
            caption: qsTrId("cloud_folder")
            selected: root.location.is_cloud
            onClicked: root.location.choose_cloud()
        }
    }

    Label {
        objectName: "path_label"
        Layout.fillWidth: true
        Layout.leftMargin: 30
        text: root.location.path_text
        size: 12
        font.italic: true
        color: Colors.blue_grey500
        wrapMode: Text.Wrap
    }

    Dialogs.FolderDialog {
        id: picker
        objectName: "folder_picker"
        title: qsTrId("select_gdrive_folder")
        acceptLabel: qsTrId("ok")
        rejectLabel: qsTrId("cancel")
        onAccepted: root.location.accept_folder(picker.selectedFolder)
        onRejected: root.location.cancel_choice()
    }

    Connections {
        target: root.location

        function onFolder_wanted(start: url): void {
            picker.currentFolder = start;
            picker.open();
        }
    }
}
