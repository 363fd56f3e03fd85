import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// A row of TableCells, which grows with its tallest one.
Rectangle {
    id: root

    required property DataTable table
    default property alias cells: row.data
    property color fill: Colors.white
    property color hover_fill: Colors.blue50

    objectName: "row"
    width: root.table.view.width
    height: Math.max(root.table.row_height, row.implicitHeight)
    color: hover.hovered ? root.hover_fill : root.fill

    HoverHandler {
        id: hover
    }

    RowLayout {
        id: row
        height: root.height
        spacing: 0
    }

    Rectangle {
        y: root.height - 1
        width: root.width
        height: 1
        color: root.table.row_line_color
    }
}
