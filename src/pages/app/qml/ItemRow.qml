import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

Clickable {
    id: root

    required property string title
    required property string detail

    signal removeRequested

    objectName: "item_row"
    once: true
    padding: 10
    leftPadding: 16
    radius: 10
    fill: Colors.blue50
    ink: Colors.blue700
    tip: remove_button.hovered ? "" : qsTrId("click_to_edit")
    Accessible.name: root.title

    contentItem: RowLayout {
        ColumnLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: root.title
                size: 12
                bold: true
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: root.detail
                size: 11
                wrapMode: Text.Wrap
            }
        }
        IconButton {
            id: remove_button
            objectName: "remove_btn"
            once: true
            icon_name: "delete_outline"
            icon_color: Colors.red400
            tip: qsTrId("delete")
            onClicked: root.removeRequested()
        }
    }
}
