pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Labrevo.Ui

// An outlined one-line field. Bind `text`, and write it back in `onTextEdited`; style it through `frame`.
T.TextField {
    id: root

    readonly property alias frame: outline
    property alias label: outline.label
    property alias hint: outline.hint
    property alias icon_name: outline.icon_name
    property int text_size: 13
    property bool digits_only: false
    property bool password: false
    property bool revealed: false

    implicitWidth: 200
    implicitHeight: 45
    leftPadding: outline.text_inset
    rightPadding: root.password ? 44 : outline.padding
    verticalAlignment: TextInput.AlignVCenter
    color: Colors.text
    selectionColor: Colors.blue200
    selectedTextColor: Colors.text
    selectByMouse: true
    font.family: Fonts.body
    font.pixelSize: root.text_size
    echoMode: root.password && !root.revealed ? TextInput.Password : TextInput.Normal
    validator: root.digits_only ? digits : null
    Accessible.name: root.label || root.hint

    // A point cannot be typed, but one that came with a stored amount may stay.
    RegularExpressionValidator {
        id: digits
        regularExpression: root.text.includes(".") ? /[0-9]*\.?[0-9]*/ : /[0-9]*/
    }

    background: FieldFrame {
        id: outline
        focused: root.activeFocus
        empty: root.length === 0 && root.preeditText === ""
        end_inset: root.rightPadding
        hint_size: root.text_size
        hint_alignment: root.horizontalAlignment
    }

    Repeater {
        model: root.password ? 1 : 0

        IconButton {
            objectName: "reveal_btn"
            x: root.width - width - 4
            y: (root.height - height) / 2
            size: 36
            icon_name: root.revealed ? "visibility_off" : "visibility"
            tip: root.revealed ? qsTrId("hide_password") : qsTrId("show_password")
            onClicked: root.revealed = !root.revealed
        }
    }
}
