pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Labrevo.Ui

// A framed table under a fixed heading. Its delegate is a TableRow; only the rows in sight are made.
// It scrolls sideways when its columns do not fit, even narrowed, and is as tall as its rows unless it is given a
// height.
Rectangle {
    id: root

    property list<TableColumn> columns
    property alias model: list.model
    property alias delegate: list.delegate
    readonly property alias view: list

    // Items that follow the last row.
    property alias footer: footer_place.data

    // Or every column keeps its own width, and the table is no wider than its columns.
    property bool fills: true
    property int column_spacing: 15
    property int row_height: 45
    property int heading_height: 40
    property int heading_size: 10
    property bool heading_capitals: true
    property color heading_color: Colors.blue_grey800
    property color heading_fill: Colors.blue_grey50
    property color frame_color: Colors.blue_grey200
    property color row_line_color: Colors.blue_grey100
    property color column_line_color: Colors.blue_grey50

    // What lies behind the table; it masks the rows at the rounded corners.
    property color surround: Colors.grey50

    // For rows so rich that making a screenful at once would stall the window; 0 for no limit.
    property int rows_per_frame: 0
    property real unrolled_height: root.rows_per_frame * root.row_height
    readonly property bool unrolling: list.displayMarginEnd < 0 && root.unrolled_height < list.contentHeight

    readonly property real total_stretch: root.sum(column => column.stretch)
    readonly property real natural_width: root.sum(column => column.width + root.column_spacing)
    readonly property real spare_width: root.fills ? Math.max(0, root.width - root.natural_width) : 0
    readonly property real shrinking_width: root.sum(column => column.shrinks ? column.width : 0)
    readonly property real lacking_width: root.width > 0 ? Math.max(0, root.natural_width - root.width) : 0
    readonly property real missing_width: Math.min(root.shrinking_width / 2, root.lacking_width)
    readonly property real least_width: root.natural_width - root.missing_width
    readonly property int bar_room: root.width > 0 && root.width < root.least_width ? 10 : 0

    readonly property Item focused: root.Window.activeFocusItem

    function sum(measure: var): real {
        let total = 0;
        for (let i = 0; i < root.columns.length; ++i)
            total += measure(root.columns[i]);
        return total;
    }

    function span_of(column: TableColumn): real {
        const own = column.width + root.column_spacing;
        const share = root.total_stretch > 0 ? column.stretch / root.total_stretch : own / root.natural_width;
        const loss = column.shrinks ? column.width / root.shrinking_width * root.missing_width : 0;
        return Math.floor(own + share * root.spare_width - loss);
    }

    function adopt(column: TableColumn): void {
        column.span = Qt.binding(() => root.span_of(column));
        column.padding = root.column_spacing / 2;
        column.line_color = root.column_line_color;
    }

    // Brings into sight the control that Tab has reached, and the rows that Tab can reach from it.
    function reveal_focused(): void {
        const reason = (root.focused as T.Control)?.focusReason ?? (root.focused as T.TextField)?.focusReason;
        if (!list.activeFocus || (reason !== Qt.TabFocusReason && reason !== Qt.BacktabFocusReason))
            return;
        const place = root.focused.mapToItem(list.contentItem, 0, 0);
        const row = list.indexAt(place.x, place.y + root.focused.height / 2);
        if (row < 0) {
            list.positionViewAtEnd();
            list.contentY = Math.max(list.originY, footer_place.y + footer_place.height - list.height);
            return;
        }
        for (const index of [row - 1, row + 1, row])
            list.positionViewAtIndex(index, ListView.Contain);
        sideways.contentX = Math.min(place.x, Math.max(sideways.contentX, place.x + root.focused.width - root.width));
    }

    implicitWidth: root.natural_width
    Layout.maximumWidth: root.fills ? Infinity : root.natural_width
    implicitHeight: root.heading_height + list.contentHeight + list.bottomMargin + root.bar_room
    radius: 12
    color: Colors.white
    clip: true

    onFocusedChanged: {
        root.reveal_focused();
        TabOrder.top_to_bottom(list.contentItem);
    }

    // A step for each frame that the window draws: a timer would step many times between two frames, and the
    // next frame would make all those rows at once.
    Connections {
        target: root.Window.window
        enabled: root.unrolling

        function onAfterAnimating(): void {
            root.unrolled_height += root.rows_per_frame * root.row_height;
        }
    }

    Flickable {
        id: sideways
        anchors.fill: parent
        contentWidth: Math.max(root.width, root.least_width)
        interactive: sideways.contentWidth > sideways.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.horizontal: ScrollBar {
            horizontalPadding: root.radius
        }

        Rectangle {
            width: sideways.contentWidth
            height: root.heading_height
            color: root.heading_fill

            Row {
                Repeater {
                    model: root.columns

                    Label {
                        id: heading

                        required property TableColumn modelData

                        objectName: "heading"
                        width: heading.modelData.span
                        height: root.heading_height
                        leftPadding: heading.horizontalAlignment === Text.AlignHCenter ? 0 : root.column_spacing / 2
                        rightPadding: heading.leftPadding
                        text: heading.modelData.title
                        size: root.heading_size
                        bold: true
                        color: heading.modelData.title_color.a > 0 ? heading.modelData.title_color : root.heading_color
                        font.capitalization: root.heading_capitals ? Font.AllUppercase : Font.MixedCase
                        horizontalAlignment: heading.modelData.title_alignment
                        wrapMode: Text.WordWrap

                        Component.onCompleted: root.adopt(heading.modelData)
                    }
                }
            }
        }

        ListView {
            id: list
            y: root.heading_height
            width: sideways.contentWidth
            height: root.height - list.y - root.bar_room
            bottomMargin: footer_place.height
            displayMarginEnd: root.rows_per_frame > 0 ? Math.min(0, root.unrolled_height - list.height) : 0
            interactive: list.contentHeight + list.bottomMargin > list.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            T.ScrollBar.vertical: ScrollBar {
                parent: root
                x: root.width - width
                y: list.y
                height: list.height
            }

            // Not the view's own footer, which Qt 6.4 cannot make from a bound component.
            Column {
                id: footer_place
                parent: list.contentItem
                x: sideways.contentX
                y: list.originY + list.contentHeight
                width: root.width
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        visible: root.radius > 0
        radius: root.radius + border.width
        color: Colors.transparent
        border.width: 6
        border.color: root.surround
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Colors.transparent
        border.color: root.frame_color
    }
}
