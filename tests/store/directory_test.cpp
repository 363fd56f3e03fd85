/*
 * Checks what the program reads from its directory database: clinic names, a clinic's prices,
 * doctors and address, technicians' processes and their pay, and the mail settings chosen for an
 * address. A test that needs data creates a Lab first, fills tables through the seed helpers,
 * alters them with directory_sql, and compares what the database functions return. Some of these
 * functions print a failure and still return a value, so the tests of failures capture standard
 * output around the calls and compare it exactly.
 */
#include "database/clinic_names.h"
#include "database/clinics.h"
#include "database/processes.h"
#include "database/smtp_presets.h"
#include "platform/files.h"
#include "support/lab.h"
#include "support/seed.h"
#include "support/sql.h"

namespace {

using database::get_clinic_full_data;
using database::PriceEntry;
using support::directory_sql;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Clinics, AreListedByCodePointWithoutTheReservedTables)
{
    const support::Lab lab;
    EXPECT_THAT(database::get_all_clinics(), IsEmpty());

    support::seed_profile();
    support::seed_processes();
    for (const char* name : {"Ґанок", "Аврора", "Іскра", "alpha", "NorthA", "North Side", "history",
                             "Outlays", "SQLite1", "sqlite"})
        support::seed_clinic(name);

    // The order follows the shown names, not the table names: a space sorts before A, so North
    // Side precedes NorthA, while the underscore of North_Side would come after it. In the same
    // way І (U+0406) precedes А (U+0410) and Ґ (U+0490), unlike in the alphabet.
    EXPECT_THAT(database::get_all_clinics(),
                ElementsAre("North Side", "NorthA", "alpha", "sqlite", "Іскра", "Аврора", "Ґанок"));
}

TEST(Clinics, MayNotTakeAReservedNameInAnyAsciiCase)
{
    // The prefix sqlite is refused when another character follows it, be it an underscore or a
    // digit.
    for (const char* name : {"My_Info", "my_info", "HISTORY", "tech_processes", "SQLITE_x", "sqlite1"})
        EXPECT_TRUE(database::is_reserved_name(name)) << name;
    // The last name holds a long s (U+017F), which full Unicode case folding would turn into
    // history.
    for (const char* name : {"sqlite", "technician_jobs", "My_Info2", "hiſtory"})
        EXPECT_FALSE(database::is_reserved_name(name)) << name;
}

TEST(ClinicData, LabelsAndReadsEveryKindOfPrice)
{
    const support::Lab lab;
    support::seed_clinic("A\"B;--", {});
    // The quote in the table's name is doubled for SQL. The two Post prices differ, yet both round
    // to 100.00 and so get the same label.
    directory_sql(R"sql(INSERT INTO "A""B;--" ("Work", "Unit Price (USD)") VALUES
        (' Crown ', 1500), ('Inlay', 1234.5), ('Post', 99.999), ('Crown', 20), ('Post', 100.001),
        ('Bridge', '₴ 1 200,50'), ('Odd', '1.200,50'), (NULL, NULL))sql");

    // Entries are unique by label, not by work: Crown stays twice, while the second Post replaces
    // the price of the first and keeps its place. A whole number shows no decimals. A price stored
    // as text goes into the label as it stands, hence the doubled sign, and one that cannot be
    // read as a number gives 0 and false. The row of NULLs gives no entry.
    EXPECT_THAT(get_clinic_full_data("A\"B;--", "₴").prices,
                ElementsAre(PriceEntry{"Crown — ₴ 1 500", "Crown", 1500},
                            PriceEntry{"Inlay — ₴ 1 234.50", "Inlay", 1234.5},
                            PriceEntry{"Post — ₴ 100.00", "Post", 100.001},
                            PriceEntry{"Crown — ₴ 20", "Crown", 20},
                            PriceEntry{"Bridge — ₴ ₴ 1 200,50", "Bridge", 1200.5},
                            PriceEntry{"Odd — ₴ 1.200,50", "Odd", 0, false}));
}

TEST(ClinicData, ListsEachDoctorOnceAndNeverLosesAnAddress)
{
    const support::Lab lab;
    support::seed_clinic("North Side",
                         {{"a", 1, " Zeta ", "old@z.test"},
                          {"b", 1, "Zeta", " new@z.test "},
                          {"c", 1, "Zeta", " "},
                          {"d", 1, "alpha", "Email"},
                          {"e", 1, "Beta", "b@b.test"},
                          {"f", 1, "Beta", "NaN"},
                          {"g", 1, " N/A ", "x@x.test"},
                          {"h", 1, "", "y@y.test"}},
                         " 2 Elm St");

    const database::ClinicData clinic = get_clinic_full_data("North Side");
    EXPECT_THAT(clinic.doctors, ElementsAre("Beta", "Zeta", "alpha"));
    EXPECT_THAT(clinic.emails.values(), ElementsAre("b@b.test", "new@z.test", ""));
    EXPECT_EQ(clinic.address, " 2 Elm St");

    // A table without the e-mail column must still be readable; there N/A is listed as a doctor
    // too.
    directory_sql(R"(ALTER TABLE North_Side DROP COLUMN "Doctor Email")");
    directory_sql("UPDATE North_Side SET Address = 'NaN' WHERE id = 0");
    const database::ClinicData older = get_clinic_full_data("North Side");
    EXPECT_THAT(older.doctors, ElementsAre("Beta", "N/A", "Zeta", "alpha"));
    EXPECT_THAT(older.emails.values(), testing::Each(""));
    EXPECT_EQ(older.address, "Address not specified");
}

