import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// Shows a choice in one line, with buttons to edit and to clear it. While it is `expanded`, the line is a
// title and its children follow.
Clickable {
    id: root

    default property alias details: detail_column.data
    property bool expanded: false
    property string icon_name
    property int icon_size: 16
    property string title
    property string summary
    property int line_height: 26
    property int button_size: 26
    // The whole summary as the tooltip of the line, also when it fits.
    property bool summary_as_tip: false
    // Grows and shrinks over a moment instead of at once.
    property bool animated: false
    // While it grows or shrinks, what lies below it moves.
    readonly property alias unrolling: growth.running

    signal editRequested
    signal clearRequested

    component Tool: IconButton {
        icon_size: 16
    }

    horizontalPadding: 10
    verticalPadding: 5
    fill: Colors.blue50
    border_color: Colors.blue400
    clip: true
    tip: root.summary_as_tip && !root.expanded ? root.summary : line.truncated ? line.text : ""
    Accessible.name: root.summary

    Behavior on implicitHeight {
        enabled: root.animated

        NumberAnimation {
            id: growth
            duration: 300
            easing.type: Easing.OutQuad
        }
    }

    contentItem: Column {
        spacing: 5

        RowLayout {
            width: parent.width
            height: root.line_height
            spacing: 5

            Icon {
                name: root.icon_name
                size: root.icon_size
                color: Colors.blue700
            }
            Label {
                id: line
                Layout.fillWidth: true
                text: root.expanded ? root.title : root.summary
                size: 11
                bold: root.expanded
                color: root.expanded ? Colors.blue700 : Colors.blue900
                wrapMode: root.expanded ? Text.Wrap : Text.NoWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Tool {
                objectName: "edit_btn"
                size: root.button_size
                icon_name: "edit"
                icon_color: Colors.blue700
                tip: qsTrId("click_to_edit")
                onClicked: root.editRequested()
            }
            Tool {
                objectName: "clear_btn"
                once: true
                size: root.button_size
                icon_name: "close"
                icon_color: Colors.red700
                Accessible.name: qsTrId("delete")
                onClicked: root.clearRequested()
            }
        }

        ColumnLayout {
            id: detail_column
            width: parent.width
            visible: root.expanded
            spacing: 0
        }
    }
}
