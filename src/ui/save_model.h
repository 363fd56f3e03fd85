#pragma once

#include "ui/view_model.h"

namespace ui {

/// What an editor of the directory calls once a change is stored, so that the invoice page reads the
/// directory again. It calls `then`, unless that is empty, when the invoice page shows what was stored.
using SaveCallback = std::function<void(const std::function<void()>& then)>;

/// The `SaveCallback` where no page follows the directory: `then` comes at once.
inline void reload_nothing(const std::function<void()>& then)
{
    if (then)
        then();
}

/// The state of a `SaveButton`: one write at a time, in the background, with its failure reported.
class SaveModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a view-model")
    Q_PROPERTY(bool is_saving READ is_saving NOTIFY changed)

public:
    using Write = std::function<void()>;

    /// `console_prefix` starts the line that a failure prints.
    SaveModel(Page& page, QString console_prefix);

    bool is_saving() const { return is_saving_; }

    /// `collect` runs at once and may throw; the write that it returns runs on a worker thread. `on_saved`
    /// gets the text that confirms it, even when this model is gone by then.
    void run(const std::function<Write()>& collect,
             std::function<void(const QString& confirmation)> on_saved);

signals:
    void changed();

private:
    void set_saving(bool saving);

    QString console_prefix_;
    bool is_saving_ = false;
};

} // namespace ui
