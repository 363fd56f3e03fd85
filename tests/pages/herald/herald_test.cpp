/*
 * Checks the steps of an update that need no network: reading the release description, judging
 * whether an address may be used, and writing the script that swaps the executables. The release
 * tests feed raw JSON to parse_release and ask the result for is_update() or changes(). Broken
 * input has to end as no update or an empty list, not as an error.
 */
#include "herald/hand_over_script.h"
#include "herald/release.h"
#include "herald/transfer.h"
#include "herald/version.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

TEST(Release, AnyOtherVersionIsAnUpdateButNoBadAnswerIs)
{
    // Versions are compared for equality after trimming, not by order, so "0.1" is an update too.
    // The sample versions must therefore differ from the running one.
    const QByteArray running = herald::APP_VERSION;
    const QList<std::pair<QByteArray, bool>> cases{
        {R"({"version": "99.0"})", true},
        {R"({"version": "0.1"})", true},
        {R"({"version": ")" + running + R"("})", false},
        {R"({"version": " )" + running + R"(\n"})", false},
        {R"({"version": "  "})", false},
        {R"({"version": 99})", false},
        {R"(["99.0"])", false},
        {R"({"version": "99.0", "sha)", false},
        {"<html>Log in to this network</html>", false},
    };
    for (const auto& [json, is_update] : cases)
        EXPECT_EQ(herald::parse_release(json).is_update(), is_update) << json.toStdString();
}

TEST(Release, ListsTheChangesOfTheLanguageOrElseTheEnglishOnes)
{
    // A language that is present wins even when its list is empty; English steps in only when the
    // key is absent. A bare list or string serves for any language, and a number in a list becomes
    // text.
    const QList<std::pair<QByteArray, QStringList>> cases{
        {R"({"uk": ["Один", 2], "en": ["One"]})", {"Один", "2"}},
        {R"({"en": ["One"]})", {"One"}},
        {R"({"uk": [], "en": ["One"]})", {}},
        {R"({"uk": "Один"})", {"Один"}},
        {R"(["One", "Two"])", {"One", "Two"}},
        {R"("One")", {"One"}},
        {R"({"de": ["Eins"]})", {}},
        {R"("")", {}},
        {"null", {}},
    };
    for (const auto& [changelog, changes] : cases) {
        const herald::Release release = herald::parse_release(R"({"changelog": )" + changelog + '}');
        EXPECT_EQ(release.changes("uk"), changes) << changelog.toStdString();
    }
    const herald::Release release =
        herald::parse_release(R"({"changelog": {"uk": ["Один"], "en": ["One"]}})");
    EXPECT_EQ(release.changes("fr"), QStringList{"One"});
}

TEST(Transfer, PlainHttpIsOnlyForThisComputer)
{
    // Scheme and host are matched without regard to case, and a port makes no difference.
    for (const char* url :
         {"https://updates.test/x", "HTTP://LocalHost:80/x", "http://127.0.0.1:8/x", "http://[::1]/x"})
        EXPECT_TRUE(herald::is_protected(QUrl(url))) << url;

    for (const char* url :
         {"http://updates.test/x", "http://192.168.0.2/x", "http://127.0.0.1.updates.test/x",
          "http://localhost@updates.test/x", "ftp://127.0.0.1/x", "file:///x", "/x"})
        EXPECT_FALSE(herald::is_protected(QUrl(url))) << url;
}

// What the script does is checked under Wine, which cannot read letters outside ASCII in it.
TEST(HandOverScript, SwitchesToUtf8BeforeItNamesAPath)
{
    const std::string script = herald::hand_over_script({
        .current_exe = "C:/Лаб 100%/a.exe",
        .temp_exe = "C:/Лаб 100%/a.exe.new",
        .log_path = "C:/Лаб 100%/log",
    });

    EXPECT_THAT(script, testing::StartsWith("@echo off\r\nchcp 65001 >nul\r\n"));
    // A single percent sign would start a variable in a batch file, so it is doubled; the quotes
    // keep the path with its space in one piece.
    EXPECT_THAT(script, testing::HasSubstr(R"(move /y "C:\Лаб 100%%\a.exe.new" "C:\Лаб 100%%\a.exe")"));
    EXPECT_THAT(script, testing::EndsWith("\r\n"));
    // No line feed may stand without a carriage return before it.
    EXPECT_THAT(script, testing::Not(testing::ContainsRegex("[^\r]\n")));
}

} // namespace
