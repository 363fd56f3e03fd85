pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// A raised button with a caption, an icon or both. While it is busy it spins and takes no click.
Clickable {
    id: root

    // Not `text`, in which "&" would mark a shortcut.
    property string caption
    property string icon_name
    property int icon_size: 18
    property int text_size: 14
    property bool bold: false
    property color text_color: Colors.primary
    property color icon_color: root.text_color
    property bool busy: false

    implicitWidth: Math.max(row.implicitWidth + 2 * root.horizontalPadding, root.caption === "" ? 0 : 64)
    implicitHeight: 36
    horizontalPadding: 16
    spacing: 8
    radius: root.height / 2
    fill: Colors.raised
    ink: root.text_color
    elevation: root.fill.a > 0 ? 1 : 0
    enabled: !root.busy
    opacity: root.enabled || root.busy ? 1 : 0.5
    Accessible.name: root.caption || root.tip

    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: root.spacing

            Repeater {
                model: root.busy ? 1 : 0

                Spinner {
                    Layout.preferredWidth: root.icon_size
                    Layout.preferredHeight: root.icon_size
                    color: root.icon_color
                }
            }
            Icon {
                visible: root.icon_name !== "" && !root.busy
                name: root.icon_name
                size: root.icon_size
                color: root.icon_color
            }
            Label {
                visible: root.caption !== ""
                text: root.caption
                size: root.text_size
                bold: root.bold
                color: root.text_color
            }
        }
    }
}
