import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// A titled group of the profile's rows.
Card {
    property alias title: heading.text

    Layout.fillWidth: true
    padding: 15
    spacing: 5
    elevation: 1

    Label {
        id: heading
        size: 12
        bold: true
        color: Colors.blue700
        font.capitalization: Font.AllUppercase
    }
    Divider {
        color: Colors.grey200
    }
}
