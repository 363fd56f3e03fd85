/*
 * Hands one `Notice` to QML as read-only properties, with its paragraphs behind a list model of
 * their own. The notice is taken by value and every property is `CONSTANT`, so bindings are not
 * told of a change and a different text needs a new model. `Page::show_notice` makes the model and
 * gives it away; from there it lives as long as the dialog's `Scene`.
 */
#pragma once

#include "ui/dialog_model.h"
#include "ui/list_model.h"

namespace ui {

/// Shows a `Notice`, and calls exactly one of its two handlers once it has closed.
class NoticeModel : public DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString icon_color READ icon_color CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString title_color READ title_color CONSTANT)
    Q_PROPERTY(bool title_bold READ title_bold CONSTANT)
    Q_PROPERTY(QAbstractItemModel* paragraphs READ paragraphs CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(bool shows_scroll_bar READ shows_scroll_bar CONSTANT)
    Q_PROPERTY(QString cancel_text READ cancel_text CONSTANT)
    Q_PROPERTY(QString accept_text READ accept_text CONSTANT)
    Q_PROPERTY(QString accept_color READ accept_color CONSTANT)
    Q_PROPERTY(QString accept_fill READ accept_fill CONSTANT)
    Q_PROPERTY(bool accept_bold READ accept_bold CONSTANT)
    Q_PROPERTY(int accept_radius READ accept_radius CONSTANT)
    Q_PROPERTY(bool accept_first READ accept_first CONSTANT)
    Q_PROPERTY(QString cancel_color READ cancel_color CONSTANT)

public:
    NoticeModel(Page& page, Notice notice);

    QString icon() const { return notice_.icon; }
    QString icon_color() const { return notice_.icon_color; }
    QString title() const { return notice_.title; }
    QString title_color() const { return notice_.title_color; }
    bool title_bold() const { return notice_.title_bold; }
    // Not const like the other getters, because QML gets a mutable pointer to a member. The model
    // still owns it, so the pointer is valid only while this object lives.
    QAbstractItemModel* paragraphs() { return &paragraphs_; }
    int width() const { return notice_.width; }
    int height() const { return notice_.height; }
    bool shows_scroll_bar() const { return notice_.shows_scroll_bar; }
    QString cancel_text() const { return notice_.cancel_text; }
    QString accept_text() const { return notice_.accept_text; }
    QString accept_color() const { return notice_.accept_color; }
    QString accept_fill() const { return notice_.accept_fill; }
    bool accept_bold() const { return notice_.accept_bold; }
    int accept_radius() const { return notice_.accept_radius; }
    bool accept_first() const { return notice_.accept_first; }
    QString cancel_color() const { return notice_.cancel_color; }

    Q_INVOKABLE void accept();

private:
    using Paragraph = Notice::Paragraph;

    Notice notice_;
    bool accepted_ = false;
    // Each pair ties the name by which a QML delegate asks for a value to the field that holds it.
    // The names agree except for `color`, which goes out as `color_name`; renaming one here breaks
    // the delegates that use it.
    ListModel<Paragraph> paragraphs_{
        {"text", &Paragraph::text},
        {"size", &Paragraph::size},
        {"bold", &Paragraph::bold},
        {"color_name", &Paragraph::color},
        {"rule_above", &Paragraph::rule_above},
        {"italic", &Paragraph::italic},
        {"monospace", &Paragraph::monospace},
    };
};

} // namespace ui
