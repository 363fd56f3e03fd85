import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

Rectangle {
    id: root

    required property InvoiceModel model

    objectName: "calculator_content"
    anchors.fill: parent
    color: Colors.grey100
    enabled: !root.model.busy

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        anchors.bottomMargin: 12
        spacing: 6

        HeaderBar {
            Layout.fillHeight: false
            model: root.model
        }

        RowLayout {
            spacing: 4

            ScrollColumn {
                objectName: "entry_column"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 600
                Layout.leftMargin: -horizontal_padding
                padding: 6
                horizontal_padding: 10

                EntryCard {
                    Layout.fillWidth: true
                    form: root.model.form
                }
            }
            SummaryCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 400
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                model: root.model
            }
        }

        FooterBar {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false
            model: root.model
        }
    }
}
