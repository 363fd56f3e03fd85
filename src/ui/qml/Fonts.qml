pragma Singleton
import QtQuick

// The fonts that ship inside the program.
QtObject {
    id: root

    readonly property string body: root.regular_face.name
    readonly property string monospace: root.monospace_face.name
    readonly property string icons: root.icon_face.name

    readonly property FontLoader regular_face: FontLoader { source: "qrc:/labrevo/DejaVuSans.ttf" }
    readonly property FontLoader bold_face: FontLoader { source: "qrc:/labrevo/DejaVuSans-Bold.ttf" }
    readonly property FontLoader monospace_face: FontLoader { source: "qrc:/labrevo/DejaVuSansMono.ttf" }
    readonly property FontLoader icon_face: FontLoader { source: "qrc:/labrevo/MaterialIcons-Regular.ttf" }
}
