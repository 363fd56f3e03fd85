pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui

// A row of an EditableGrid: its number and a field for each text.
FocusScope {
    id: root

    required property GridModel grid
    required property DataTable table
    required property int index
    required property list<string> texts

    signal focusRequested(row: int, column: int)

    function focus_cell(column: int): void {
        (cells.itemAt(column) as GridCell).field.forceActiveFocus(Qt.TabFocusReason);
    }

    width: line.width
    height: line.height

    // The view keeps its current row, and with it the focus, when it scrolls out of sight.
    onActiveFocusChanged: if (root.activeFocus) root.table.view.currentIndex = root.index

    TableRow {
        id: line
        table: root.table
        fill: Colors.transparent
        hover_fill: Colors.transparent

        TableCell {
            column: root.table.columns[0]
            text: root.index
            size: 14
            color: Colors.blue_grey400
        }
        Repeater {
            id: cells
            model: root.grid.column_count

            GridCell {
                id: cell

                grid: root.grid
                row: root.index
                column: root.table.columns[cell.index + 1]
                field.text: root.texts[cell.index]
                onFocusRequested: (row, column) => root.focusRequested(row, column)
            }
        }
    }
}
