import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// What is new in a release.
ScrollColumn {
    property alias changes: rows.model
    readonly property alias count: rows.count

    spacing: 5

    Label {
        text: qsTrId("whats_new")
        bold: true
        color: Colors.black
    }

    Repeater {
        id: rows

        Label {
            required property string modelData

            objectName: "change"
            Layout.fillWidth: true
            leftPadding: 26
            rightPadding: 12
            text: modelData
            size: 13
            wrapMode: Text.Wrap

            Icon {
                name: "check_circle"
                size: 16
                color: Colors.green
            }
        }
    }
}
