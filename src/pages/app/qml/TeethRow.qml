pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.App

// One jaw. Where it does not fit, its teeth grow narrower: wrapped onto a second line it would be no jaw.
RowLayout {
    id: root

    required property ChartModel chart
    required property bool upper

    spacing: 1

    Repeater {
        model: root.upper ? root.chart.upper_jaw : root.chart.lower_jaw

        ToothCell {
            required property int cell_width

            Layout.fillWidth: true
            Layout.preferredWidth: cell_width
            Layout.maximumWidth: cell_width
            upper: root.upper
            onClicked: root.chart.toggle_tooth(number)
        }
    }
}
