import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// A cell of a TableRow: wrapped `text`, or children that place themselves in it.
Item {
    id: root

    required property TableColumn column
    property alias text: label.text
    property alias size: label.size
    property alias bold: label.bold
    property alias color: label.color

    Layout.fillHeight: true
    implicitWidth: root.column.span
    implicitHeight: label.implicitHeight + 10

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(root.column.padding)
        width: root.column.span - 2 * root.column.padding
        size: 12
        horizontalAlignment: root.column.alignment
        wrapMode: Text.Wrap
    }

    Rectangle {
        visible: root.x > 0
        width: 1
        height: root.height
        color: root.column.line_color
    }
}
