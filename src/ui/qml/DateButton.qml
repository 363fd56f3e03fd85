import Labrevo.Ui

// Shows a day, and leads to a calendar.
Button {
    icon_name: "calendar_month"
    horizontalPadding: 14
}
