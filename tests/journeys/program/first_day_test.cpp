/*
 * Takes a laboratory from an empty folder through settings, price list, invoice, payment and
 * export to a restored backup on the next day. Each step is a fixture method that starts from the
 * page and the data left by the step before, so the order in the test body is part of the test.
 * Steps check their results on the page and in the databases, the delivered mails or the exported
 * workbook. Time is the laboratory's own clock, which the steps move forward, and the whole
 * journey runs once for each Story.
 */
#include "platform/files.h"
#include "program/program.h"
#include "support/mail_server.h"
#include "support/pdf.h"
#include "support/sql.h"
#include "support/workbook_peer.h"

#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QQuickWindow>

namespace {

using support::directory_sql;
using support::history_sql;
using support::MailServer;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// What a laboratory chooses and types, in its own language.
struct Story {
    // The first three texts are options picked from dropdowns. The currency also stands before
    // every amount that money() builds and is stored with the invoice.
    QString language;
    QString currency;
    QString numbering;
    int first_tooth = 0; ///< Its neighbour is the next number.
    QString laboratory;
    QString clinic;
    QString doctor;
    QString patient;
    QString crown;
    QString repair;
    QString technician;
    QString process;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter in its
// messages. The language is enough to tell the stories apart.
void PrintTo(const Story& story, std::ostream* out)
{
    *out << story.language.toStdString();
}

/// One run of the program, from its start until its window closes.
struct Sitting {
    Sitting() { support::start_program(page, driver); }

    // The page must stay above the driver: members are built in this order, and the driver is
    // given the page.
    ui::Page page;
    support::Driver driver{page};
};

/// Nothing is seeded: all that the databases hold came in by mouse and keys.
class FirstDay : public testing::TestWithParam<Story> {
protected:
    // Used for the first start and for each later one. The old sitting is destroyed before the
    // configuration is loaded again; emplace() alone would keep the old page alive during the
    // loading. What the new page knows of earlier work has to come from the files.
    void start_the_program()
    {
        sitting_.reset();
        config::load(config::environment());
        sitting_.emplace();
    }

    void choose_the_settings()
    {
        user().screenshots("01_empty");
        user().click("lbl_settings");
        user().choose("language_dropdown", story_.language);
        user().choose("currency_dropdown", story_.currency);
        user().choose("tooth_system_dropdown", story_.numbering);
        user().click("accept_btn");
    }

    void enter_the_profile()
    {
        using enum database::ProfileField;
        // The account is that of the test's own server, so the invoice mailed later arrives there.
        const database::ProfileTexts account = server_.account();
        const std::pair<QString, QString> rows[]{
            {"name_row", story_.laboratory},        {"email_row", account[Email]},
            {"password_row", account[Password]},    {"smtp_server_row", account[SmtpServer]},
            {"smtp_port_row", account[SmtpPort]},   {"payment_row", "IBAN XX00 1234"},
            {"technicians_row", story_.technician},
        };
        user().click("lbl_db");
        // Every row opens an editor of its own, which has to be saved before the next row is
        // clicked.
        for (const auto& [row, text] : rows) {
            user().click(row);
            user().fill("edit_field", text);
            user().click("save_btn");
        }
        user().screenshots("02_profile");
    }

    void add_a_clinic()
    {
        user().click("add_clinic_btn");
        // No field is named here: the keys go wherever add_clinic_btn has put the focus, and the
        // line break ends the name.
        user().type(story_.clinic + '\n');
        // Tabs part the cells and line ends part the rows, as in cells copied from a spreadsheet.
        // "1 250,50" has a space between thousands and a decimal comma, and must be read as
        // 1250.50.
        paste_into_the_grid(story_.crown + "\t1 250,50\r\n" + story_.repair + "\t400\r\n");
        // Filled by its index, this cell leaves the focus in the row, so that Tab leads on to the
        // doctor and then to the doctor's mail address.
        user().fill("data_table/row/cell[2]", "1 Main St");
        user().press(Qt::Key_Tab);
        user().type(story_.doctor);
        user().press(Qt::Key_Tab);
        user().type("doctor@clinic.test");
        user().screenshots("03_price_list");
        user().click("btn_save");

        EXPECT_THAT(user().options("service_dropdown"), ElementsAre(story_.crown + " — " + money("1 250.50"),
                                                                    story_.repair + " — " + money("400")));
    }

