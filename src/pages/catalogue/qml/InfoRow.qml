import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Catalogue

// One field of the profile; a click opens its dialog.
Clickable {
    id: root

    required property ProfileModel profile
    required property int field
    property string label
    property alias icon_name: leading.name

    // Rows that stand side by side share the width equally.
    Layout.preferredWidth: 1
    Layout.fillWidth: true
    horizontalPadding: 10
    verticalPadding: 5
    Accessible.name: root.label
    onClicked: root.profile.open_edit_dialog(root.field, root.label)

    contentItem: RowLayout {
        spacing: 16

        Icon {
            id: leading
            size: 22
            color: Colors.blue_grey400
        }
        ColumnLayout {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: root.label
                size: 11
                color: Colors.blue_grey500
            }
            Label {
                objectName: "value"
                Layout.fillWidth: true
                text: root.profile.shown[root.field]
                color: Colors.blue_grey900
                wrapMode: Text.Wrap
            }
        }
        Icon {
            name: "chevron_right"
            size: 16
            color: Colors.blue_grey300
        }
    }
}
