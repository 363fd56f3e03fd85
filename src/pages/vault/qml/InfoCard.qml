import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Vault

Card {
    objectName: "card_info"
    spacing: 8
    elevation: 0
    color: Colors.blue50
    border.color: Colors.blue200

    CardHeading {
        icon_name: "info_outline"
        icon_color: Colors.blue800
        text: qsTrId("info_title")
        text_color: Colors.blue900
    }

    Divider {
        color: Colors.blue100
    }

    Repeater {
        model: [qsTrId("info_p1"), qsTrId("info_p2"), qsTrId("info_p3"), qsTrId("info_p4")]

        Label {
            required property string modelData

            Layout.fillWidth: true
            text: modelData
            size: 13
            color: Colors.blue_grey800
            wrapMode: Text.Wrap
        }
    }
}
