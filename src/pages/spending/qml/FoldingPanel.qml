import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Spending

// A header that unfolds a row of children.
Rectangle {
    id: root

    required property PanelModel panel
    default property alias content: body.data
    property alias icon_name: header_icon.name
    property alias title: title_label.text
    property alias title_color: title_label.color
    property color accent
    property color folded_fill

    // From 0, folded, to 1.
    property real openness: root.panel.is_expanded ? 1 : 0

    Layout.fillWidth: true
    implicitHeight: header.height + Math.round(root.openness * (body.implicitHeight + 15))
    radius: 12
    color: Qt.tint(root.folded_fill, Qt.alpha(Colors.white, root.openness))
    border.color: Colors.blue_grey200
    clip: true

    Behavior on openness {
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutQuad
        }
    }

    Clickable {
        id: header
        objectName: "panel_header"
        width: root.width
        padding: 15
        radius: root.radius
        ink: root.accent
        Accessible.name: root.title
        onClicked: root.panel.toggle()

        contentItem: RowLayout {
            spacing: 10

            Icon {
                id: header_icon
                size: 20
                color: root.accent
            }
            Label {
                id: title_label
                Layout.fillWidth: true
                size: 12
                bold: true
                color: root.accent
                font.capitalization: Font.AllUppercase
            }
            Icon {
                name: root.panel.is_expanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
                color: root.accent
            }
        }
    }

    RowLayout {
        id: body
        x: 15
        y: header.height
        width: root.width - 30
        visible: root.openness > 0
        enabled: root.panel.is_expanded
        spacing: 10
    }
}
