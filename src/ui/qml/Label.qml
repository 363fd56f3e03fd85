import QtQuick
import Labrevo.Ui

// All text is shown through this, so that nothing a user typed is taken for markup.
Text {
    id: root

    property int size: 14
    property bool bold: false

    textFormat: Text.PlainText
    color: Colors.text
    font.family: Fonts.body
    font.pixelSize: root.size
    font.bold: root.bold
    verticalAlignment: Text.AlignVCenter
}
