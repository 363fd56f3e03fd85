import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// Shows `ticked` and never changes it: a click is only a request to the view-model.
Clickable {
    id: root

    property bool ticked: false
    property string caption
    property color box_color: Colors.blue700
    property color mark_color: Colors.white

    padding: 7
    ink: root.box_color
    opacity: root.enabled ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.checked: root.ticked
    Accessible.name: root.caption || root.tip

    contentItem: RowLayout {
        spacing: 8

        Rectangle {
            implicitWidth: 18
            implicitHeight: 18
            radius: 3
            color: root.ticked ? root.box_color : Colors.white
            border.width: root.ticked ? 0 : 2
            border.color: Colors.blue_grey400

            Icon {
                anchors.centerIn: parent
                visible: root.ticked
                name: "check"
                size: 16
                color: root.mark_color
            }
        }
        Label {
            visible: root.caption !== ""
            text: root.caption
        }
    }
}
