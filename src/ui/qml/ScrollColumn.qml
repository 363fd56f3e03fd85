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

    implicitHeight: root.contentHeight
    contentHeight: column.implicitHeight + 2 * root.padding
    interactive: root.contentHeight > root.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: root.horizontal_padding
        y: root.padding
        width: root.width - 2 * root.horizontal_padding
        spacing: 10
    }
}
