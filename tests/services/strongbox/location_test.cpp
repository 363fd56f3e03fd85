/*
 * Checks which folder receives the backups and how that choice is kept in a JSON settings file.
 * The tests plant raw bytes as settings, ask for the path and the mode, then store a choice and
 * compare the file that results. An object keeps its other members, unusable content counts as no
 * settings and is replaced, and valid JSON of another kind is refused and left as it was. Where
 * the chosen folder cannot be used, the answer is "Backups" in the base folder.
 */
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
    // The standard folder is not created while the chosen one is usable; it appears once it is
    // needed, as checked below.
    EXPECT_FALSE(QFile::exists(lab.path("Backups")));

    QDir().rmdir(cloud);
    EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
    EXPECT_TRUE(QFileInfo(lab.path("Backups")).isDir());

    platform::write_file(cloud, "a file");
    EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
    // Falling back does not rewrite the settings: the mode is still the chosen one, so the cloud
    // folder counts again when it returns.
    EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Cloud);
}

TEST(BackupLocation, ARelativeFolderLiesInTheBaseFolderWhereverTheProgramRuns)
{
    const support::Lab lab;
    QDir().mkdir(lab.scratch("outside"));
    QDir().mkdir(lab.path("Мій"));
    const QString started_in = QDir::currentPath();
    // Moves the process away from the base folder, so that a path resolved against the current
    // folder would give a different answer.
    QDir::setCurrent(lab.path("Мій"));

    for (const QString stored : {"../outside", "Backups/../../outside", "Мій/./../../outside/", "./Мій"}) {
        SCOPED_TRACE(stored.toStdString());
        const QString expected = stored.endsWith("Мій") ? lab.path("Мій") : lab.scratch("outside");
        // Each path is tried without and with "Backups" on disk. "Backups/../../outside" has to
        // lead to the same place even when its first part does not exist, which the file system
        // itself would not manage.
        QDir(lab.path("Backups")).removeRecursively();
        strongbox::set_backup_path(stored);
        EXPECT_EQ(strongbox::get_backup_path(), expected);
        QDir().mkdir(lab.path("Backups"));
        EXPECT_EQ(strongbox::get_backup_path(), expected);
    }
    strongbox::set_backup_path("../nowhere");
    EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(started_in);
}

/// A settings file with "mode" set and another member, so that it nests `levels` deep in all.
QByteArray nested(int levels)
{
    // The object is itself one level, hence levels - 1 brackets: nested(3) gives "a" the value
    // [[]].
    return R"({"mode": "cloud", "a": )" + QByteArray(levels - 1, '[') + QByteArray(levels - 1, ']') + '}';
}

/// The same with a member that blanks pad out to a file of `size` bytes.
QByteArray of_size(qsizetype size)
{
    const QByteArray start = R"({"mode": "cloud", "a": )";
    // The 4 stands for the closing "x" in quotes and the brace. With the 23 bytes of start,
    // of_size(100) gets 73 blanks.
    return start + QByteArray(size - start.size() - 4, ' ') + R"("x"})";
}