    // The technician was typed into the profile earlier and is not entered again here. The comma
    // in "120,25" must become the number 120.25 in the database.
    void price_the_technicians_work()
    {
        user().click("lbl_laboratory");
        paste_into_the_grid(story_.process + "\t120,25");
        user().click("btn_save");
        user().screenshots("04_processes");
        user().click("back_btn");

        EXPECT_THAT(directory_sql("SELECT technician, process_name, price FROM Tech_Processes"),
                    ElementsAre(story_.technician + '|' + story_.process + "|120.25"));
    }

    void compose_an_invoice()
    {
        user().fill("patient_input", story_.patient);
        // This entry of the technician dropdown opens a dialog that splits the work. Two pieces of
        // the process at 120.25 make the 240.50 that is paid out later.
        user().choose("technician_dropdown", t("btn_distribute_work"));
        user().choose("tech_dd", story_.technician);
        user().choose("proc_dd", story_.process);
        user().fill("qty_tf", "2");
        user().screenshots("05_distribution");
        user().click("accept_btn");

        // Two teeth give a quantity of 2. No service is chosen, so the crown, which stands first
        // in the price list, is the one added.
        for (const int tooth : {story_.first_tooth, story_.first_tooth + 1})
            user().click("tooth_" + QString::number(tooth));
        user().click("btn_add_item");
        user().fill("discount_input", "10%");
        user().screenshots("06_invoice");

        // 2 × 1250.50 = 2501.00, and 10% of that is 250.10, which leaves 2250.90. This field shows
        // no space between thousands, unlike the cards and the PDF.
        EXPECT_EQ(user().text("total_text"), money("2250.90"));
    }

    void save_and_mail_it()
    {
        user().click("btn_save_send");
        user().screenshots("07_sent");
        user().click("email_action_dlg/accept_btn");

        EXPECT_THAT(
            history_sql("SELECT clinic, doctor, patient, currency FROM invoices"),
            ElementsAre(
                QStringList{story_.clinic, story_.doctor, story_.patient, story_.currency}.join('|')));
        // Total 2250.9 and discount 250.1, then sent, but neither delivered nor paid.
        expect_invoice("2250.9|250.1|1|0|0");
        const auto mails = server_.received();
        // The size is asserted because the lines below index the list.
        ASSERT_EQ(mails.size(), 1);
        EXPECT_THAT(mails[0].recipients, ElementsAre("doctor@clinic.test"));
        EXPECT_THAT(support::pdf_text(mails[0].attachment_path),
                    AllOf(HasSubstr(story_.patient.toUpper().toStdString()), HasSubstr("2 250.90"),
                          HasSubstr("IBAN XX00 1234")));
    }

    void find_it_in_the_history()
    {
        user().click("lbl_history");
        // The search without a match goes first, so the single row expected next must come from a
        // new search and not from the table as it was opened. The patient is typed in small
        // letters, which also tries the matching of Cyrillic capitals.
        search_for("nobody", 0);
        search_for(story_.patient.toLower(), 1);
        user().screenshots("08_history");

        EXPECT_EQ(user().text("debt_card/amount"), money("2 250.90"));
    }

    void add_a_repair_to_it()
    {
        // The clock goes from 14:30 to 15:30 before the edit. If saving drew a new number it would
        // be 260305153000, and expect_invoice() would fail, as it wants 260305143000.
        lab_.set_now(config::now().addSecs(3600));
        user().click("edit_btn");
        user().choose("service_dropdown", story_.repair + " — " + money("400"));
        user().click("btn_add_item");
        user().screenshots("09_editing");
        user().click("btn_save_only");
        user().click("save_action_dlg/accept_btn");

        // The discount stays the amount that it came to.
        expect_invoice("2650.9|250.1|1|0|0");
        // 2501.00 + 400.00 − 250.10 = 2650.90. Had the 10% been worked out afresh on 2901.00, the
        // total would be 2610.90.
        EXPECT_THAT(history_sql("SELECT work_type, quantity, total_item FROM invoice_items"),
                    ElementsAre(story_.crown + "|2|2501.0", story_.repair + "|1|400.0"));
    }

    void mark_it_delivered_and_paid()
    {
        user().click("lbl_history");
        // A right click on the number leads to the question about delivery, while payment has a
        // checkbox. Each is confirmed by its own accept_btn.
        user().click("invoice_num", Qt::RightButton);
        user().screenshots("10_delivered");
        user().click("accept_btn");
        user().click("paid_cb");
        user().click("accept_btn");

        expect_invoice("2650.9|250.1|1|1|1");
        EXPECT_EQ(user().text("paid_card/amount"), money("2 650.90"));
    }

