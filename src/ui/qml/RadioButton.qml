import QtQuick
import QtQuick.Layouts
import Labrevo.Ui

// Shows `selected` and never changes it: a click is only a request to the view-model.
Clickable {
    id: root

    property bool selected: false
    property string caption

    padding: 6
    ink: Colors.blue700
    Accessible.role: Accessible.RadioButton
    Accessible.checked: root.selected
    Accessible.name: root.caption

    contentItem: RowLayout {
        spacing: 7

        Icon {
            name: root.selected ? "radio_button_checked" : "radio_button_unchecked"
            size: 20
            color: root.selected ? Colors.blue700 : Colors.blue_grey400
        }
        Label {
            text: root.caption
            size: 13
        }
    }
}
