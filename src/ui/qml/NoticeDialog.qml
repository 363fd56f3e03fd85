pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

Dialog {
    id: root

    required property NoticeModel model

    component CancelButton: TextButton {
        required property bool in_place

        objectName: "cancel_btn"
        visible: in_place && root.model.cancel_text !== ""
        caption: root.model.cancel_text
        text_color: Colors.named(root.model.cancel_color, Colors.primary)
        onClicked: root.close()
    }

    title: root.model.title
    title_color: Colors.named(root.model.title_color, Colors.text)
    title_bold: root.model.title_bold
    icon_name: root.model.icon
    icon_color: Colors.named(root.model.icon_color, Colors.muted_text)
    content_width: root.model.width
    content_height: root.model.height
    shows_scroll_bar: root.model.shows_scroll_bar

    Repeater {
        model: root.model.paragraphs

        ColumnLayout {
            id: paragraph

            required property string text
            required property int size
            required property bool bold
            required property string color_name
            required property bool rule_above
            required property bool italic
            required property bool monospace

            spacing: 10

            Divider {
                visible: paragraph.rule_above
            }
            Label {
                // A rule by itself takes no line of text under it.
                visible: paragraph.text !== ""
                Layout.fillWidth: true
                text: paragraph.text
                size: paragraph.size
                bold: paragraph.bold
                color: Colors.named(paragraph.color_name, Colors.text)
                font.italic: paragraph.italic
                font.family: paragraph.monospace ? Fonts.monospace : Fonts.body
                wrapMode: Text.Wrap
            }
        }
    }

    actions: [
        CancelButton {
            in_place: !root.model.accept_first
        },
        Button {
            id: accept_button
            objectName: "accept_btn"
            // Enter closes a message, but never answers a question by accident.
            focus: root.model.cancel_text === ""
            caption: root.model.accept_text
            bold: root.model.accept_bold
            radius: root.model.accept_radius < 0 ? accept_button.height / 2 : root.model.accept_radius
            fill: Colors.named(root.model.accept_fill, Colors.transparent)
            text_color: Colors.named(root.model.accept_color, fill.a > 0 ? Colors.white : Colors.primary)
            onClicked: root.model.accept()
        },
        CancelButton {
            in_place: root.model.accept_first
        }
    ]
}
