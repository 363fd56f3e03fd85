import Labrevo.Ui
import Labrevo.Catalogue

PromptDialog {
    id: root

    title: qsTrId("add_clinic_title")
    accept_caption: qsTrId("create_btn")
    field.objectName: "name_input"
    field.focus: true
    field.onAccepted: root.model.confirm(root.field.text)
    button.objectName: "create_btn"
    button.fill: Colors.blue600
    button.text_color: Colors.white
}
