#pragma once

#include "ui/view_model.h"

namespace spending {

/// The tag of the page's calendars.
inline constexpr auto kPickerTag = "outlays_overlay";

/// A folding panel whose form stores an outlay. It folds once it has done so.
class PanelModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool is_expanded READ is_expanded NOTIFY is_expanded_changed)
    Q_PROPERTY(bool is_storing READ is_storing NOTIFY is_storing_changed)

public:
    bool is_expanded() const { return is_expanded_; }
    bool is_storing() const { return is_storing_; }

    Q_INVOKABLE void toggle();

signals:
    void is_expanded_changed();
    void is_storing_changed();
    void outlay_stored();

protected:
    using ViewModel::ViewModel;

    /// Runs `write` in the background. It tells whether it stored the outlay, and `done` is told the same.
    /// When it throws, the form stays as it is.
    void store(std::function<bool()> write, std::function<void(bool)> done);

    void show_bad_amount();

private:
    void set_expanded(bool expanded);
    void set_storing(bool storing);

    bool is_expanded_ = false;
    bool is_storing_ = false;
};

} // namespace spending
