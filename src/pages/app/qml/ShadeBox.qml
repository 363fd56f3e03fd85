import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// The shade of the next item, or the invitation to choose one.
RowLayout {
    id: root

    required property ShadeModel shade

    TextButton {
        objectName: "shade_display"
        visible: !root.shade.is_chosen
        horizontalPadding: 10
        radius: 8
        spacing: 5
        icon_name: "color_lens"
        icon_size: 16
        caption: qsTrId("btn_select_shade")
        text_size: 12
        bold: true
        text_color: Colors.blue700
        onClicked: root.shade.open_shade_dialog()
    }

    FoldingBox {
        objectName: "shade_display"
        implicitWidth: 204
        visible: root.shade.is_chosen
        expanded: root.shade.is_expanded
        icon_name: "palette"
        icon_size: root.shade.is_expanded ? 16 : 14
        summary_as_tip: true
        title: qsTrId("btn_select_shade")
        summary: root.shade.text
        onClicked: root.shade.toggle_shade_view()
        onEditRequested: root.shade.open_shade_dialog()
        onClearRequested: root.shade.clear_shade()

        Repeater {
            model: root.shade.zones

            ColumnLayout {
                id: zone

                required property string label
                required property string value

                spacing: 0

                RowRule {}
                RowLayout {
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4

                    Label {
                        Layout.preferredWidth: 110
                        text: zone.label
                        size: 11
                        color: Colors.grey700
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.preferredWidth: 50
                        text: zone.value
                        size: 11
                        bold: true
                        color: Colors.blue900
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
