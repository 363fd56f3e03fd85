import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

RowLayout {
    id: root

    required property InvoiceModel model

    TextButton {
        objectName: "lbl_db"
        caption: qsTrId("database")
        onClicked: root.model.go("/catalogue")
    }
    TextButton {
        objectName: "lbl_history"
        caption: qsTrId("btn_history")
        onClicked: root.model.go("/history")
    }
    TextButton {
        objectName: "lbl_laboratory"
        caption: qsTrId("btn_laboratory")
        onClicked: root.model.go("/laboratory")
    }
    TextButton {
        objectName: "lbl_backup"
        caption: qsTrId("btn_backup")
        onClicked: root.model.go("/backup")
    }
}
