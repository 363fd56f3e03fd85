import Labrevo.Catalogue

PromptDialog {
    title: qsTrId("rename_clinic_title")
    accept_caption: qsTrId("rename_btn")
    field.objectName: "name_in"
    button.objectName: "rename_btn"
}
