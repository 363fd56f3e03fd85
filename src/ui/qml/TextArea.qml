import QtQuick
import QtQuick.Templates as T
import Labrevo.Ui

// An outlined field that grows with its lines. Bind `text`, and write it back in `onEdited`.
T.TextArea {
    id: root

    property alias label: outline.label
    property alias icon_name: outline.icon_name
    property int minimum_lines: 2

    signal edited

    implicitWidth: 200
    implicitHeight: Math.max(root.contentHeight, root.minimum_lines * metrics.lineSpacing) + 2 * root.padding
    padding: 13
    leftPadding: outline.text_inset
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Colors.text
    selectionColor: Colors.blue200
    selectedTextColor: Colors.text
    selectByMouse: true
    font.family: Fonts.body
    font.pixelSize: 13
    Accessible.name: root.label

    onTextChanged: if (root.activeFocus) root.edited()
    Keys.onTabPressed: root.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

    FontMetrics {
        id: metrics
        font: root.font
    }

    background: FieldFrame {
        id: outline
        focused: root.activeFocus
        empty: root.length === 0 && root.preeditText === ""
        end_inset: root.rightPadding
        first_line_centre: root.padding + metrics.lineSpacing / 2
    }
}
