import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.Catalogue

Item {
    id: root

    required property ClinicModel clinic

    objectName: "clinic_tab"

    RowLayout {
        id: header
        x: 10
        width: root.width - 20
        spacing: 10

        Icon {
            name: "business"
            color: Colors.blue_grey400
        }
        Label {
            objectName: "clinic_title"
            Layout.fillWidth: true
            text: root.clinic.title
            size: 16
            elide: Text.ElideRight
        }
        IconButton {
            objectName: "rename_clinic_btn"
            icon_name: "edit"
            icon_color: Colors.blue400
            tip: qsTrId("tooltip_rename_clinic")
            onClicked: root.clinic.rename_clinic_click()
        }
        IconButton {
            objectName: "delete_clinic_btn"
            icon_name: "delete_forever"
            icon_color: Colors.red400
            tip: qsTrId("tooltip_delete_clinic")
            onClicked: root.clinic.delete_clinic_click()
        }
    }

    Card {
        id: card
        y: header.height + 10
        width: Math.min(root.width, prices.implicitWidth + 2 * card.padding)
        height: Math.min(prices.full_height + 2 * card.padding, root.height - card.y)
        padding: 10

        EditableGrid {
            id: prices
            Layout.fillWidth: true
            Layout.fillHeight: true
            grid: root.clinic.grid
            add_caption: "➕ Додати рядок"
            table.fills: false
            table.radius: 8
            table.row_height: 40
            table.surround: card.color
            table.frame_color: Colors.grey200
            table.row_line_color: Colors.grey100
            table.column_line_color: Colors.grey100
            columns: [
                GridColumn { title: qsTrId("col_id"); width: 37 },
                GridColumn { title: qsTrId("col_work"); width: 280; shrinks: true },
                GridColumn { title: qsTrId("col_price"); width: 65 },
                GridColumn { title: qsTrId("col_address"); width: 345; shrinks: true },
                GridColumn { title: qsTrId("col_doctor"); width: 175; shrinks: true },
                GridColumn { title: qsTrId("col_email"); width: 213; shrinks: true }
            ]
        }
    }
}
