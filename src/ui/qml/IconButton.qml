pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui

// A round button that is only an icon; its `tip` names it. While it is busy it spins and takes no click.
Clickable {
    id: root

    property alias icon_name: glyph.name
    property alias icon_size: glyph.size
    property alias icon_color: glyph.color
    property int size: 40
    property bool busy: false

    implicitWidth: root.size
    implicitHeight: root.size
    radius: root.size / 2
    ink: root.icon_color
    enabled: !root.busy
    opacity: root.enabled || root.busy ? 1 : 0.5

    Icon {
        id: glyph
        anchors.centerIn: parent
        visible: !root.busy
    }

    Repeater {
        model: root.busy ? 1 : 0

        Spinner {
            x: glyph.x
            y: glyph.y
            width: glyph.width
            height: glyph.height
            color: root.icon_color
        }
    }
}
