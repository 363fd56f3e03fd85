import QtQuick
import Labrevo.Ui

// A cell of a GridRow: an underlined one-line field.
TableCell {
    id: root

    required property GridModel grid
    required property int row
    required property int index
    readonly property alias field: input

    // Tab leads out of the row.
    signal focusRequested(row: int, column: int)

    TextInput {
        id: input
        objectName: "cell"
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(root.column.padding)
        width: root.width - 2 * input.x
        height: 30
        bottomPadding: 2
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        autoScroll: input.activeFocus
        activeFocusOnTab: true
        selectByMouse: true
        color: Colors.black
        selectionColor: Colors.blue200
        selectedTextColor: Colors.black
        font.family: Fonts.body
        font.pixelSize: 14
        Accessible.name: root.column.title

        onTextEdited: root.grid.set_text(root.row, root.index, input.text)

        Keys.onPressed: event => {
            event.accepted = root.grid.is_paste_key(event.key, event.modifiers, event.nativeScanCode);
            if (event.accepted && !root.grid.handle_paste(root.row, root.index))
                input.paste();
        }
        Keys.onTabPressed: event => {
            event.accepted = root.index === root.grid.column_count - 1;
            if (event.accepted)
                root.focusRequested(root.row + 1, 0);
        }
        Keys.onBacktabPressed: event => {
            event.accepted = root.index === 0 && root.row > 0;
            if (event.accepted)
                root.focusRequested(root.row - 1, root.grid.column_count - 1);
        }
    }

    Rectangle {
        anchors.left: input.left
        anchors.right: input.right
        anchors.bottom: input.bottom
        height: input.activeFocus ? 2 : 1
        color: input.activeFocus ? Colors.blue400 : Colors.blue_grey200
    }
}
