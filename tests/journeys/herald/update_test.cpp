/*
 * Tests the program's update from the offer to the handover: the version request, the dialog, the
 * download and its digest check, and the script that swaps the executables. Local web servers give
 * whole, cut-off, stalled or redirected answers, and the installation is a folder with a small
 * stand-alone file as the old program. The fixture changes the configuration so that requests go
 * to a chosen server and the script's start is recorded. A test sets up its answers before the
 * step that requests them, then checks both the dialog and the folder.
 */
#include "app/app.h"
#include "herald/transfer.h"
#include "herald/version.h"
#include "platform/files.h"
#include "program/program.h"
#include "support/full_disk.h"
#include "support/seed.h"
#include "web_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

namespace {

using support::WebServer;
using testing::ElementsAre;
using testing::IsEmpty;

/// Several times what the program reads ahead, and different throughout.
QByteArray new_program()
{
    QByteArray content;
    // Comes to 3,388,890 bytes: 2,888,890 digits and a zero byte after each of the 500,000
    // numbers. A piece that is lost, doubled or moved therefore changes the content.
    for (int number = 0; number < 500'000; ++number)
        content += QByteArray::number(number) + '\0';
    return content;
}

WebServer::Answer redirect_to(const QString& url)
{
    return {WebServer::http(302, "Moved", "Location: " + url.toUtf8() + "\r\n")};
}

/// The whole program, installed in a folder of its own, and a server that publishes version 2.0.1.
class Update : public support::ProgramJourney {
protected:
    // The member initialisers below have run by now, so the folder, the release and the server can
    // be used here.
    Update()
    {
        support::seed_profile();
        QDir().mkpath(folder.path());
        platform::write_file(folder.filePath("Labrevo.exe"), "old program");
        publish(server);
    }

    // Copies `release` as it is now into the answer, so a test that changes it has to publish
    // again.
    void publish(WebServer& at) const
    {
        at.answers["/lab/version"] = {WebServer::http(200, QJsonDocument(release).toJson())};
        at.answers["/lab/download"] = {WebServer::http(200, program)};
    }

    // Starts from the current environment and replaces just the update's settings. It has to run
    // before the program asks for the version. Requests for "/version" then arrive at the server
    // as "/lab/version".
    void use(const WebServer& at, const QString& ca_file = {})
    {
        config::Environment environment = config::environment();
        environment.deployment.BASE_URL = at.url() + "/lab";
        environment.ca_file = ca_file;
        environment.running_executable = [this] { return folder.filePath("Labrevo.exe"); };
        // Looks up the member when called, so a starter that a test has put in its place is used.
        environment.start_script = [this](const QString& path) { start_script(path); };
        config::load(environment);
    }

    void start_until_offered(const WebServer& at, const QString& ca_file = {})
    {
        use(at, ca_file);
        app::main(page, {});
        driver.find("update_dlg");
        driver.settle();
    }

    /// Gives the error that the download ends in, or nothing when the window closes.
    QString download()
    {
        driver.click("download_btn");
        // A download ends in one of two ways: the window closes after the handover, or the button
        // comes back after a failure.
        driver.wait_until("the end of the download",
                          [this] { return !page.window().isVisible() || driver.shows("download_btn"); });
        return page.window().isVisible() ? driver.text("status_text") : QString();
    }

    void stall_download()
    {
        // The header announces the full size but half of the body is missing, and the connection
        // stays open. The progress bar therefore stops at 0.5 and the download neither ends nor
        // fails by itself.
        server.answers["/lab/download"] = {WebServer::http(200, program).chopped(program.size() / 2), true};
        // The second press arrives when the download is already running and must not disturb it.
        driver.slow_double_click("download_btn");
        driver.wait_until("half the file",
                          [this] { return driver.property("pb", "value").toDouble() >= 0.5; });
    }

    // Hidden files are included, so that a leftover of a download cannot go unnoticed.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    void expect_untouched()
    {
        EXPECT_THAT(files(), ElementsAre("Labrevo.exe"));
        EXPECT_EQ(platform::read_file(folder.filePath("Labrevo.exe")), "old program");
        EXPECT_THAT(started, IsEmpty());
        EXPECT_TRUE(page.window().isVisible());
    }

    // Covers both sides of a refusal: the dialog gives the reason in red, and the folder is as it
    // was, with no script started.
    void expect_refused(const QString& reason)
    {
        const QString error = download();
        EXPECT_TRUE(error.startsWith("Error: ") && error.contains(reason)) << error.toStdString();
        EXPECT_EQ(driver.property("status_text", "color").value<QColor>(), driver.palette("red"));
        expect_untouched();
    }

    void expect_handed_over()
    {
        // An empty text means that the window has closed, not merely that no error is shown.
        ASSERT_EQ(download(), "");
        EXPECT_THAT(started, ElementsAre(folder.filePath("update.bat")));
        // The running program is not replaced yet: the new one lies beside it, and the swap is
        // left to the script.
        EXPECT_THAT(files(), ElementsAre("Labrevo.exe", "Labrevo.exe.new", "update.bat"));
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes of content.
        EXPECT_TRUE(platform::read_file(folder.filePath("Labrevo.exe.new")) == program);
        EXPECT_FALSE(driver.shows("calculator_content"));
    }

    // The name gives each certificate a folder of its own, so two of them do not overwrite each
    // other's files.
    support::Certificate certificate(const QString& name) const
    {
        QDir().mkpath(lab.scratch(name));
        return support::make_certificate(lab.scratch(name));
    }

    const QDir folder{lab.scratch("program")};
    // Has to stand before `release`, whose digest is computed from it, because members are
    // initialised in the order of their declaration.
    const QByteArray program = new_program();
    // The blanks around the version and the upper-case digest are deliberate input: the offer must
    // show "2.0.1", and the digest must match regardless of case.
    QJsonObject release{
        {"version", " 2.0.1 "},
        {"changelog", QJsonObject{{"en", QJsonArray{"Faster <b>history</b>", "R&D prices"}}}},
        {"sha256", QString(QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex().toUpper())},
    };
    WebServer server;
    QStringList started;
    // Notes the path and runs nothing, so a handover in a test does not start a real script.
    std::function<void(const QString&)> start_script = [this](const QString& path) { started << path; };
};

TEST_F(Update, IsOfferedBeforeTheInvoicePageAndCanWait)
{
    start_until_offered(server);
    // The changes are plain text: the tags and the ampersand must appear as written.
    EXPECT_THAT(driver.texts("update_dlg"),
                testing::UnorderedElementsAre(" Software Update", "Version 2.0.1 is ready for download!",
                                              "What's new:", "Faster <b>history</b>", "R&D prices",
                                              "Update Later", "Download & Update"));
    screenshots("update_offer");

    // A click beside the dialog must not count as an answer; the invoice page waits for one of the
    // buttons.
    driver.click_outside_dialog();
    EXPECT_FALSE(driver.shows("calculator_content"));
    driver.click("later_btn");
    EXPECT_TRUE(driver.shows("calculator_content"));
    // Turning the offer down must not have fetched the program.
    EXPECT_THAT(server.requested, ElementsAre("/lab/version"));
}

TEST_F(Update, ALongUkrainianListScrolls)
{
    support::seed_profile({{database::ProfileField::Language, "uk"}});
    const QStringList changes(6, "Історія інвойсів відкривається швидше, навіть коли в ній тисячі записів");
    // Here the changes are given for two languages, one as a list and one as a plain string; the
    // profile's language decides which is shown.
    release["changelog"] = QJsonObject{{"uk", QJsonArray::fromStringList(changes)}, {"en", "Faster"}};
    publish(server);
    start_until_offered(server);

    EXPECT_EQ(driver.text("status_text"), "Версія 2.0.1 готова до завантаження!");
    EXPECT_EQ(driver.texts("changelog_list"), QStringList{"Що нового:"} + changes);
    // The six long entries need more room than this, so the list stops growing and scrolls.
    EXPECT_EQ(driver.find("changelog_list").height(), 200);
    screenshots("update_offer");

    // The transfer itself succeeds, but the content does not match the published digest.
    server.answers["/lab/download"] = {WebServer::http(200, "another program")};
    EXPECT_TRUE(download().startsWith("Помилка: Завантажений файл"));
    screenshots("update_failed");
}

TEST_F(Update, ChangesThatWrapFollowOneAnother)
{
    const QString sentence = "The history of invoices opens faster, even when it holds thousands of them. ";
    const QStringList changes{sentence.repeated(3), "Short", QString(150, 'W'), "Two\nlines", sentence};
    // This time the changes are a bare list without languages, which must be accepted too.
    release["changelog"] = QJsonArray::fromStringList(changes);
    publish(server);
    start_until_offered(server);
    screenshots("update_wrapped");

    ASSERT_EQ(driver.count("changelog_list/change"), changes.size());
    // Holds where the text of the previous entry ends. An entry that wraps, or has its own line
    // break, must push the next one down by its full height.
    double bottom = 0;
    for (int row = 0; row < changes.size(); ++row) {
        const QQuickItem& change = driver.find(QString("changelog_list/change[%1]").arg(row));
        EXPECT_GT(change.y(), bottom);
        bottom = change.y() + change.property("contentHeight").toDouble();
    }
    // The last entry must end inside the list as well, or its text would be cut off.
    EXPECT_LE(bottom, driver.find("changelog_list").height());
}

TEST_F(Update, TheRunningVersionIsNotOffered)
{
    release["version"] = herald::APP_VERSION;
    publish(server);
    use(server);
    // Reaches the invoice page although no offer was answered; the single request shows that the
    // version was asked for all the same.
    start();
    EXPECT_THAT(server.requested, ElementsAre("/lab/version"));
}

TEST_F(Update, AServerThatFallsSilentDoesNotStopTheStart)
{
    // The missing last byte is a blank, so the JSON has arrived in full but the answer never ends.
    // The start must not wait for that end.
    server.answers["/lab/version"] = {WebServer::http(200, QJsonDocument(release).toJson() + ' ').chopped(1),
                                      true};
    use(server);
    start();
    EXPECT_FALSE(driver.shows("update_dlg"));
}

TEST_F(Update, AGoodDownloadIsHandedOverAndEndsTheProgram)
{
    // Without a size the closed connection is the one sign of the end, so the digest has to tell
    // whether the file is complete.
    server.answers["/lab/download"] = {"HTTP/1.0 200 Without a size\r\n\r\n" + program};
    start_until_offered(server);
    expect_handed_over();

    // The script runs in the Windows command shell, so its paths are expected with backslashes.
    const QByteArray exe = folder.filePath("Labrevo.exe").replace('/', '\\').toUtf8();
    EXPECT_TRUE(platform::read_file(folder.filePath("update.bat"))
                    .contains("move /y \"" + exe + ".new\" \"" + exe + '"'));
}

TEST_F(Update, NoBadDownloadIsKeptAndARetryStartsAfresh)
{
    start_until_offered(server);
    // A wrong status is refused even where the body is the right program. A body shorter than its
    // announced size shows as a closed connection, while without a size, or with bytes added, the
    // digest alone gives it away.
    const QList<std::pair<WebServer::Answer, QString>> cases{
        {{WebServer::http(404, program)}, "status 404"},
        {{WebServer::http(204, "")}, "status 204"},
        {{WebServer::http(206, program)}, "status 206"},
        {{WebServer::http(200, program).chopped(1000)}, "Connection closed"},
        {{"HTTP/1.0 200 Without a size\r\n\r\n" + program.chopped(1000)}, "checksum"},
        {{WebServer::http(200, program + "and a virus")}, "checksum"},
    };
    // The same dialog goes through all the cases, so each download after the first is also a retry
    // after a failure.
    for (const auto& [answer, reason] : cases) {
        server.answers["/lab/download"] = answer;
        expect_refused(reason);
    }

    // The server sends nothing and keeps the connection open, which freezes the dialog at the
    // start of a retry: the red error must be gone and the bar back at 0.
    server.answers["/lab/download"] = {.then_stall = true};
    driver.click("download_btn");
    EXPECT_EQ(driver.text("status_text"), "Downloading update... Please wait.");
    EXPECT_EQ(driver.property("status_text", "color").value<QColor>(), driver.palette("text"));
    EXPECT_EQ(driver.property("pb", "value").toDouble(), 0);
}

TEST_F(Update, NothingIsInstalledWithoutADigest)
{
    // The program that is served is the right one, but without a digest that cannot be checked, so
    // it must be refused.
    release.remove("sha256");
    publish(server);
    start_until_offered(server);
    expect_refused("checksum");
}

TEST_F(Update, AFullDiskFailsTheDownloadUntilThereIsRoom)
{
    start_until_offered(server);
    {
        // Ten bytes too few, so the disk fills up at the very end of the file. The limit ends with
        // the block, and the same dialog can then finish the download.
        const support::FullDisk full_disk(program.size() - 10);
        expect_refused("Labrevo.exe.new");
    }
    expect_handed_over();
}

TEST_F(Update, LaterAbortsTheDownload)
{
    start_until_offered(server);
    stall_download();
    // Gives the horizontal centre of an item in the window's coordinates, so items with different
    // parents can be compared.
    const auto middle = [this](const QString& name) {
        const QQuickItem& item = driver.find(name);
        return item.mapToScene(QRectF(0, 0, item.width(), item.height()).center()).x();
    };
    // The dialog's content is as wide as its status line.
    EXPECT_NEAR(middle("later_btn"), middle("status_text"), 1);
    EXPECT_FALSE(driver.shows("download_btn") || driver.shows("changelog_list"));
    screenshots("update_downloading");

    driver.click("later_btn");
    // The server has stalled and will not close by itself, so the connection ends only if the
    // program drops it.
    driver.wait_until("the connection to end", [this] { return server.open_connections() == 0; });
    EXPECT_TRUE(driver.shows("calculator_content"));
    // One download was requested although the button was pressed twice.
    EXPECT_THAT(server.requested, ElementsAre("/lab/version", "/lab/download"));
    expect_untouched();
}

TEST_F(Update, SoDoesEscape)
{
    start_until_offered(server);
    stall_download();

    // Escape must do the same as "later_btn": end the connection, go on to the invoice page and
    // leave no file behind.
    driver.press(Qt::Key_Escape);
    driver.wait_until("the connection to end", [this] { return server.open_connections() == 0; });
    EXPECT_TRUE(driver.shows("calculator_content"));
    expect_untouched();
}

TEST_F(Update, ATransferGivesUpOnSilence)
{
    server.answers["/lab/download"] = {WebServer::http(200, "half of it").chopped(5), true};
    use(server);

    // Declared before the transfer, whose handler writes to it, and so destroyed after it.
    QString error;
    // Uses the transfer without the dialog, to give it a limit of 200 ms; the server sends part of
    // the answer and then falls silent.
    herald::Transfer transfer(std::chrono::milliseconds(200));
    QObject::connect(&transfer, &herald::Transfer::failed, [&error](const QString& text) { error = text; });
    transfer.start("/download");
    driver.wait_until("the failure", [&error] { return !error.isEmpty(); });
    EXPECT_EQ(error, "The update server does not answer");
}

TEST_F(Update, WhereTheScriptCannotStartTheProgramGoesOn)
{
    // Puts the real starter in place of the recording one, so that its failure reaches the dialog.
    start_script = platform::start_script;
    start_until_offered(server);
    EXPECT_TRUE(download().startsWith("Error: Cannot start " + folder.filePath("update.bat")));

    driver.click("later_btn");
    EXPECT_TRUE(driver.shows("calculator_content"));
}

TEST_F(Update, AnUntrustedServerIsNotEvenAsked)
{
    // Its certificate is not given to use() as trusted. The connection must fail before a request
    // is sent, and the program starts without an offer.
    WebServer impostor(certificate("impostor"));
    publish(impostor);
    use(impostor);
    start();
    EXPECT_THAT(impostor.requested, IsEmpty());
}

TEST_F(Update, RedirectsLeadOnlyToTrustedHttps)
{
    const support::Certificate trusted = certificate("trusted");
    // Both servers use the trusted certificate, so a redirect from one to the other is allowed.
    WebServer secure(trusted);
    WebServer mirror(trusted);
    WebServer impostor(certificate("impostor"));
    for (WebServer* each : {&secure, &mirror, &impostor})
        publish(*each);
    start_until_offered(secure, trusted.file);

    // Leads from HTTPS to plain HTTP. The next redirect stays on HTTPS but meets an unknown
    // certificate; neither target may receive a request.
    secure.answers["/lab/download"] = redirect_to(server.url() + "/lab/download");
    expect_refused("Not a secure address");
    secure.answers["/lab/download"] = redirect_to(impostor.url() + "/lab/download");
    expect_refused("SSL handshake failed");
    EXPECT_THAT(server.requested + impostor.requested, IsEmpty());

    secure.answers["/lab/download"] = redirect_to(mirror.url() + "/lab/download");
    expect_handed_over();
}

} // namespace
