import QtQuick

// One column of a DataTable.
QtObject {
    property string title
    property real width: 100
    property int alignment: Text.AlignLeft
    property int title_alignment: Text.AlignHCenter

    // Transparent for the table's own heading colour.
    property color title_color: "transparent"

    // Its share of the width that is left over; with none given, all columns widen alike.
    property real stretch: 0

    // Narrower, by as much as its part of those that shrink, while the table lacks the room for all columns. Only
    // a table without such columns, or one that has lost half their width, scrolls sideways.
    property bool shrinks: false

    // Set by the table. The span is the width in force, with the padding on both sides.
    property real span: 0
    property real padding: 0
    property color line_color
}
