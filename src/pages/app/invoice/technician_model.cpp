/*
 * Offers the technicians for an invoice, along with entries for nobody and for sharing the work
 * out. A single technician is held as the key in `technicians_`, a distribution as rows in
 * `shares_` with its text in `custom_tech_work_`. Both a loaded invoice's technician and a saved
 * distribution are meant to come in through `assign()`, which sets the two forms together.
 */
#include "app/invoice/technician_model.h"

#include "app/invoice/distribution_dialog_model.h"
#include "database/profile.h"

namespace app {
namespace {

constexpr auto kNobody = "";
constexpr auto kDistribute = "MULTIPLE";

} // namespace

TechnicianModel::TechnicianModel(ui::Page& page)
    : ViewModel(page)
{
    connect(&technicians_, &ui::ChoiceModel::picked, this, &TechnicianModel::on_technician_select);
    reload_directory();
}

QString TechnicianModel::technician_text() const
{
    return is_distributed() ? custom_tech_work_ : technicians_.key();
}

void TechnicianModel::reload_directory()
{
    names_ = database::get_my_info().technician_names();
    refresh();
    // The names may have changed, so the choice goes back to nobody.
    technicians_.set_value(kNobody);
}

// Rewords the two fixed entries from the names already held, without reading the profile again.
void TechnicianModel::refresh()
{
    QList<ui::Option> options{{kNobody, t("not_specified")}, {kDistribute, t("btn_distribute_work")}};
    for (const QString& name : std::as_const(names_))
        options.append({name, name});
    technicians_.set_options(options);
}

void TechnicianModel::assign(const QString& technician_text, const records::Distribution& rows)
{
    shares_.set_rows(rows);
    custom_tech_work_ = is_distributed() ? technician_text : QString();
    // A distribution, or a name that isn't in the directory, leaves the choice at nobody.
    technicians_.set_value(!is_distributed() && names_.contains(technician_text) ? technician_text : kNobody);
    is_expanded_ = false;
    emit changed();
}

void TechnicianModel::open_distribution_dialog()
{
    auto dialog = std::make_unique<DistributionDialogModel>(page_, names_, distribution());
    connect(dialog.get(), &DistributionDialogModel::saved, this, [this](const records::Distribution& rows) {
        assign(records::format_technician_text(rows), rows);
    });
    page_.open_dialog(std::move(dialog));
}

void TechnicianModel::toggle_custom_work_view()
{
    is_expanded_ = !is_expanded_;
    emit changed();
}

void TechnicianModel::on_technician_select(const QString& key)
{
    if (key != kDistribute)
        return;
    // The entry is a command and not a technician. Without this step, cancelling the dialog would
    // leave "MULTIPLE" as the key, which `technician_text()` could return as a name.
    technicians_.set_value(kNobody);
    open_distribution_dialog();
}

} // namespace app
