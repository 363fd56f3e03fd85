import Labrevo.Ui

// A flat button.
Button {
    fill: Colors.transparent
    horizontalPadding: 12
}
