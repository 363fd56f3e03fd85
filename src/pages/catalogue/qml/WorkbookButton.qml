import Labrevo.Ui
import Labrevo.Catalogue

// Starts the import or the export, unless the editor is busy with either or with saving.
OutlinedButton {
    id: root

    required property DatabaseManager editor

    implicitHeight: 40
    horizontalPadding: 15
    radius: 8
    visible: !root.editor.saving.is_saving
    enabled: !root.editor.workbook.running
    text_color: Colors.blue900
}
