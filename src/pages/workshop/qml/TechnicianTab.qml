import QtQuick
import Labrevo.Ui

// One technician's processes and their pay.
Rectangle {
    id: root

    required property GridModel grid

    implicitHeight: processes.full_height + hint.height + 30
    radius: 12
    color: Colors.transparent
    border.color: Colors.blue_grey100

    EditableGrid {
        id: processes
        anchors.fill: parent
        anchors.margins: 15
        anchors.bottomMargin: hint.height + 15
        grid: root.grid
        add_caption: qsTrId("btn_add_row")
        table.fills: false
        table.radius: 0
        table.color: Colors.transparent
        table.heading_fill: Colors.transparent
        table.frame_color: Colors.transparent
        table.row_line_color: Colors.transparent
        table.column_line_color: Colors.transparent
        columns: [
            GridColumn { title: qsTrId("col_id"); width: 40 },
            GridColumn { title: qsTrId("col_tech_process"); width: 500 },
            GridColumn { title: qsTrId("col_price"); width: 150 }
        ]
    }

    Label {
        id: hint
        anchors.top: processes.bottom
        x: 30
        width: root.width - 60
        topPadding: 30
        bottomPadding: 10
        text: "Більше налаштувань лабораторії з'явиться у наступних оновленнях... А поки-що тут напишіть "
              + "зарплатні ціни для кожного техніка за кожен процес (для автонарахування зарплати)"
        size: 12
        color: Colors.blue_grey300
        font.italic: true
        wrapMode: Text.Wrap
    }
}
