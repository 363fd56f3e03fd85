import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// The work of the next item, and the button that adds it.
RowLayout {
    id: root

    required property ItemEditorModel editor

    spacing: 10

    Dropdown {
        objectName: "service_dropdown"
        Layout.fillWidth: true
        choice: root.editor.works
        label: qsTrId("select_work")
        filterable: true
    }
    CheckBox {
        objectName: "fixed_qty_cb"
        tip: qsTrId("fixed_qty_label")
        ticked: root.editor.fixed_quantity
        onClicked: root.editor.fixed_quantity = !root.editor.fixed_quantity
    }
    IconButton {
        objectName: "btn_add_item"
        once: true
        radius: 8
        elevation: 2
        fill: Colors.blue700
        icon_name: "add"
        icon_color: Colors.white
        Accessible.name: qsTrId("add_service")
        onClicked: root.editor.add_item()
    }
}
