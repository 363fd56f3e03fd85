pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

Dialog {
    id: root

    required property DistributionDialogModel model

    readonly property int technician_width: 160
    readonly property int process_width: 200
    readonly property int quantity_width: 70

    component Caption: Label {
        size: 12
        bold: true
        color: Colors.grey600
    }

    title: qsTrId("dlg_distribute_title")
    title_size: 18
    icon_name: "groups"
    icon_color: Colors.blue700
    content_width: 550
    content_spacing: 15

    Row {
        spacing: 10

        Caption {
            width: root.technician_width
            text: qsTrId("technician_label")
        }
        Caption {
            width: root.process_width
            text: qsTrId("col_tech_process")
        }
        Caption {
            width: root.quantity_width
            text: qsTrId("col_qty_short")
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ColumnLayout {
        objectName: "rows_container"
        spacing: 10

        Repeater {
            model: root.model.executors

            RowLayout {
                id: line

                required property int index
                required property ExecutorModel executor

                objectName: "row_layout"
                spacing: 10
                enabled: !root.model.busy

                Dropdown {
                    objectName: "tech_dd"
                    implicitWidth: root.technician_width
                    choice: line.executor.technician
                    Accessible.name: qsTrId("technician_label")
                }
                Dropdown {
                    objectName: "proc_dd"
                    implicitWidth: root.process_width
                    choice: line.executor.process
                    Accessible.name: qsTrId("col_tech_process")
                }
                TextField {
                    objectName: "qty_tf"
                    implicitWidth: root.quantity_width
                    horizontalAlignment: Text.AlignHCenter
                    digits_only: true
                    text: line.executor.quantity
                    Accessible.name: qsTrId("col_qty_short")
                    onTextEdited: line.executor.quantity = text
                }
                IconButton {
                    objectName: "remove_btn"
                    once: true
                    icon_name: "delete_outline"
                    icon_color: Colors.red400
                    tip: qsTrId("delete")
                    onClicked: root.model.remove_row(line.index)
                }
            }
        }
    }

    TextButton {
        objectName: "btn_add_executor"
        caption: qsTrId("btn_add_executor")
        onClicked: root.model.add_dialog_row()
    }

    actions: [
        TextButton {
            objectName: "cancel_btn"
            caption: qsTrId("cancel")
            onClicked: root.close()
        },
        Button {
            objectName: "accept_btn"
            caption: qsTrId("btn_save_choice")
            fill: Colors.blue700
            text_color: Colors.white
            busy: root.model.busy
            onClicked: root.model.save_distribution()
        }
    ]
}
