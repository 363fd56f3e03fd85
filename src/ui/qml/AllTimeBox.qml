import Labrevo.Ui

// Sets the period of a PeriodPicker aside.
CheckBox {
    caption: qsTrId("all_time")
    box_color: Colors.blue100
    mark_color: Colors.blue900
}
