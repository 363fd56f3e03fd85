/*
 * Measures the two kinds of PDF that the typesetter makes. A technician sheet is compared with a
 * bare PDF of similar text and pictures, and its file size has a limit of its own. A period report
 * is compared with a report a tenth as long, which shows whether the time grows in step with the
 * rows. The profile must be seeded before it is read, since both documents take it.
 */
#include "config/tooth_pictures.h"
#include "daybook/history.h"
#include "harness/harness.h"
#include "harness/sample_history.h"
#include "support/lab.h"
#include "support/seed.h"
#include "typesetter/fonts.h"
#include "typesetter/pdf_invoice.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace {

using typesetter::PDFInvoice;

/// The baseline: a line in each of the two fonts, and the 32 tooth pictures.
void write_bare_pdf(const QString& path)
{
    QPdfWriter pdf(path);
    QPainter painter(&pdf);
    // Without this hint Qt may store the pictures as lossy JPEG, which is different work.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (const bool is_bold : {false, true}) {
        painter.setFont(typesetter::document_font(is_bold, 160));
        painter.drawText(0, is_bold ? 200 : 400, "The quick brown fox jumps over the lazy dog 0123456789");
    }
    for (int tooth = 1; tooth <= 32; ++tooth) {
        const QImage picture(config::get_tooth_image_path(tooth).value_or(""));
        // Pictures are 200 wide at steps of 250: tooth 1 starts at 250 and tooth 32 at 8000, with
        // gaps of 50.
        painter.drawImage(QRect(tooth * 250, 600, 200, 300), picture);
    }
}

void measure_technician_sheet(const QString& path, const records::LabProfile& profile)
{
    const records::InvoiceDraft draft = support::sample_draft();
    const typesetter::TechnicianSheet sheet{
        .heading = {"260305143000", "2026-03-05 14:30", draft.clinic_info, draft.doctor, draft.doctor_email,
                    draft.patient},
        .items = draft.items,
        .internal_num = "001",
        .tech_data = {{"Anna", "Milling", "2"}, {"Ivan", "Casting", "1"}},
    };
    bench::compare("A technician sheet", 1.5, {[&] { PDFInvoice::generate_internal(path, profile, sheet); }},
                   {[&] { write_bare_pdf(path + ".bare"); }});
    // Reads the file that the timed goes have left, so it must come after `compare`. A KB is 1000
    // bytes here, which makes the limit 300,000 bytes.
    bench::expect_at_most("The size of a technician sheet", 300,
                          static_cast<double>(QFileInfo(path).size()) / 1000, "KB");
}

void measure_report(const QString& path, const records::LabProfile& profile)
{
    // At the default rate of about 13.7 invoices a day, 5,000 of them cover one year.
    bench::generate_history(5000);
    const typesetter::PeriodReport large{.invoices = daybook::get_filtered_history()};
    bench::require(large.invoices.size() == 5000, "the history holds 5,000 invoices");
    // The same records, cut to a tenth: strictly linear growth gives a ratio near 10, and the
    // limit of 12 leaves a little room.
    const typesetter::PeriodReport small{.invoices = large.invoices.first(500)};

    bench::compare("A report of 5,000 rows, against 500", 12,
                   {[&] { PDFInvoice::generate_report(path, profile, large); }},
                   {[&] { PDFInvoice::generate_report(path, profile, small); }});
}

} // namespace

void bench::run()
{
    const support::Lab lab;
    support::seed_profile();
    const records::LabProfile profile = database::get_my_info();

    measure_technician_sheet(lab.scratch("sheet.pdf"), profile);
    measure_report(lab.scratch("report.pdf"), profile);
}
