import QtQuick
import QtQuick.Controls.Material as M
import Labrevo.Ui

// Set `value` from 0 to 1, or `indeterminate`.
M.ProgressBar {
    id: root

    property color color: Colors.blue700

    M.Material.accent: root.color
}
