import QtQuick
import Labrevo.Ui

// One column of an EditableGrid; its heading starts where its fields do.
TableColumn {
    title_alignment: Text.AlignLeft
}
