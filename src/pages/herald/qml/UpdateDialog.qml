import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Herald

Dialog {
    id: root

    required property UpdateDialogModel model

    title: qsTrId("software_update")
    icon_name: "system_update"
    icon_color: Colors.blue
    content_width: 460
    content_spacing: 20
    actions_centred: true
    closePolicy: Dialog.CloseOnEscape

    Label {
        objectName: "status_text"
        Layout.fillWidth: true
        text: root.model.status_text
        size: 16
        bold: true
        color: root.model.stage === UpdateDialogModel.Failed ? Colors.red : Colors.text
        wrapMode: Text.Wrap
    }

    ChangeList {
        id: changelog_list
        objectName: "changelog_list"
        Layout.fillWidth: true
        Layout.preferredHeight: root.model.needs_scroll ? 200 : changelog_list.implicitHeight
        visible: root.model.stage === UpdateDialogModel.Offer && changelog_list.count > 0
        changes: root.model.changes
    }

    ProgressBar {
        objectName: "pb"
        Layout.preferredWidth: 400
        visible: root.model.stage !== UpdateDialogModel.Offer
        value: root.model.progress
        color: Colors.blue
    }

    actions: [
        TextButton {
            objectName: "later_btn"
            caption: qsTrId("update_later")
            onClicked: root.close()
        },
        Button {
            id: download_btn
            objectName: "download_btn"
            visible: root.model.stage !== UpdateDialogModel.Downloading
            // "Later" takes its place, and must not take the second half of a double click.
            once: true
            caption: qsTrId("download_and_update")
            icon_name: "download"
            fill: Colors.primary
            text_color: Colors.white
            onClicked: root.model.start_upgrade()
        }
    ]
}
