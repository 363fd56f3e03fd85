import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

RowLayout {
    property alias icon_name: icon.name
    property alias icon_size: icon.size
    property alias icon_color: icon.color
    property alias text: label.text
    property alias text_size: label.size
    property alias text_color: label.color

    Layout.fillHeight: false
    spacing: 10

    Icon {
        id: icon
        color: Colors.blue700
    }
    Label {
        id: label
        size: 16
        bold: true
    }
}
