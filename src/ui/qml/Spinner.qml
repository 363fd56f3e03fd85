import QtQuick
import QtQuick.Controls.Material as M
import Labrevo.Ui

// A ring that turns while something is going on.
M.BusyIndicator {
    id: root

    property color color: Colors.blue700

    padding: 0
    running: root.visible
    M.Material.accent: root.color
}
