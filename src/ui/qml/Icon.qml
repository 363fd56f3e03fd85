import QtQuick
import Labrevo.Ui

// A Material icon by its name in the icon font, such as "arrow_back".
Item {
    id: root

    property alias name: glyph.text
    property alias color: glyph.color
    property int size: 24

    implicitWidth: root.size
    implicitHeight: root.size

    Text {
        id: glyph
        objectName: "icon_glyph"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: Colors.muted_text
        font.family: Fonts.icons
        font.pixelSize: root.size
    }
}
