import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Catalogue

// One field, the cause of a failure under it, and a button that spins while the text is stored.
Dialog {
    id: root

    required property PromptModel model
    readonly property alias field: input
    readonly property alias button: accept_button
    property string accept_caption

    TextField {
        id: input
        Layout.fillWidth: true
        implicitHeight: 50
        label: root.model.label
        text: root.model.text
        text_size: 14
        password: root.model.is_password
    }
    Label {
        objectName: "prompt_error"
        Layout.fillWidth: true
        visible: root.model.error !== ""
        text: root.model.error
        size: 13
        color: Colors.red700
        wrapMode: Text.Wrap
    }

    actions: [
        TextButton {
            objectName: "cancel_btn"
            caption: qsTrId("cancel")
            onClicked: root.close()
        },
        Button {
            id: accept_button
            busy: root.model.busy
            caption: root.model.busy ? qsTrId("status_saving") : root.accept_caption
            onClicked: root.model.confirm(input.text)
        }
    ]
}
