import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// Names an unpriced job, and the percentage of its invoice that pays for it.
RowLayout {
    id: root

    property alias label: work_label.text
    property string percent
    property color color
    property bool editable: false

    signal submitted(text: string)

    spacing: 5

    Label {
        id: work_label
        Layout.fillWidth: true
        size: 12
        color: root.color
        font.italic: true
        wrapMode: Text.Wrap
    }
    TextField {
        id: field
        objectName: "invoice_percent_input"
        visible: root.editable
        implicitWidth: 50
        implicitHeight: 30
        text_size: 12
        horizontalAlignment: TextInput.AlignHCenter
        frame.padding: 2
        frame.border_color: Colors.transparent
        frame.focus_color: Colors.transparent
        text: root.percent
        Accessible.name: root.label

        onEditingFinished: {
            root.submitted(field.text);
            // What was refused gives way to the percentage in force.
            field.text = Qt.binding(() => root.percent);
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: field.activeFocus ? 2 : 1
            color: field.activeFocus ? Colors.primary : Colors.blue_grey400
        }
    }
    Label {
        visible: !root.editable
        Layout.minimumWidth: field.implicitWidth
        text: root.percent
        size: 12
        color: root.color
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        text: "%"
        size: 12
        color: root.color
        font.italic: true
    }
}
