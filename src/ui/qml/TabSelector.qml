import QtQuick.Layouts
import Labrevo.Ui

// The wide drop-down that chooses what an editor shows.
Dropdown {
    Layout.fillWidth: true
    implicitHeight: 50
    text_size: 15
    frame.radius: 10
    frame.border_color: Colors.blue200
    frame.focus_color: Colors.blue400
}
