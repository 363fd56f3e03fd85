import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Labrevo.Ui

// A column that scrolls when it is taller than its place. `padding` also leaves room for shadows and labels.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: 0
    property int horizontal_padding: root.padding
    // The scroll bar also while everything is in sight.
    property bool shows_scroll_bar: false

    readonly property Item focused: root.Window.activeFocusItem
    readonly property real focused_height: root.focused ? root.focused.height : 0

    // Nothing is typed out of sight: the control that has the keyboard is scrolled into view.
    function reveal_focused(): void {
        let ancestor = root.focused;
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent;
        if (!ancestor || !root.interactive || root.focused.height > root.height)
            return;
        const top = root.focused.mapToItem(root.contentItem, 0, 0).y;
        root.contentY = Math.min(top, Math.max(root.contentY, top + root.focused.height - root.height));
    }

    implicitHeight: root.contentHeight
    contentHeight: column.implicitHeight + 2 * root.padding
    interactive: root.contentHeight > root.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: ScrollBar {
        policy: root.shows_scroll_bar ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
    }

    onFocusedChanged: root.reveal_focused()
    onFocused_heightChanged: root.reveal_focused()

    ColumnLayout {
        id: column
        x: root.horizontal_padding
        y: root.padding
        width: root.width - 2 * root.horizontal_padding
        spacing: 10
    }
}
