import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// A raised sheet whose children form a column.
Rectangle {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: 20
    property int elevation: 2

    implicitWidth: column.implicitWidth + 2 * root.padding
    implicitHeight: column.implicitHeight + 2 * root.padding
    radius: 12
    color: Colors.white

    Shadow {
        elevation: root.elevation
        radius: root.radius
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 10
    }
}
