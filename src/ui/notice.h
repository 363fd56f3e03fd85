#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace ui {

/// A message or a question in a dialog. Icons go by their names in the icon font and colours by their
/// names in Colors.qml; an empty one is the default.
struct Notice {
    struct Paragraph {
        QString text;
        int size = 14;
        bool bold = false;
        QString color;
        bool rule_above = false;
        bool italic = false;
        bool monospace = false;
    };

    QString tag;
    QString icon;
    QString icon_color;
    QString title;
    QString title_color;
    bool title_bold = false;
    QList<Paragraph> paragraphs;
    int width = 400;
    int height = 0;                ///< Of the paragraphs, which scroll beyond it; 0 for as much as they need.
    bool shows_scroll_bar = false; ///< Also while nothing lies beyond the height.

    QString cancel_text; ///< Empty for a message, which has one button only.
    QString accept_text;
    QString accept_color; ///< Of the caption.
    QString accept_fill;  ///< Makes it a raised button.
    bool accept_bold = false;
    int accept_radius = -1;    ///< Of its corners; -1 for round ends.
    bool accept_first = false; ///< Left of the cancel button.
    QString cancel_color;

    bool keeps_earlier = false; ///< Covers an open dialog with the same tag, instead of replacing it.

    std::function<void()> on_accept;
    std::function<void()> on_dismiss; ///< Cancel, Esc or a click outside.
};

} // namespace ui
