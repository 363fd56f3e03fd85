import QtQuick
import Labrevo.Ui
import Labrevo.App

Clickable {
    id: root

    required property bool upper
    required property int number
    required property string name
    required property url picture
    required property real picture_scale
    required property string type_code
    required property color type_color

    readonly property bool marked: root.type_code !== ""

    objectName: "tooth_" + root.number
    implicitHeight: 70
    fill: root.marked ? Qt.tint(Colors.white, Qt.alpha(root.type_color, 0.15)) : Colors.blue_grey50
    border_width: 2
    border_color: root.marked ? root.type_color : Colors.transparent
    tip: root.name

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.upper ? 4 : root.height - height - 4
        text: root.number
        bold: true
        color: Colors.blue_grey700
    }

    Item {
        x: 2
        y: root.upper ? root.height - height - 6 : 6
        width: root.width - 4
        height: 42

        Image {
            id: image
            anchors.centerIn: parent
            width: Math.round(parent.width * root.picture_scale)
            height: Math.round(parent.height * root.picture_scale)
            source: root.picture
            // Reduced while it is read, which is far smoother than while it is drawn.
            sourceSize.height: image.height * Screen.devicePixelRatio
            fillMode: Image.PreserveAspectFit
        }
        Icon {
            anchors.centerIn: parent
            visible: image.status !== Image.Ready
            name: "question_mark"
            size: 26
            color: Colors.grey400
        }
    }

    Badge {
        anchors.centerIn: parent
        visible: root.marked
        text: root.type_code
        size: 9
        fill: root.type_color
    }
}
