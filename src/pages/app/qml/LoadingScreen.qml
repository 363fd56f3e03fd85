import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

ColumnLayout {
    id: root

    required property LoaderModel model

    objectName: "loading_screen"
    anchors.centerIn: parent
    spacing: 20

    Spinner {
        objectName: "loading_ring"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 50
        Layout.preferredHeight: 50
    }
    Label {
        objectName: "loading_text"
        Layout.alignment: Qt.AlignHCenter
        text: root.model.text
        color: Colors.grey
    }
}
