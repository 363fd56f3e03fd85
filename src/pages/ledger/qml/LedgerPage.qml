import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Ledger

PageFrame {
    id: root

    required property LedgerModel model

    icon_name: "history_edu"
    title: qsTrId("history_title")
    padding: 10
    onBack: root.model.go_back()

    RowLayout {
        Layout.fillHeight: false
        spacing: 10

        TextField {
            id: search_field
            objectName: "search_field"
            Layout.fillWidth: true
            implicitHeight: 35
            text: root.model.filters.search
            text_size: 14
            hint: qsTrId("search_hint")
            icon_name: "search"
            frame.radius: 10
            frame.color: Colors.white
            frame.border_color: Colors.blue_grey200
            onTextEdited: root.model.filters.handle_search_change(search_field.text)
        }
        AllTimeBox {
            objectName: "search_all_time_cb"
            ticked: root.model.filters.all_time
            onClicked: root.model.filters.toggle_all_time()
        }
    }

    // The report buttons stand at the right end of the period's line, or under its end where the line is full.
    Item {
        id: period_row
        objectName: "period_row"

        readonly property bool fits: filter_bar.implicitWidth + 10 + report_buttons.implicitWidth <= period_row.width
        readonly property real line_height: Math.max(filter_bar.implicitHeight, report_buttons.implicitHeight)

        Layout.fillWidth: true
        Layout.fillHeight: false
        implicitHeight: period_row.fits ? period_row.line_height
                                        : filter_bar.implicitHeight + 10 + report_buttons.implicitHeight

        FilterBar {
            id: filter_bar
            y: period_row.fits ? Math.round((period_row.line_height - filter_bar.height) / 2) : 0
            width: filter_bar.implicitWidth
            height: filter_bar.implicitHeight
            model: root.model
        }
        ReportButtons {
            id: report_buttons
            x: period_row.width - report_buttons.width
            y: period_row.fits ? Math.round((period_row.line_height - report_buttons.height) / 2)
                               : filter_bar.height + 10
            width: report_buttons.implicitWidth
            height: report_buttons.implicitHeight
            model: root.model
        }
    }

    StatCards {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredWidth: 0
        model: root.model
    }

    Divider {}

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ProgressBar {
            objectName: "loading_indicator"
            width: parent.width
            visible: root.model.loading
            indeterminate: root.model.loading
        }
        InvoiceTable {
            anchors.fill: parent
            visible: !root.model.loading
            ledger: root.model
        }
    }
}