TEST(ClinicData, TellsWhyAClinicCannotBeRead)
{
    const support::Lab lab;
    support::seed_profile();
    support::seed_clinic("Old");
    directory_sql("ALTER TABLE Old DROP COLUMN Address");

    testing::internal::CaptureStdout();
    // The address carries the reason to the caller. The first three names are turned away without
    // a message, while the last two reach the database and print SQLite's error.
    for (const auto& [name, address] : {std::pair{"", "No clinic selected"},
                                        {"My Info", "Access Denied"},
                                        {"my_info", "Access Denied"},
                                        {"Old", "Data not found or clinic deleted"},
                                        {"Gone Away", "Data not found or clinic deleted"}}) {
        const database::ClinicData clinic = get_clinic_full_data(name);
        EXPECT_EQ(clinic.address, address) << name;
        EXPECT_THAT(clinic.prices, IsEmpty()) << name;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error fetching data for table Old: no such column: Address\n"
              "Error fetching data for table Gone_Away: no such table: Gone_Away\n");
}

TEST(Processes, AreListedAndPricedByTechnician)
{
    const support::Lab lab;
    const records::Distribution rows{
        {"A", "Milling", "2", 99}, {"A", "Glazing", "1", 99}, {"B", "Milling", "1", 99}};
    const auto prices_are = [](auto... prices) {
        return ElementsAre(testing::Field(&records::DistributionRow::price, prices)...);
    };
    EXPECT_TRUE(database::get_tech_processes_dict().isEmpty());
    // With no table to look in, the price of 99 that came with each row is still replaced by 0.
    EXPECT_THAT(database::with_process_prices(rows), prices_are(0, 0, 0));

    support::seed_processes(
        {{"B", "Casting", 7}, {"A", "Glazing"}, {"A", "Milling", 10}, {"A", "Milling", 12.5}});
    directory_sql("UPDATE Tech_Processes SET price = NULL WHERE process_name = 'Glazing'");
    using Listed = database::TechnicianProcesses;
    // Technicians come in stored order, B before A, and a process stored twice is listed twice.
    EXPECT_THAT(database::get_tech_processes_dict(),
                ElementsAre(Listed{"B", {"Casting"}}, Listed{"A", {"Glazing", "Milling", "Milling"}}));
    // A price belongs to the pair of technician and process. The later Milling of A wins with
    // 12.5, the NULL of Glazing counts as 0, and B has no Milling and gets 0.
    EXPECT_THAT(database::with_process_prices(rows), prices_are(12.5, 0, 0));

    directory_sql("UPDATE Tech_Processes SET price = '1 200,50' WHERE process_name = 'Glazing'");
    EXPECT_THAT(database::with_process_prices(rows), prices_are(12.5, 1200.5, 0));
}

TEST(Directory, KeepsTheLayoutThatExistingFilesHave)
{
    const support::Lab lab;
    support::seed_clinic("New");
    support::seed_processes();

    const QString columns = "SELECT name || ' ' || type FROM pragma_table_info(?)";
    EXPECT_THAT(directory_sql(columns, {"New"}),
                ElementsAre("id INTEGER", "Work TEXT", "Unit Price (USD) REAL", "Address TEXT", "Doctor TEXT",
                            "Doctor Email TEXT"));
    EXPECT_THAT(directory_sql(columns, {"Tech_Processes"}),
                ElementsAre("id INTEGER", "technician TEXT", "process_name TEXT", "price REAL"));
}

TEST(Directory, ThatIsNoDatabaseGivesEmptyListsButNoMadeUpPay)
{
    const support::Lab lab;
    // An empty file would pass for a new database; these bytes lack SQLite's header, so reading
    // fails.
    platform::write_file(config::paths().DB_PATH, QByteArray(4096, 'x'));

    testing::internal::CaptureStdout();
    EXPECT_THAT(database::get_all_clinics(), IsEmpty());
    EXPECT_TRUE(database::get_tech_processes_dict().isEmpty());
    EXPECT_EQ(database::get_my_info().name, "CERAMICS STUDIO");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Database sync notice (Clinics): file is not a database\n"
              "Error reading tech processes: file is not a database\n"
              "[Error] Reading My_Info in database: file is not a database\n");
    // Zeros here would look like real pay, so this call throws where the lists above come back
    // empty.
    EXPECT_ANY_THROW(database::with_process_prices({{"A", "Milling", "1"}}));
}

TEST(SmtpPresets, AreChosenByTheExactDomain)
{
    const support::Lab lab;
    // The domain is what follows the last @, without outer spaces and in any case.
    EXPECT_EQ(database::get_smtp_presets("a@b@GMAIL.com "),
              (database::SmtpPreset{"smtp.gmail.test", 465, true}));
    EXPECT_EQ(database::get_smtp_presets("a@hotmail.com"),
              (database::SmtpPreset{"smtp.outlook.test", 587, false}));
    // Neither a bare domain nor a subdomain of a known one finds a preset.
    for (const char* email : {"", "gmail.com", "a@mail.gmail.com"})
        EXPECT_EQ(database::get_smtp_presets(email), std::nullopt) << email;
}

} // namespace
