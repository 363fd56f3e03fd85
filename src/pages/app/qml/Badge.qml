import QtQuick
import Labrevo.Ui

// A word in white on a patch of colour.
Label {
    id: root

    property alias fill: patch.color
    property int horizontal_padding: 3

    padding: 1
    leftPadding: root.horizontal_padding
    rightPadding: root.horizontal_padding
    bold: true
    color: Colors.white

    Rectangle {
        id: patch
        anchors.fill: parent
        z: -1
        radius: 3
    }
}
