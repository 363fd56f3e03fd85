#pragma once

#include "ui/choice_model.h"
#include "ui/view_model.h"

namespace app {

/// Who does the work: one technician, or several among whom it is distributed.
class TechnicianModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form")
    Q_PROPERTY(ui::ChoiceModel* technicians READ technicians CONSTANT)
    Q_PROPERTY(bool is_distributed READ is_distributed NOTIFY changed)
    Q_PROPERTY(bool is_expanded MEMBER is_expanded_ NOTIFY changed)
    Q_PROPERTY(QString custom_tech_work MEMBER custom_tech_work_ NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* shares READ shares CONSTANT)

public:
    explicit TechnicianModel(ui::Page& page);

    ui::ChoiceModel* technicians() { return &technicians_; }
    bool is_distributed() const { return !distribution().isEmpty(); }
    QAbstractItemModel* shares() { return &shares_; }

    /// Empty while nobody is chosen.
    QString technician_text() const;
    const records::Distribution& distribution() const { return shares_.rows(); }

    /// Reads the laboratory's technicians anew, and chooses none of them. A distribution stays.
    void reload_directory();

    /// Words the options in the language in force.
    void refresh();

    /// Distributes the work as `rows`; without any, chooses the technician of that name if there is one.
    void assign(const QString& technician_text, const records::Distribution& rows);

    Q_INVOKABLE void open_distribution_dialog();
    Q_INVOKABLE void toggle_custom_work_view();
    Q_INVOKABLE void clear_custom_work() { assign({}, {}); }

signals:
    void changed();

private:
    using Share = records::DistributionRow;

    void on_technician_select(const QString& key);

    QStringList names_;
    ui::ChoiceModel technicians_;
    QString custom_tech_work_;
    bool is_expanded_ = false;
    ui::ListModel<Share> shares_{
        {"tech", &Share::tech},
        {"proc", &Share::proc},
        {"qty_text", [](const Share& share) { return 'x' + share.qty; }},
    };
};

} // namespace app
