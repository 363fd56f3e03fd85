import Labrevo.Ui

// A field in the look of this page's forms.
TextField {
    implicitHeight: 48
    frame.label_size: 12
    frame.label_color: Colors.blue_grey500
    frame.border_color: Colors.blue_grey200
    frame.focus_color: Colors.blue700
    frame.padding: 12
}
