import Labrevo.Ui

// A flat button with a border.
Button {
    fill: Colors.transparent
    border_color: Colors.blue_grey300
}
