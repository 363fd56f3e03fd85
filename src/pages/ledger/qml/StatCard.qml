import QtQuick
import Labrevo.Ui

// An amount under its label. It is `marked` while its filter is in force.
Clickable {
    id: root

    property alias label: label_text.text
    property alias amount: amount_text.text
    property alias amount_color: amount_text.color
    property bool marked: false
    property color marked_fill
    property color marked_border

    implicitWidth: 210
    implicitHeight: 65
    radius: 10
    fill: root.marked ? root.marked_fill : Colors.white
    border_color: root.marked ? root.marked_border : Colors.outline_variant
    border_width: root.marked ? 2 : 1
    Accessible.name: root.label + " " + root.amount

    Column {
        anchors.centerIn: parent
        width: root.width - 10

        Label {
            id: label_text
            width: parent.width
            height: 20
            size: 11
            bold: true
            color: Colors.grey700
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: amount_text
            objectName: "amount"
            width: parent.width
            size: 15
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
