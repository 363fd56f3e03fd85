import QtQuick
import Labrevo.Ui

// A passing message at the foot of the window. It never takes a click from what lies under it.
Rectangle {
    id: root

    readonly property alias text: label.text

    function show(text: string, color_name: string, duration: int): void {
        label.text = text;
        root.color = Colors.named(color_name, Colors.blue_grey900);
        // Long enough to read, unless told.
        lifetime.interval = duration || Math.max(4000, 80 * text.length);
        lifetime.restart();
    }

    objectName: "snack_bar"
    implicitHeight: Math.max(44, label.implicitHeight + 20)
    visible: lifetime.running
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Label {
        id: label
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 48
        color: Colors.white
        wrapMode: Text.Wrap
    }

    Timer {
        id: lifetime
    }
}
