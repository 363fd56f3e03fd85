#include "platform/error.h"
#include "platform/files.h"
#include "strongbox/location.h"
#include "support/full_disk.h"
#include "support/lab.h"

#include <QDir>

namespace {

using strongbox::BackupMode;

QString stored_settings()
{
    return platform::read_file(config::paths().SETTINGS_FILE);
}

TEST(BackupLocation, IsTheChosenFolderOnlyWhileThatIsAFolder)
{
    const support::Lab lab;
    const QString cloud = lab.scratch("Мій диск");
    QDir().mkdir(cloud);

    strongbox::set_backup_path(cloud, BackupMode::Cloud);
    EXPECT_EQ(strongbox::get_backup_path(), cloud);
    EXPECT_FALSE(QFile::exists(lab.path("Backups")));

    QDir().rmdir(cloud);
    EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
    EXPECT_TRUE(QFileInfo(lab.path("Backups")).isDir());

    platform::write_file(cloud, "a file");
    EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
    EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Cloud);
}

TEST(BackupLocation, UnusableSettingsCountAsNoneAndAreRewritten)
{
    const support::Lab lab;
    for (const char* content :
         {"", R"({"mode": "cloud")", R"(["cloud"])", "7", "{}", "\xEF\xBB\xBF{\"mode\": \"cloud\", \"a\": 1}",
          R"({"backup_path": ["/"], "mode": null})"}) {
        SCOPED_TRACE(content);
        platform::write_file(config::paths().SETTINGS_FILE, content);
        EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
        EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Local);

        strongbox::set_backup_path("/x");
        EXPECT_EQ(stored_settings(), R"({"backup_path": "/x", "mode": "local"})");
    }
}

TEST(BackupLocation, AChoiceKeepsTheOtherSettingsAndAFailedOneKeepsAll)
{
    const support::Lab lab;
    platform::write_file(config::paths().SETTINGS_FILE,
                         R"( {"z":{"mode":[1.0,12345678901234567891],"a":{}},"mode":"local",
                              "b" : "ї \"}, :\\"} )");
    const QString expected = R"({"z": {"mode": [1.0, 12345678901234567891], "a": {}}, "mode": "cloud", )"
                             R"("b": "\u0457 \"}, :\\", "backup_path": "/\u0414"})";

    strongbox::set_backup_path("/Д", BackupMode::Cloud);
    EXPECT_EQ(stored_settings(), expected);
    {
        const support::FullDisk full(10);
        EXPECT_THROW(strongbox::set_backup_path("/other"), platform::Error);
    }
    EXPECT_EQ(stored_settings(), expected);
}

TEST(BackupLocation, TheCloudCountsAsInstalledWithItsDriveOrItsClient)
{
    std::optional<QString> drive;
    bool client = false;
    const support::Lab lab([&](config::Environment& environment) {
        environment.find_gdrive_root = [&] { return drive; };
        environment.has_gdrive_client = [&] { return client; };
    });
    EXPECT_FALSE(strongbox::is_gdrive_installed());

    client = true;
    EXPECT_TRUE(strongbox::is_gdrive_installed());

    client = false;
    drive = "G:\\";
    EXPECT_TRUE(strongbox::is_gdrive_installed());
}

} // namespace
