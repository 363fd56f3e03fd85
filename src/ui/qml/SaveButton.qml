import Labrevo.Ui

// The main button of an editor's header.
Button {
    id: root

    required property SaveModel saving

    objectName: "btn_save"
    implicitHeight: 40
    horizontalPadding: 20
    radius: 8
    busy: root.saving.is_saving
    caption: root.busy ? qsTrId("status_saving") : qsTrId("save").toUpperCase()
    icon_name: "save"
    fill: Colors.blue900
    text_color: Colors.white
}
