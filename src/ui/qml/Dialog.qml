import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Labrevo.Ui

// Blocks the page: a title, a column of children that scrolls when it is too tall, and a row of `actions`.
// Esc or a click outside closes it, unless it is not `dismissible`.
T.Dialog {
    id: root

    default property alias content: body.content
    property alias content_spacing: body.spacing
    property alias shows_scroll_bar: body.shows_scroll_bar
    property alias actions: action_row.data
    property alias icon_name: title_icon.name
    property alias icon_color: title_icon.color
    property alias title_color: title_label.color
    property alias title_size: title_label.size
    property alias title_bold: title_label.bold
    property int content_width: 400
    property int content_height: 0 // 0 for as much as the children need.
    property bool dismissible: true
    property bool actions_centred: false

    readonly property real body_height: root.content_height || body.implicitHeight

    anchors.centerIn: parent
    width: Math.min(Math.max(root.content_width + 48, root.implicitFooterWidth), root.parent.width - 40)
    height: Math.min(root.implicitHeaderHeight + root.body_height + root.implicitFooterHeight,
                     root.parent.height - 40)
    modal: true
    focus: true
    closePolicy: root.dismissible ? T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside : T.Popup.NoAutoClose

    onVisibleChanged: DoubleClickGuard.arm()

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 250
            easing.type: Easing.OutQuint
        }
    }

    T.Overlay.modal: Rectangle {
        color: Colors.scrim
    }

    background: Card {
        radius: 20
        elevation: 6
    }

    header: Item {
        implicitHeight: title_row.implicitHeight + 30

        RowLayout {
            id: title_row
            x: 24
            y: 22
            width: root.width - 48
            spacing: 10

            Icon {
                id: title_icon
                visible: title_icon.name !== ""
            }
            Label {
                id: title_label
                objectName: "dialog_title"
                Layout.fillWidth: true
                text: root.title
                size: 20
                wrapMode: Text.Wrap
            }
        }
    }

    contentItem: ScrollColumn {
        id: body
        objectName: "dialog_body"
        padding: 10
        horizontal_padding: 24
    }

    footer: Item {
        implicitWidth: action_row.implicitWidth + 48
        implicitHeight: action_row.implicitHeight + 28

        RowLayout {
            id: action_row
            x: root.actions_centred ? Math.round((root.width - action_row.width) / 2)
                                    : root.width - action_row.width - 24
            y: 8
            spacing: 8
        }
    }
}