    void pay_the_technician()
    {
        user().click("outlays_card");
        user().click("salary_display/panel_header");
        // The panel opens gradually, so the dropdown inside is used once openness has reached 1.
        user().wait_until("the panel",
                          [this] { return user().property("salary_display", "openness") == 1.0; });
        user().choose("tech_dropdown", story_.technician);
        user().screenshots("11_payout");
        user().click("add_salary_btn");
        user().screenshots("12_outlays");
        user().click("back_btn");

        EXPECT_THAT(history_sql("SELECT id, amount FROM outlays"), ElementsAre("1|240.5"));
        // The job must be marked as paid and carry the id of the outlay that paid for it, here 1.
        EXPECT_THAT(history_sql("SELECT qty, price, is_paid_to_tech, outlay_id FROM technician_jobs"),
                    ElementsAre("2|120.25|1|1"));
        EXPECT_EQ(user().text("outlays_card/amount"), money("240.50"));
        // The first back_btn left the outlays for the history, where the card was read; this one
        // leaves the history too.
        user().click("back_btn");
    }

    void export_the_workbook()
    {
        user().click("lbl_db");
        user().click("btn_export");
        user().click("accept_btn");
        user().screenshots("13_exported");
        user().click("results_dialog/accept_btn");

        // The workbook is read by openpyxl, a library independent of the program, which prints
        // each sheet's title and values. The mail password typed into the profile must not be
        // among them.
        const QString cells =
            support::openpyxl("for sheet in load(): print(sheet.title, *sheet.values)").join('\n');
        EXPECT_THAT(cells.toStdString(),
                    AllOf(HasSubstr(story_.laboratory.toStdString()), HasSubstr(story_.clinic.toStdString()),
                          HasSubstr("1250.5"), testing::Not(HasSubstr(MailServer::kPassword)),
                          testing::Not(HasSubstr("secretbox"))));
    }

    void come_back_the_next_day()
    {
        // The clock now stands at 15:30 on 6 March 2026, the time shown in the backup's label
        // later. The rows are copied before the program starts, so they can be compared with the
        // restored ones.
        lab_.set_now(config::now().addDays(1));
        books_of_the_morning_ = books();
        start_the_program();

        // The word is written out here because t() would agree with whatever language had been
        // loaded.
        EXPECT_EQ(user().text("lbl_history"), story_.language == "English" ? "History" : "Історія");
        EXPECT_EQ(user().text("clinic_dropdown"), story_.clinic);
    }

    void delete_the_invoice_by_mistake()
    {
        user().click("lbl_history");
        user().click("delete_btn");
        user().click("del_invoice_dlg/accept_btn");
        user().click("back_btn");

        // ElementsAre() without arguments matches an empty list.
        EXPECT_THAT(history_sql("SELECT id FROM invoices"), ElementsAre());
    }

    void restore_the_mornings_backup()
    {
        user().click("lbl_backup");
        user().choose("dd_history", "Backup_Invoices_history_2026-03-06.db (2026-03-06 15:30)");
        user().screenshots("14_backups");
        user().click("history_row/restore_btn");
        user().screenshots("15_restore");
        user().click("restore_dlg/accept_btn");
        user().click("success_dlg/accept_btn");

        // Restoring ends the sitting, so the test has to start the program again before it uses
        // the page.
        EXPECT_FALSE(sitting_->page.window().isVisible());
    }

    void mail_the_restored_invoice()
    {
        // Compared before the mail goes out, since sending writes to the invoices as well.
        EXPECT_EQ(books(), books_of_the_morning_);
        user().click("lbl_history");
        user().click("mail_btn");
        user().screenshots("16_resend");
        // The sent mark came back with the backup, so the button asks before it sends again. The
        // new PDF must show 2 650.90, the total after the edit.
        user().click("accept_btn");

        const auto mails = server_.received();
        ASSERT_EQ(mails.size(), 2);
        EXPECT_THAT(support::pdf_text(mails[1].attachment_path), HasSubstr("2 650.90"));
    }

