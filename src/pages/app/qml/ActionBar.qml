pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// The days of the production stages, and the ways to finish the invoice.
RowLayout {
    id: root

    required property InvoiceModel model

    readonly property StagesModel stages: root.model.form.stages
    readonly property SavingModel saving: root.model.saving

    component SaveAction: IconButton {
        once: true
        icon_color: Colors.blue700
    }

    spacing: 5

    Row {
        Layout.fillWidth: true

        Repeater {
            model: root.stages.stages

            IconButton {
                required property int index
                required property string name
                required property string stage_icon
                required property string stage_tip
                required property bool has_date

                objectName: "btn_" + name
                icon_name: stage_icon
                icon_color: has_date ? Colors.green700 : Colors.blue_grey400
                tip: stage_tip
                onClicked: root.stages.pick_date(index)
            }
        }
    }

    SaveAction {
        objectName: "btn_save_only"
        icon_name: "save"
        tip: qsTrId("btn_save_only")
        busy: root.saving.running === SavingModel.SaveOnly
        onClicked: root.saving.handle_just_save()
    }
    SaveAction {
        objectName: "btn_save_open"
        icon_name: "picture_as_pdf"
        tip: qsTrId("btn_save_open")
        busy: root.saving.running === SavingModel.SaveAndOpen
        onClicked: root.saving.handle_save_invoice()
    }
    SaveAction {
        objectName: "btn_save_send"
        icon_name: "send"
        tip: qsTrId("btn_save_send")
        busy: root.saving.running === SavingModel.SaveAndSend
        onClicked: root.saving.handle_send_via_email()
    }
    IconButton {
        objectName: "btn_cancel_clear"
        icon_name: "delete_outline"
        icon_color: Colors.red700
        tip: qsTrId("btn_cancel_clear")
        onClicked: root.model.cancel_and_clear()
    }
}
