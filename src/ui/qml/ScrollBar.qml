import QtQuick
import QtQuick.Templates as T
import Labrevo.Ui

// Stays in sight whenever there is more to scroll to, so that nothing seems to be missing.
T.ScrollBar {
    id: root

    implicitWidth: 10
    implicitHeight: 10
    padding: 2
    minimumSize: 0.06
    hoverEnabled: true
    visible: root.policy === T.ScrollBar.AlwaysOn || root.size < 1

    contentItem: Rectangle {
        radius: 3
        color: Qt.alpha(Colors.blue_grey700, root.pressed ? 0.8 : root.hovered ? 0.6 : 0.35)
    }
}
