import QtQuick
import Labrevo.Ui
import Labrevo.App

Rectangle {
    id: root

    required property InvoiceModel model

    objectName: "calculator_content"
    anchors.fill: parent
    color: Colors.grey100

    HeaderBar {
        model: root.model
    }
}
