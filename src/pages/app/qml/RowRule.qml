import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// The hairline above each row of an unfolded box.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 0.5
    color: Colors.grey200
}
