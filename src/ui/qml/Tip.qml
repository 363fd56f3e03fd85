pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Labrevo.Ui

// The tooltip of `target`. The popup exists only while it is wanted.
Instantiator {
    id: root

    required property Item target
    property string text
    property bool shown: false

    active: root.shown && root.text !== ""

    delegate: T.ToolTip {
        id: popup

        objectName: "tip"
        parent: root.target
        x: Math.round((root.target.width - popup.width) / 2)
        y: root.target.height + 6
        width: Math.min(420, Math.ceil(label.implicitWidth) + 2 * popup.padding)
        height: label.implicitHeight + 2 * popup.padding
        padding: 7
        margins: 6
        delay: 500
        visible: true
        enabled: false
        closePolicy: T.Popup.NoAutoClose

        contentItem: Label {
            id: label
            text: root.text
            size: 12
            color: Colors.white
            wrapMode: Text.Wrap
        }

        background: Rectangle {
            radius: 4
            color: Colors.grey700
        }
    }
}
