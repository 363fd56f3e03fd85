pragma Singleton
import QtQuick

// The fonts that ship inside the program.
QtObject {
    id: root

    readonly property string body: root.regular_face.name
    readonly property string monospace: root.monospace_face.name
    readonly property string icons: root.icon_face.name

    // The program's regular and bold families, the faces that the documents are printed in.
    readonly property FontLoader regular_face: FontLoader { source: "qrc:/labrevo/DejaVuSans.ttf" }
    readonly property FontLoader bold_face: FontLoader { source: "qrc:/labrevo/DejaVuSansMono-Bold.ttf" }
    // Bold text in the window is the body's own bold face, which ships too so that it looks alike on every machine.
    readonly property FontLoader body_bold_face: FontLoader { source: "qrc:/labrevo/DejaVuSans-Bold.ttf" }
    readonly property FontLoader monospace_face: FontLoader { source: "qrc:/labrevo/DejaVuSansMono.ttf" }
    readonly property FontLoader icon_face: FontLoader { source: "qrc:/labrevo/MaterialIcons-Regular.ttf" }
}
