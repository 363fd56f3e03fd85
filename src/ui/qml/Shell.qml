import QtQuick
import QtQuick.Templates as T
import Labrevo.Ui

// The window; ui::Page puts the views into its two places.
Window {
    id: root

    readonly property alias base_place: base_item
    readonly property alias top_place: top_item
    readonly property bool covered: top_item.children.length > 0

    signal backRequested

    function show_snack(text: string, color_name: string, duration: int): void {
        snack_place.active = true;
        (snack_place.item as SnackBar).show(text, color_name, duration);
    }

    width: 1366
    height: 900
    minimumWidth: 1100
    minimumHeight: 700
    color: Colors.white
    visible: true

    // For the folder picker that Qt draws where the system has none: its own choice is white on pale blue.
    palette.window: Colors.white
    palette.highlight: Colors.blue700
    palette.highlightedText: Colors.blue900

    // Disabled as well as hidden, or a field under the top view would keep the keyboard.
    Item {
        id: base_item
        anchors.fill: parent
        visible: !root.covered
        enabled: !root.covered
    }

    Item {
        id: top_item
        anchors.fill: parent
    }

    // Made when first needed: the window shows the sooner, before any text or font is loaded.
    Loader {
        id: snack_place
        parent: root.T.Overlay.overlay
        y: root.height - snack_place.height
        z: 1000
        width: root.width
        active: false

        sourceComponent: SnackBar {}
    }

    Shortcut {
        sequence: "Alt+Left"
        enabled: root.covered
        onActivated: root.backRequested()
    }
}
