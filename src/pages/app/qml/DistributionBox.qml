import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// Stands in for the technician drop-down while the work is shared among several.
FoldingBox {
    id: root

    required property TechnicianModel technician

    component Cell: Label {
        Layout.fillWidth: true
        Layout.minimumHeight: 25
        wrapMode: Text.Wrap
    }

    component Line: RowLayout {
        id: line

        required property string tech
        required property string proc
        required property string qty_text
        property bool heading: false
        readonly property int text_size: line.heading ? 10 : 11
        readonly property color text_color: line.heading ? Colors.grey600 : Colors.text

        spacing: 4

        Cell {
            Layout.preferredWidth: 130
            text: line.tech
            size: line.text_size
            bold: !line.heading
            color: line.text_color
        }
        Cell {
            Layout.preferredWidth: 140
            text: line.proc
            size: line.text_size
            color: line.text_color
        }
        Label {
            Layout.preferredWidth: 37
            text: line.qty_text
            size: line.text_size
            color: line.text_color
            horizontalAlignment: Text.AlignHCenter
        }
    }

    objectName: "custom_work_display"
    animated: true
    line_height: 35
    button_size: 30
    expanded: root.technician.is_expanded
    icon_name: root.expanded ? "groups" : "work"
    title: qsTrId("dlg_distribute_title")
    summary: root.technician.custom_tech_work
    onClicked: root.technician.toggle_custom_work_view()
    onEditRequested: root.technician.open_distribution_dialog()
    onClearRequested: root.technician.clear_custom_work()

    Line {
        heading: true
        tech: qsTrId("technician_label")
        proc: qsTrId("col_tech_process")
        qty_text: qsTrId("col_qty_short")
    }
    Repeater {
        model: root.technician.shares

        ColumnLayout {
            id: share

            required property string tech
            required property string proc
            required property string qty_text

            spacing: 0

            RowRule {}
            Line {
                tech: share.tech
                proc: share.proc
                qty_text: share.qty_text
            }
        }
    }
}
