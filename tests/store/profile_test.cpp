/*
 * Checks how the lab's profile is stored and read back, above all its password. Texts go in
 * through save_profile_texts and come out through get_my_info, which hands over the password in
 * its stored form; open_password turns that into plain text. The key for this lies in the lab's
 * "user" folder, apart from the database, so tests move or block that folder to see what happens
 * without it. Other tests write older table layouts or plain text directly with SQL.
 */
#include "database/connection.h"
#include "database/password.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/lab.h"
#include "support/seed.h"
#include "support/sql.h"

#include <QDirIterator>

namespace {

using database::get_my_info;
using database::ProfileField;
using database::save_profile_texts;
using support::directory_sql;
using testing::ElementsAre;

// Reads the profile anew on each call, so it reflects the last save. An empty result can mean no
// password or one that cannot be opened.
QString password_in_force()
{
    return database::open_password(get_my_info().password);
}

bool some_file_holds(const QString& folder, const QByteArray& text)
{
    // Searches the raw bytes of files at every depth, so it also finds text that SQL no longer
    // returns, such as in a database's free pages or its log.
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (platform::read_file(files.next()).contains(text))
            return true;
    }
    return false;
}

TEST(Profile, OfANewInstallationIsEnglishAndStaysSoWhenFirstWritten)
{
    const support::Lab lab;
    EXPECT_EQ(get_my_info().preferences, records::Preferences());
    EXPECT_EQ(get_my_info().payment, "");
    EXPECT_EQ(database::get_profile_texts()[ProfileField::SmtpServer], "smtp.gmail.test");
    // Reading the defaults must not create a row; the first save does that.
    EXPECT_THAT(directory_sql("SELECT COUNT(*) FROM My_Info"), ElementsAre("0"));

    save_profile_texts({{ProfileField::Phone, " "}});

    EXPECT_EQ(get_my_info().preferences.language, i18n::Language::English);
    EXPECT_EQ(get_my_info().phone, " ");
    EXPECT_EQ(get_my_info().address, "Address not set");
    // The placeholder for a missing address is for display. The editable texts give an empty one,
    // so that saving them does not store the placeholder.
    EXPECT_EQ(database::get_profile_texts()[ProfileField::Address], "");
}

TEST(Profile, OfAnOlderLayoutGainsItsColumnsAndKeepsItsData)
{
    const support::Lab lab(
        [](auto& environment) { environment.deployment.payment_address = "pay@lab.test"; });
    // The table lacks the columns for name, payment and preferences, so those come from defaults.
    // An existing row without a language reads as Ukrainian, unlike a new installation.
    directory_sql(R"(CREATE TABLE My_Info (title TEXT, "My Phone" TEXT))");
    directory_sql("INSERT INTO My_Info VALUES ('Old Lab', '555'), ('second', '777')");

    const records::LabProfile profile = get_my_info();
    EXPECT_EQ(profile.name, "CERAMICS STUDIO");
    EXPECT_EQ(profile.phone, "555");
    EXPECT_EQ(profile.payment, "Zelle: pay@lab.test");
    EXPECT_EQ(profile.preferences.language, i18n::Language::Ukrainian);

    const records::Preferences chosen{"€", i18n::Language::English, records::ToothSystem::Fdi};
    database::save_preferences(chosen);
    EXPECT_EQ(get_my_info().preferences, chosen);
    // Only the first row takes the chosen preferences; the second shows the defaults of the added
    // columns.
    EXPECT_THAT(directory_sql("SELECT title, currency, language, tooth_system FROM My_Info"),
                ElementsAre("Old Lab|€|en|ISO", "second|$|uk|US"));
}

TEST(Profile, TakesPortAndEncryptionOnlyAsAPair)
{
    const support::Lab lab;
    // Blanks around a number are ignored, and an empty text stands for its own default, 465 or
    // true. If either text is not a whole number, both fall back: "587" with "no" gives 465 and
    // true, not a mix.
    for (const auto& [port, ssl, expected] : {std::tuple{" 587 ", "0", std::pair{587, false}},
                                              {"587", "", {587, true}},
                                              {"", "0", {465, false}},
                                              {"587", "no", {465, true}},
                                              {"587.0", "0", {465, true}},
                                              {"587", "2", {587, false}}}) {
        save_profile_texts({{ProfileField::SmtpPort, port}, {ProfileField::SmtpUseSsl, ssl}});
        const records::LabProfile profile = get_my_info();
        EXPECT_EQ(std::pair(profile.smtp_port, profile.smtp_use_ssl), expected) << port << ',' << ssl;
    }
}

