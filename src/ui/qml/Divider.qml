import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// A horizontal rule in the middle of its height.
Item {
    property alias color: line.color

    Layout.fillWidth: true
    implicitHeight: 1

    Rectangle {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: Colors.grey300
    }
}