    // Runs last, so that the search covers the databases, backups and other files that the earlier
    // steps left in the laboratory's folder.
    void expect_the_password_in_no_file()
    {
        QStringList searched;
        for (QDirIterator files(lab_.path("."), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            EXPECT_FALSE(platform::read_file(files.next()).contains(MailServer::kPassword))
                << files.filePath().toStdString();
            searched << files.fileName();
        }
        // Without this check a walk that found no files would pass. It proves that both databases
        // and a backup were among the files read.
        EXPECT_THAT(searched, testing::IsSupersetOf(QStringList{"Dental_inv.db", "Invoices_history.db",
                                                                "Backup_Dental_inv_2026-03-06.db"}));
    }

private:
    // Valid once start_the_program() has filled sitting_; the reference ends with that sitting, so
    // it is fetched anew for each action.
    support::Driver& user() { return sitting_->driver; }
    QString t(const QString& key) const { return sitting_->page.t(key); }
    // Puts the currency in front and leaves the amount as given, so callers write the grouping and
    // decimals that the place shows: "400" becomes "$ 400".
    QString money(const QString& amount) const { return story_.currency + ' ' + amount; }

    // The paste begins at the cell clicked and fills the cells to its right and below.
    void paste_into_the_grid(const QString& cells)
    {
        QGuiApplication::clipboard()->setText(cells);
        user().click("data_table/row/cell");
        user().press(Qt::Key_V, Qt::ControlModifier);
    }

    void search_for(const QString& text, int rows)
    {
        user().fill("search_field", text);
        // A count of 0 would also be true with no table on the page, so the table must be showing
        // as well.
        user().wait_until("the search", [&] {
            return user().shows("history_table") && user().count("history_table/row") == rows;
        });
        user().settle();
    }

    /// There is one invoice, with the number of its first saving.
    static void expect_invoice(const QString& amounts_and_marks)
    {
        EXPECT_THAT(
            history_sql("SELECT invoice_num, total, discount, is_sent, is_delivered, paid FROM invoices"),
            ElementsAre("260305143000|" + amounts_and_marks));
    }

    // SELECT * takes in every column, so a change to any value in these four tables makes two
    // copies differ.
    static QStringList books()
    {
        QStringList rows;
        for (const QString table : {"invoices", "invoice_items", "technician_jobs", "outlays"})
            rows += history_sql("SELECT * FROM " + table);
        return rows;
    }

    const Story& story_ = GetParam();
    // The order of the members matters: lab_ is built from the server, and the sitting is
    // destroyed before both of them.
    MailServer server_;
    support::Lab lab_{server_.trusted()};
    std::optional<Sitting> sitting_;
    QStringList books_of_the_morning_;
};

// The restore closes the window, hence the start between it and the second mail.
TEST_P(FirstDay, FromAnEmptyFolderToARestoredBackup)
{
    start_the_program();
    choose_the_settings();
    enter_the_profile();
    add_a_clinic();
    price_the_technicians_work();

    compose_an_invoice();
    save_and_mail_it();
    find_it_in_the_history();
    add_a_repair_to_it();
    mark_it_delivered_and_paid();
    pay_the_technician();
    export_the_workbook();

    come_back_the_next_day();
    delete_the_invoice_by_mistake();
    restore_the_mornings_backup();
    start_the_program();
    mail_the_restored_invoice();
    expect_the_password_in_no_file();
}

// The teeth clicked are 8 and 9, neighbours in a numbering that runs on without gaps.
const Story kEnglish{
    .language = "English",
    .currency = "$",
    .numbering = "Universal (1-32)",
    .first_tooth = 8,
    .laboratory = "Bright Lab",
    .clinic = "Smile Clinic",
    .doctor = "Dr. Adams",
    .patient = "John Doe",
    .crown = "Zirconia crown",
    .repair = "Denture repair",
    .technician = "Anna",
    .process = "Milling",
};

// In FDI notation the first digit is the quadrant, so not every next number is a tooth: 21 and 22
// both exist, but 18 has no 19 after it.
const Story kUkrainian{
    .language = "Українська",
    .currency = "₴",
    .numbering = "ISO/FDI (18-48)",
    .first_tooth = 21,
    .laboratory = "Світла Лабораторія",
    .clinic = "Дент Плюс",
    .doctor = "Олег Шевчук",
    .patient = "Ірина Коваль",
    .crown = "Цирконієва коронка",
    .repair = "Ремонт протеза",
    .technician = "Олена",
    .process = "Фрезерування",
};

// The index follows the order of Values(), so swapping the stories would swap the names. Test
// names may hold just ASCII letters, digits and underscores, which rules out taking the language
// text itself.
INSTANTIATE_TEST_SUITE_P(In, FirstDay, testing::Values(kEnglish, kUkrainian),
                         [](const auto& story) { return story.index == 0 ? "English" : "Ukrainian"; });

} // namespace
