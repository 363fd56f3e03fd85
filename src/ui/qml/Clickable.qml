import QtQuick
import QtQuick.Templates as T
import Labrevo.Ui

// Anything that can be clicked: a rounded surface that answers the pointer and the keyboard focus.
// Give it a `contentItem` to be sized by, or a size and children.
T.AbstractButton {
    id: root

    property color fill: Colors.transparent
    property color ink: Colors.blue_grey800
    property color border_color: Colors.transparent
    property int border_width: 1
    property real radius: 8
    property int elevation: 0
    property string tip

    // Takes a double click as one click, where a second would add or remove something more.
    property bool once: false

    // A key that is held down counts once, too.
    function click_by_key(event: KeyEvent): void {
        if (!event.isAutoRepeat)
            root.clicked();
    }

    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.implicitContentHeight + root.topPadding + root.bottomPadding
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: root.tip

    onClicked: if (root.once) DoubleClickGuard.arm()
    Keys.onReturnPressed: event => root.click_by_key(event)
    Keys.onEnterPressed: event => root.click_by_key(event)

    background: Rectangle {
        radius: root.radius
        color: Qt.tint(root.fill, Qt.alpha(root.ink, root.down ? 0.16 : root.hovered && root.enabled ? 0.08 : 0))
        border.width: root.visualFocus ? 2 : root.border_color.a > 0 ? root.border_width : 0
        border.color: root.visualFocus ? Colors.blue900 : root.border_color

        Shadow {
            elevation: root.enabled ? root.elevation : 0
            radius: root.radius
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    Tip {
        target: root
        text: root.tip
        shown: root.hovered && !root.down
    }
}
