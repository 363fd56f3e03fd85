pragma ComponentBehavior: Bound
import QtQuick

// A soft shadow under its parent. It is made of plain rectangles, which every renderer can draw.
Item {
    id: root

    property int elevation: 1
    property real radius: 0

    anchors.fill: parent
    z: -1

    Repeater {
        model: root.elevation

        Rectangle {
            required property int index
            readonly property int spread: index + 1

            x: -spread
            y: -Math.floor(spread / 2)
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: Qt.rgba(0, 0, 0, 0.13 / root.elevation)
        }
    }
}
