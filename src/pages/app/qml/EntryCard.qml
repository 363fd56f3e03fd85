import QtQuick
import QtQuick.Layouts
import Labrevo.Ui
import Labrevo.App

// Where the invoice is composed.
Card {
    id: root

    required property FormModel form

    component Rule: Divider {
        color: Colors.blue50
    }

    elevation: 3

    RowLayout {
        spacing: 15

        Dropdown {
            objectName: "clinic_dropdown"
            Layout.fillWidth: true
            implicitHeight: 50
            choice: root.form.clinic.clinics
            label: qsTrId("clinic_cho")
            hint: qsTrId("clinic_hint")
            text_size: 15
            frame.border_width: 2
        }
        Dropdown {
            objectName: "doctor_selector"
            Layout.fillWidth: true
            choice: root.form.clinic.doctors
            label: qsTrId("select_doctor")
        }
    }

    Rule {
        implicitHeight: 5
    }

    RowLayout {
        spacing: 15

        Dropdown {
            objectName: "technician_dropdown"
            Layout.fillWidth: true
            visible: !root.form.technician.is_distributed
            choice: root.form.technician.technicians
            label: qsTrId("select_technician")
        }
        DistributionBox {
            Layout.fillWidth: true
            Layout.preferredWidth: patient_input.implicitWidth
            visible: root.form.technician.is_distributed
            technician: root.form.technician
        }
        TextField {
            id: patient_input
            objectName: "patient_input"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            label: qsTrId("patient_name")
            hint: qsTrId("patient_hint")
            text: root.form.patient
            onTextEdited: root.form.patient = text
        }
    }

    Rule {
        implicitHeight: 5
    }

    ChartHeading {
        editor: root.form.editor
        stacked: root.width < 750
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 15
        Layout.bottomMargin: 15
        spacing: 5

        TeethRow {
            objectName: "teeth_row1"
            chart: root.form.editor.chart
            upper: true
        }
        TeethRow {
            objectName: "teeth_row2"
            chart: root.form.editor.chart
            upper: false
        }
    }

    Rule {
        implicitHeight: 10
    }

    WorkEntry {
        editor: root.form.editor
    }

    Rule {
        implicitHeight: 10
    }

    RowLayout {
        spacing: 10

        TextField {
            objectName: "expenses_input"
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            label: qsTrId("expenses_label")
            hint: "0.00"
            icon_name: "monetization_on"
            digits_only: true
            text: root.form.expenses
            onTextEdited: root.form.expenses = text
        }
        TextField {
            objectName: "discount_input"
            Layout.fillWidth: true
            Layout.preferredWidth: 300
            label: qsTrId("discount_hint")
            icon_name: "loyalty"
            text_size: 12
            text: root.form.items.discount
            onTextEdited: root.form.items.discount = text
        }
    }

    TextArea {
        objectName: "notes_input"
        Layout.fillWidth: true
        Layout.topMargin: 4
        rightPadding: 42
        label: qsTrId("notes_hint")
        icon_name: "note_alt"
        text: root.form.notes
        onEdited: root.form.notes = text

        CheckBox {
            objectName: "include_notes_cb"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 5
            tip: qsTrId("include_notes_cb")
            ticked: root.form.include_notes
            onClicked: root.form.include_notes = !root.form.include_notes
        }
    }
}