TEST(BackupLocation, UnusableSettingsCountAsNoneAndAreRewritten)
{
    const support::Lab lab;
    // Most entries say "cloud", so a parser that is too lenient would give itself away by the mode
    // below.
    const QByteArray unusable[]{
        "",
        R"({"mode": "cloud")",
        "{}",
        "\xEF\xBB\xBF{\"mode\": \"cloud\", \"a\": 1}",
        R"({"backup_path": ["/"], "mode": null})",
        // A backslash before a line break is no escape of standard JSON.
        "{\":\\\n\":\"\"}",
        "{\"\":\"\\\n\"}",
        "{\"mode\": \"cloud\", \"a\": \"\x01\"}",
        R"({"mode": "cloud", "a": 1e400})",
        R"({"mode": "cloud", "a": 1} {})",
        R"({"mode": "cloud", "a": NaN})",
        // Text that is no Unicode, in UTF-8 or as halves of UTF-16 pairs alone.
        "{\"mode\": \"cloud\", \"a\": \"caf\xE9\"}",
        "{\"mode\": \"cloud\", \"\xE2\x82\": 1}",
        R"({"mode": "cloud", "a": "\udc80"})",
        R"({"mode": "cloud", "a": "\ud83dx"})",
        // Larger or deeper than a settings file is.
        nested(65),
        nested(100000),
        of_size(64 * 1024 + 1),
    };
    for (const QByteArray& content : unusable) {
        SCOPED_TRACE(content.left(100).toStdString());
        platform::write_file(config::paths().SETTINGS_FILE, content);
        EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
        EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Local);

        strongbox::set_backup_path("/x");
        // The exact text shows that nothing of the old content is carried over, not even the mode
        // "cloud" or the member "a".
        EXPECT_EQ(stored_settings(), R"({"backup_path": "/x", "mode": "local"})");
    }
}

TEST(BackupLocation, SettingsThatAreNoObjectAreNeverOverwritten)
{
    const support::Lab lab;
    for (const char* content : {R"(["cloud"])", "7", R"( "/x" )", "null"}) {
        SCOPED_TRACE(content);
        platform::write_file(config::paths().SETTINGS_FILE, content);
        EXPECT_EQ(strongbox::get_backup_path(), lab.path("Backups"));
        EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Local);

        // Unlike broken text, this is valid JSON that may belong to something else, so storing a
        // choice throws and the file stays byte for byte the same.
        EXPECT_THROW(strongbox::set_backup_path("/x"), platform::Error);
        EXPECT_EQ(stored_settings(), content);
    }
}

TEST(BackupLocation, AChoiceThatWouldMakeTheFileTooLargeToReadIsRefused)
{
    const support::Lab lab;
    const QByteArray content = R"({"mode": "cloud", "a": ")" + QString(30000, u'Ж').toUtf8() + R"("})";
    platform::write_file(config::paths().SETTINGS_FILE, content);

    EXPECT_THROW(strongbox::set_backup_path("/x"), platform::Error);
    EXPECT_EQ(platform::read_file(config::paths().SETTINGS_FILE), content);
    EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Cloud);
}

TEST(BackupLocation, AChoiceKeepsTheOtherSettingsAndAFailedOneKeepsAll)
{
    const support::Lab lab;
    platform::write_file(config::paths().SETTINGS_FILE,
                         R"( {"z":{"mode":[1.0,12345678901234567891],"a":{}},"mode":"local",
                              "b" : "ї \"}, :\\"} )");
    // Members keep their order and the new one goes last. The outer "mode" changes in its place
    // while the one nested in "z" does not, 1.0 stays a fraction, and letters outside ASCII become
    // escapes.
    const QString expected = R"({"z": {"mode": [1.0, 12345678901234567891], "a": {}}, "mode": "cloud", )"
                             R"("b": "\u0457 \"}, :\\", "backup_path": "/\u0414"})";

    strongbox::set_backup_path("/Д", BackupMode::Cloud);
    EXPECT_EQ(stored_settings(), expected);
    {
        // Ten bytes are too few for the new settings. The old file must survive whole, so it may
        // not be emptied before the new content is written.
        const support::FullDisk full(10);
        EXPECT_THROW(strongbox::set_backup_path("/other"), platform::Error);
    }
    EXPECT_EQ(stored_settings(), expected);
}

