import Labrevo.Ui
import Labrevo.Catalogue

PromptDialog {
    title: qsTrId("update_title")
    title_bold: true
    accept_caption: qsTrId("save")
    field.objectName: "edit_field"
    field.focus: true
    button.objectName: "save_btn"
    button.fill: Colors.blue600
    button.text_color: Colors.white
}
