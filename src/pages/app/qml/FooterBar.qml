import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// The release, and the support contacts that this deployment has; a contact that it lacks leaves out its button.
RowLayout {
    id: root

    required property InvoiceModel model

    component Separator: Label {
        text: "|"
        size: 10
        color: Colors.grey400
    }

    component Contact: TextButton {
        implicitHeight: 24
        horizontalPadding: 2
        radius: 4
        spacing: 3
        text_size: 10
        bold: true
    }

    objectName: "footer"
    spacing: 10

    Badge {
        text: root.model.release_text
        size: 10
        fill: Colors.blue900
        horizontal_padding: 5
    }
    Separator {}
    Label {
        objectName: "lbl_support"
        text: qsTrId("support")
        size: 10
        font.weight: Font.Medium
        color: Colors.blue_grey
    }
    Contact {
        objectName: "support_mail_btn"
        visible: root.model.support_email !== ""
        icon_name: "email"
        icon_size: 12
        icon_color: Colors.red700
        caption: root.model.support_email
        text_color: Colors.text
        onClicked: root.model.mail_support()
    }
    Separator {}
    Contact {
        objectName: "support_chat_btn"
        visible: root.model.has_support_chat
        icon_name: "telegram"
        icon_size: 13
        icon_color: Colors.light_blue600
        caption: "TELEGRAM"
        text_color: Colors.light_blue800
        onClicked: root.model.open_support_chat()
    }
}
