pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// The tools above the tooth chart. When `stacked`, the shade takes a line of its own.
GridLayout {
    id: root

    required property ItemEditorModel editor
    property bool stacked: false

    columns: root.stacked ? 1 : 2
    rowSpacing: 4

    RowLayout {
        Layout.alignment: Qt.AlignTop
        Layout.minimumHeight: 36
        spacing: 2

        Label {
            objectName: "lbl_teeth"
            text: qsTrId("select_teeth")
            size: 12
            bold: true
            color: Colors.blue700
        }

        Row {
            objectName: "type_pickers_row"
            leftPadding: 10
            rightPadding: 10
            spacing: 4

            Repeater {
                model: root.editor.chart.types

                Clickable {
                    id: circle

                    required property string code
                    required property color type_color
                    required property string name
                    required property bool is_active

                    objectName: "type_" + circle.code
                    width: 24
                    height: 24
                    radius: 12
                    fill: circle.type_color
                    border_width: 2
                    border_color: circle.is_active ? Colors.blue900 : Colors.transparent
                    tip: circle.name
                    onClicked: root.editor.chart.set_active_type(circle.code)

                    contentItem: Label {
                        text: circle.code
                        size: 9
                        bold: true
                        color: Colors.white
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        TextButton {
            objectName: "btn_toggle_teeth"
            implicitHeight: 26
            horizontalPadding: 4
            radius: 6
            spacing: 4
            icon_name: root.editor.is_showing_all ? "layers_clear" : "visibility"
            icon_size: 16
            caption: root.editor.is_showing_all ? qsTrId("btn_clear_teeth") : qsTrId("btn_show_all")
            text_size: 11
            text_color: root.editor.is_showing_all ? Colors.red700 : Colors.blue700
            onClicked: root.editor.toggle_teeth_view()
        }

        Item {
            Layout.fillWidth: true
        }
    }

    ShadeBox {
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        shade: root.editor.shade
    }
}
