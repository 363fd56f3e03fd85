/*
 * Edits a shade record through four choices: three zones and transparency. The constructor parses
 * the record into the choices, and saving builds a new record from their keys and emits it.
 * Parsing and writing both use the language of the page's preferences.
 */
#include "app/invoice/shade_dialog_model.h"

#include "records/shade.h"

namespace app {
namespace {

// Built once and shared by the three zones. The blank first entry lets a zone go without a shade.
void offer_shades(ui::ChoiceModel& zone, const QString& chosen)
{
    static const QStringList vita_colors{
        "",    "A1",    "A2",    "A3",    "A3.5", "A4",  "B1",    "B2",    "B3",    "B4",    "C1",
        "C2",  "C3",    "C4",    "D2",    "D3",   "D4",  "BL1",   "BL2",   "BL3",   "BL4",   "1M1",
        "1M2", "2L1.5", "2L2.5", "2M1",   "2M2",  "2M3", "2R1.5", "2R2.5", "3L1.5", "3L2.5", "3M1",
        "3M2", "3M3",   "4L1.5", "4L2.5", "4M1",  "4M2", "4M3",   "5M1",   "5M2",   "5M3",
    };
    zone.set_keys(vita_colors);
    zone.set_value(chosen);
}

} // namespace

ShadeDialogModel::ShadeDialogModel(ui::Page& page, const QString& record)
    : DialogModel(page, "shade_dlg", "Labrevo/App/ShadeDialog")
{
    const records::Shade shade = records::parse_shade(record, page_.preferences().language);
    offer_shades(cervical_, shade.cervical);
    offer_shades(body_, shade.body);
    offer_shades(incisal_, shade.incisal);

    // Three states: the blank entry stands for a transparency that isn't given, which differs from
    // "no".
    transparency_.set_options({{"", ""}, {"yes", t("yes")}, {"no", t("no")}});
    if (shade.transparency)
        transparency_.set_value(*shade.transparency ? "yes" : "no");
}

void ShadeDialogModel::save_shade_data()
{
    records::Shade shade{.cervical = cervical_.key(), .body = body_.key(), .incisal = incisal_.key()};
    // Blank leaves the field unset; otherwise "yes" gives true and "no" gives false.
    if (!transparency_.key().isEmpty())
        shade.transparency = transparency_.key() == "yes";

    close();
    emit saved(records::shade_record(shade, page_.preferences().language));
}

} // namespace app