TEST(Password, IsSealedWithAKeyThatOnlyItsOwnerCanRead)
{
    const support::Lab lab;
    save_profile_texts({{ProfileField::Password, "hunter2 пароль"}});
    const records::StoredPassword in_a_backup = get_my_info().password;

    // Only the ASCII part is searched for, as its bytes are the same in the common encodings.
    EXPECT_FALSE(some_file_holds(lab.scratch(""), "hunter2"));
    const QFileInfoList keys = QDir(lab.scratch("user")).entryInfoList(QDir::Files);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_FALSE(keys[0].permissions() & (QFile::ReadGroup | QFile::ReadOther));

    // Saving the texts just as they were read must leave the password as it is.
    save_profile_texts(database::get_profile_texts());
    EXPECT_EQ(password_in_force(), "hunter2 пароль");

    save_profile_texts({{ProfileField::Password, "another"}});
    // A sealed text handed in as a password does not replace the current one. It still opens by
    // itself below, so the key outlives a change of password.
    save_profile_texts({{ProfileField::Password, in_a_backup.stored}});
    EXPECT_EQ(password_in_force(), "another");
    EXPECT_EQ(database::open_password(in_a_backup), "hunter2 пароль");
    // A sealed text with an altered end opens as empty, not as garbled characters.
    EXPECT_EQ(database::open_password({in_a_backup.stored.chopped(8) + "AAAAAAAA"}), "");

    save_profile_texts({{ProfileField::Password, ""}});
    EXPECT_EQ(get_my_info().password.stored, "");
}

TEST(Password, InPlainTextIsReadAndVanishesWithTheNextSave)
{
    const support::Lab lab;
    support::seed_profile();
    // This connection keeps the log alive, and leaves a copy of the text in the file's free space.
    database::Connection earlier(config::paths().DB_PATH);
    // SQLite then leaves deleted content in the freed pages instead of overwriting it with zeros.
    earlier.run("PRAGMA secure_delete = OFF");
    earlier.run(R"(UPDATE My_Info SET "My Password" = 'hunter2')");
    earlier.run("CREATE TABLE copy AS SELECT * FROM My_Info");
    earlier.run("DROP TABLE copy");
    EXPECT_EQ(password_in_force(), "hunter2");

    // The password is not among the saved fields, yet this save must seal it and remove the plain
    // copies.
    save_profile_texts({{ProfileField::Name, "Renamed"}});

    EXPECT_FALSE(some_file_holds(lab.path(""), "hunter2"));
    EXPECT_EQ(password_in_force(), "hunter2");
}

TEST(Password, WithoutItsKeyReadsAsEmptyAndIsNotOverwritten)
{
    const support::Lab lab;
    support::seed_profile();
    // Takes the key away while the database stays, as when only the database is copied to another
    // computer.
    QDir().rename(lab.scratch("user"), lab.scratch("other PC"));
    EXPECT_EQ(password_in_force(), "");

    // Without the key the password reads as empty, so an empty text here must not count as a wish
    // to delete it.
    save_profile_texts({{ProfileField::Name, "Renamed"}, {ProfileField::Password, ""}});

    QDir().rename(lab.scratch("other PC"), lab.scratch("user"));
    EXPECT_EQ(password_in_force(), "secret");
}

TEST(Password, IsNotStoredWhenItsKeyCannotBeKept)
{
    const support::Lab lab;
    // A file of that name keeps the key's folder from being created.
    platform::write_file(lab.scratch("user"), "a file in place of the folder");
    EXPECT_THROW(save_profile_texts({{ProfileField::Password, "hunter2"}}), platform::Error);
    EXPECT_EQ(get_my_info().password.stored, "");
}

} // namespace
