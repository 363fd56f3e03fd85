pragma Singleton
import QtQuick

// The Material palette by name. A hue without a number is its shade 500.
QtObject {
    id: root

    // For colours that a view-model names; an empty name gives the fallback.
    function named(name: string, fallback: color): color {
        return name === "" ? fallback : root[name];
    }

    readonly property color text: "#1a1c1e"
    readonly property color muted_text: root.blue_grey700
    readonly property color primary: root.blue800
    readonly property color raised: "#f1f4f9"
    readonly property color outline_variant: "#c3c7cf"
    readonly property color scrim: "#80000000"

    readonly property color white: "#ffffff"
    readonly property color black: "#000000"
    readonly property color transparent: "transparent"

    readonly property color red: root.red500
    readonly property color red50: "#ffebee"
    readonly property color red100: "#ffcdd2"
    readonly property color red200: "#ef9a9a"
    readonly property color red400: "#ef5350"
    readonly property color red500: "#f44336"
    readonly property color red600: "#e53935"
    readonly property color red700: "#d32f2f"
    readonly property color red800: "#c62828"

    readonly property color purple50: "#f3e5f5"
    readonly property color purple400: "#ab47bc"
    readonly property color purple700: "#7b1fa2"

    readonly property color blue: root.blue500
    readonly property color blue50: "#e3f2fd"
    readonly property color blue100: "#bbdefb"
    readonly property color blue200: "#90caf9"
    readonly property color blue400: "#42a5f5"
    readonly property color blue500: "#2196f3"
    readonly property color blue600: "#1e88e5"
    readonly property color blue700: "#1976d2"
    readonly property color blue800: "#1565c0"
    readonly property color blue900: "#0d47a1"

    readonly property color light_blue600: "#039be5"
    readonly property color light_blue800: "#0277bd"

    readonly property color teal50: "#e0f2f1"
    readonly property color teal400: "#26a69a"
    readonly property color teal700: "#00796b"

    readonly property color green: root.green500
    readonly property color green50: "#e8f5e9"
    readonly property color green100: "#c8e6c9"
    readonly property color green200: "#a5d6a7"
    readonly property color green400: "#66bb6a"
    readonly property color green500: "#4caf50"
    readonly property color green600: "#43a047"
    readonly property color green700: "#388e3c"
    readonly property color green800: "#2e7d32"

    readonly property color amber50: "#fff8e1"
    readonly property color amber100: "#ffecb3"
    readonly property color amber700: "#ffa000"

    readonly property color orange: root.orange500
    readonly property color orange50: "#fff3e0"
    readonly property color orange400: "#ffa726"
    readonly property color orange500: "#ff9800"
    readonly property color orange700: "#f57c00"
    readonly property color orange800: "#ef6c00"

    readonly property color brown500: "#795548"

    readonly property color grey: root.grey500
    readonly property color grey50: "#fafafa"
    readonly property color grey100: "#f5f5f5"
    readonly property color grey200: "#eeeeee"
    readonly property color grey300: "#e0e0e0"
    readonly property color grey400: "#bdbdbd"
    readonly property color grey500: "#9e9e9e"
    readonly property color grey600: "#757575"
    readonly property color grey700: "#616161"
    readonly property color grey800: "#424242"

    readonly property color blue_grey: root.blue_grey500
    readonly property color blue_grey50: "#eceff1"
    readonly property color blue_grey100: "#cfd8dc"
    readonly property color blue_grey200: "#b0bec5"
    readonly property color blue_grey300: "#90a4ae"
    readonly property color blue_grey400: "#78909c"
    readonly property color blue_grey500: "#607d8b"
    readonly property color blue_grey700: "#455a64"
    readonly property color blue_grey800: "#37474f"
    readonly property color blue_grey900: "#263238"
}
