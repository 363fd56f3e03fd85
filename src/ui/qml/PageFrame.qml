import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// A page on top of the invoice page: the way back, an icon, a title and `actions`, over a column of children.
Rectangle {
    id: root

    default property alias content: column.data
    property alias actions: action_row.data
    property alias icon_name: page_icon.name
    property alias title: title_label.text
    property alias badge: badge_place.data
    property alias spacing: column.spacing
    property int padding: 20

    signal back

    anchors.fill: parent
    color: Colors.grey50

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 15

        RowLayout {
            Layout.fillHeight: false
            spacing: 10

            IconButton {
                objectName: "back_btn"
                icon_name: "arrow_back"
                icon_color: Colors.blue900
                tip: qsTrId("tooltip_back")
                onClicked: root.back()
            }
            Icon {
                id: page_icon
                size: 28
                color: Colors.blue900
            }
            Label {
                id: title_label
                objectName: "page_title"
                Layout.fillWidth: true
                size: 22
                bold: true
                color: Colors.blue900
                elide: Text.ElideRight

                Row {
                    id: badge_place
                    anchors.verticalCenter: parent.verticalCenter
                    x: Math.round(title_label.contentWidth) + 10
                }
            }
            RowLayout {
                id: action_row
                spacing: 10
            }
        }

        Divider {}
    }
}