TEST(BackupLocation, AChoiceKeepsEveryValueOfStandardJson)
{
    const support::Lab lab;
    // Each pair holds the file's content and the start of what is stored, without the closing
    // brace. A key that begins with U+FEFF is a different key, so a real backup_path is added
    // beside it; its literal is split because the letters after \xBF would count as hex digits. A
    // number too small for a double becomes 0.0, whereas 1e400, being too large, makes the file
    // unusable.
    const std::pair<QByteArray, QString> cases[]{
        {"{\"a\": \"\xEF\xBB\xBFx\", \"\xF3\xB3\xB3\x97\": 1, \"b\": \"\xEF\xBB\xBF\"}",
         R"({"a": "\ufeffx", "\udb8f\udcd7": 1, "b": "\ufeff")"},
        {"{\"\xEF\xBB\xBF"
         "backup_path\": \"x\"}",
         R"({"\ufeffbackup_path": "x")"},
        {R"({"a": "x\uD83D\uDE00", "b": "\\udc80"})", R"({"a": "x\ud83d\ude00", "b": "\\udc80")"},
        {R"({"a":"\u0000\"\\\/\b\f\n\r\t\u007f"})", R"({"a": "\u0000\"\\/\b\f\n\r\t\u007f")"},
        // A key given twice keeps its first place and its last value.
        {R"({"a": 1, "b": 2, "a": [3], "mode": 0, "mode": 1})", R"({"a": [3], "b": 2, "mode": "cloud")"},
        // A number keeps what a double holds of it, not the digits it was written with:
        // 123456789012345678901234567890 comes back as 1.2345678901234568e+29. A whole number that fits in 64
        // bits keeps its digits.
        {R"({"n": [123456789012345678901234567890, 1E5, -0.0, -0, 1.50, 18446744073709551615, -9223372036854775808, 1e-2036854775808]})",
         R"({"n": [1.2345678901234568e+29, 100000.0, -0.0, 0, 1.5, 18446744073709551615, -9223372036854775808, 0.0])"},
        {R"({"b": [true, false, null]})", R"({"b": [true, false, null])"},
        {" {\"z\" :\t{ \"a\" :[ 1 ,{ \"b\":[ ] }, \"c\" ] ,\"d\":{}, \"e\": [{}, []] }\r\n} ",
         R"({"z": {"a": [1, {"b": []}, "c"], "d": {}, "e": [{}, []]})"},
        {nested(64), R"({"mode": "cloud", "a": )" + QByteArray(63, '[') + QByteArray(63, ']')},
        {of_size(64 * 1024), R"({"mode": "cloud", "a": "x")"},
    };
    for (const auto& [content, kept] : cases) {
        SCOPED_TRACE(content.left(100).toStdString());
        platform::write_file(config::paths().SETTINGS_FILE, content);
        strongbox::set_backup_path("/x", BackupMode::Cloud);

        const QString stored = stored_settings();
        EXPECT_EQ(stored.left(kept.size()), kept);
        // Where the content has a "mode" it changes in place and is part of kept; otherwise it is
        // added at the end. Removing it from the rest lets both kinds be compared with the same
        // text.
        EXPECT_EQ(stored.mid(kept.size()).replace(R"(, "mode": "cloud")", ""), R"(, "backup_path": "/x"})");
        EXPECT_EQ(strongbox::get_backup_mode(), BackupMode::Cloud);

        strongbox::set_backup_path("/x", BackupMode::Cloud);
        EXPECT_EQ(stored_settings(), stored) << "what is written reads back the same";
    }
}

TEST(BackupLocation, TheCloudCountsAsInstalledWithItsDriveOrItsClient)
{
    // Declared before the lab because its callbacks refer to them. Changes made later in the test
    // show in the next call, so the answer must not be remembered between calls.
    std::optional<QString> drive;
    bool client = false;
    const support::Lab lab([&](config::Environment& environment) {
        environment.find_gdrive_root = [&] { return drive; };
        environment.has_gdrive_client = [&] { return client; };
    });
    EXPECT_FALSE(strongbox::is_gdrive_installed());

    client = true;
    EXPECT_TRUE(strongbox::is_gdrive_installed());

    // The client is switched off before the drive appears, so that the drive alone has to be
    // enough.
    client = false;
    drive = "G:\\";
    EXPECT_TRUE(strongbox::is_gdrive_installed());
}

} // namespace
