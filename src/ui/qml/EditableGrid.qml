pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui

// A table of text fields over a GridModel, and a button that adds a row. The first of its `columns` numbers
// the rows. It needs a height, and scrolls when that is less than `full_height`.
Item {
    id: root

    required property GridModel grid
    readonly property alias table: data_table
    property alias columns: data_table.columns
    property alias add_caption: add_button.caption

    readonly property real button_room: add_button.height + 10
    readonly property real full_height: data_table.heading_height + data_table.view.count * data_table.row_height
                                        + data_table.bar_room + root.button_room

    // By position, because the view makes its rows in the order in which they come into sight.
    function focus_cell(row: int, column: int): void {
        if (row >= data_table.view.count) {
            add_button.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        data_table.view.currentIndex = row;
        data_table.view.positionViewAtIndex(row, ListView.Contain);
        (data_table.view.currentItem as GridRow).focus_cell(column);
    }

    implicitWidth: data_table.implicitWidth

    DataTable {
        id: data_table
        objectName: "data_table"
        width: data_table.fills ? root.width : Math.min(root.width, data_table.natural_width)
        height: Math.max(0, root.height - root.button_room)
        heading_height: 45
        heading_size: 14
        heading_capitals: false
        model: root.grid.rows
        view.keyNavigationEnabled: false
        view.highlightFollowsCurrentItem: false

        delegate: GridRow {
            grid: root.grid
            table: data_table
            onFocusRequested: (row, column) => root.focus_cell(row, column)
        }
    }

    TextButton {
        id: add_button
        objectName: "add_row_btn"
        x: 5
        anchors.bottom: parent.bottom
        onClicked: {
            root.grid.add_new_row();
            data_table.view.positionViewAtEnd();
        }
    }
}
