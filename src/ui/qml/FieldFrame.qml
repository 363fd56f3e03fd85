pragma ComponentBehavior: Bound
import QtQuick
import Labrevo.Ui

// The outline of a field, with its icon, its hint and a label that floats into a gap of the outline.
Rectangle {
    id: root

    property string label
    property int label_size: 13
    property color label_color: Colors.muted_text
    property string hint
    property int hint_size: 13
    property int hint_alignment: Text.AlignLeft
    property string icon_name
    property color border_color: Colors.blue400
    property color focus_color: Colors.primary
    property int border_width: 1
    property int padding: 10

    // Set by the field.
    property bool focused: false
    property bool empty: true
    property real end_inset: root.padding
    property real first_line_centre: root.height / 2

    readonly property real text_inset: root.icon_name === "" ? root.padding : root.padding + 30
    readonly property bool floating: root.label !== "" && (root.focused || !root.empty)
    readonly property real gap_start: root.padding - 3
    readonly property real gap_end: root.floating ? root.padding + caption.width + 3 : root.gap_start

    radius: 8
    color: Colors.transparent

    // Three windows onto one outline leave the gap open, whatever colour lies behind the field.
    Repeater {
        model: 3

        Item {
            id: piece

            required property int index

            x: [0, root.gap_start, root.gap_end][piece.index]
            y: piece.index === 1 ? 3 : 0
            width: [root.gap_start, root.gap_end, root.width][piece.index] - piece.x
            height: root.height - piece.y
            clip: true

            Rectangle {
                x: -piece.x
                y: -piece.y
                width: root.width
                height: root.height
                radius: root.radius
                color: Colors.transparent
                border.width: root.focused ? 2 : root.border_width
                border.color: root.focused ? root.focus_color : root.border_color
            }
        }
    }

    Icon {
        visible: root.icon_name !== ""
        x: root.padding
        y: Math.round(root.first_line_centre - height / 2)
        name: root.icon_name
        size: 22
        color: Colors.blue_grey500
    }

    Label {
        id: caption
        objectName: "field_label"
        x: root.floating ? root.padding : root.text_inset
        y: Math.round((root.floating ? 0 : root.first_line_centre) - caption.height / 2)
        width: Math.min(Math.ceil(caption.implicitWidth),
                        root.width - caption.x - (root.floating ? root.padding : root.end_inset))
        text: root.label
        size: root.floating ? root.label_size - 2 : root.label_size
        color: root.focused ? root.focus_color : root.label_color
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        elide: Text.ElideRight
    }

    Label {
        objectName: "field_hint"
        visible: root.empty && (root.floating || root.label === "")
        x: root.text_inset
        y: Math.round(root.first_line_centre - height / 2)
        width: root.width - root.text_inset - root.end_inset
        text: root.hint
        size: root.hint_size
        color: Colors.grey600
        horizontalAlignment: root.hint_alignment
        elide: Text.ElideRight
    }
}
