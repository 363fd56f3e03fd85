import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Workshop

PageFrame {
    id: root

    required property LaboratoryManager model

    icon_name: "science"
    title: qsTrId("btn_laboratory")
    onBack: root.model.go_back()

    badge: Rectangle {
        width: beta.implicitWidth + 12
        height: beta.implicitHeight + 4
        radius: 4
        color: Colors.orange700

        Label {
            id: beta
            anchors.centerIn: parent
            text: "BETA"
            size: 10
            bold: true
            color: Colors.white
        }
    }

    actions: SaveButton {
        saving: root.model.saving
        onClicked: root.model.save_current()
    }

    TabSelector {
        objectName: "tech_dropdown"
        Layout.bottomMargin: 10
        choice: root.model.tech_dropdown
    }

    Item {
        objectName: "main_container"
        Layout.fillWidth: true
        Layout.fillHeight: true

        TechnicianTab {
            width: parent.width
            height: Math.min(implicitHeight, parent.height)
            visible: root.model.has_grid
            grid: root.model.grid
        }

        Label {
            objectName: "message"
            width: parent.width
            text: root.model.message
            color: Colors.red400
            wrapMode: Text.Wrap
        }
    }
}
