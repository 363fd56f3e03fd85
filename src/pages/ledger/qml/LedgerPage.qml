import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Ledger

PageFrame {
    id: root

    required property LedgerModel model

    // In a narrow window the cards take two lines and the report buttons move up beside the title.
    readonly property bool wide: root.width >= 1340

    icon_name: "history_edu"
    title: qsTrId("history_title")
    padding: 10
    onBack: root.model.go_back()

    actions: ReportButtons {
        visible: !root.wide
        model: root.model
    }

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

    RowLayout {
        Layout.fillHeight: false
        spacing: 0

        FilterBar {
            Layout.fillWidth: false
            model: root.model
        }
        Item {
            Layout.fillWidth: true
        }
        ReportButtons {
            Layout.fillWidth: false
            visible: root.wide
            model: root.model
        }
    }

    StatCards {
        Layout.fillHeight: false
        columns: root.wide ? 6 : 3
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
