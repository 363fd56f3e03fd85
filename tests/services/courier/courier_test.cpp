/*
 * Sends invoices and reports through the real mail code to a mail server run by the test, then
 * looks at what that server received and what the sender was told. The Mail fixture sets up the
 * server, the lab environment, a stored profile and a letter; tests change one of these and call
 * send_invoice() or send_report(). Faults set on the server stay until replaced. Where a mail must
 * be stopped before it leaves, the server's connection count has to remain zero.
 */
#include "courier/courier.h"
#include "courier/message.h"
#include "courier/smtp.h"
#include "platform/files.h"
#include "support/lab.h"
#include "support/mail_server.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>

#include <future>

namespace {

using records::Outcome;
using support::MailServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Fault = MailServer::Fault;

// Builds the outcome in English, so it only matches letters whose language is English, as the
// fixture's is.
Outcome failure_text(const QString& key, const i18n::Placeholders& values = {})
{
    return {false, i18n::Translator{i18n::Language::English}(key, values)};
}

class Mail : public testing::Test {
protected:
    explicit Mail(MailServer::Tls tls = MailServer::Tls::Implicit)
        : server(tls)
    {
        // The account goes through the database and back, so the tests send with a profile as it
        // is loaded from storage.
        database::save_profile_texts(server.account());
        profile = database::get_my_info();

        // Several upload buffers long, with every byte value.
        QRandomGenerator random(1);
        // The fixed seed gives the same bytes in each run.
        std::ranges::generate(pdf, [&random] { return static_cast<char>(random()); });
        letter.pdf.content = pdf;
        // The file at the path differs from the content in the letter, so a mail that arrives with
        // the pdf bytes shows they came from the letter and not from the disk.
        platform::write_file(letter.pdf.path, "a later document of the same name");
    }

    Outcome send_invoice() { return courier::send_invoice_email(profile, letter, "260305143000"); }
    Outcome send_report() { return courier::send_report_pdf_email(profile, letter); }

    // Members are built in this order: the lab needs the server's certificate, and the letter's
    // path is asked for once the lab is in place. Moving them would break the setup.
    MailServer server;
    support::Lab lab{server.trusted()};
    records::LabProfile profile;
    QByteArray pdf{200'001, '\0'};
    courier::Letter letter{.receiver_email = "doctor@clinic.test",
                           .doctor_name = "Олена Коваль",
                           .pdf = {config::get_temp_pdf_path("260305143000")},
                           .lang = i18n::Language::English};
};

// Hands the test parameter to the fixture, so each TEST_P runs once with TLS from the start and
// once with STARTTLS.
class MailOverTls : public Mail, public testing::WithParamInterface<MailServer::Tls> {
protected:
    MailOverTls()
        : Mail(GetParam())
    {
    }
};

INSTANTIATE_TEST_SUITE_P(Both, MailOverTls,
                         testing::Values(MailServer::Tls::Implicit, MailServer::Tls::StartTls));

TEST_P(MailOverTls, DeliversAnInvoiceIntactAfterLoggingIn)
{
    letter.lang = i18n::Language::Ukrainian;

    EXPECT_EQ(send_invoice(), (Outcome{true, "Email надіслано успішно!"}));

    ASSERT_THAT(server.received(), SizeIs(1));
    const support::ReceivedMail mail = server.received().first();
    EXPECT_EQ(mail.login, MailServer::kUser);
    EXPECT_EQ(mail.envelope_sender, MailServer::kUser);
    EXPECT_THAT(mail.recipients, ElementsAre("doctor@clinic.test"));
    // The list is complete and in order, so an extra header fails here too.
    EXPECT_THAT(mail.header_names,
                ElementsAre("Content-Type", "MIME-Version", "From", "To", "Subject", "Date", "Message-ID"));
    EXPECT_EQ(mail.from, MailServer::kUser);
    EXPECT_EQ(mail.to, "doctor@clinic.test");
    EXPECT_EQ(mail.subject, "Інвойс №260305143000 від Стоматологічної Лабораторії");
    EXPECT_EQ(mail.body, "Шановний(а) Олена Коваль,\n\nБудь ласка, ознайомтеся з прикріпленим інвойсом "
                         "№260305143000.\n\nЗ найкращими побажаннями,\nВаша Стоматологічна Лабораторія");
    EXPECT_THAT(mail.part_types, ElementsAre("multipart/mixed", "text/plain", "application/octet-stream"));
    EXPECT_EQ(mail.attachment_name, "Invoice_260305143000.pdf");
    // A plain comparison keeps a failure from printing 200,001 bytes.
    EXPECT_TRUE(platform::read_file(mail.attachment_path) == pdf);
    // The pattern covers the whole text: nothing at all with implicit TLS, and only the greeting
    // and the switch to TLS with STARTTLS.
    EXPECT_THAT(server.sent_in_the_clear().toStdString(),
                testing::MatchesRegex("(EHLO [^ ]+\r\nSTARTTLS\r\n)?"));
}

TEST_P(MailOverTls, NamesEachFailureAndKeepsThePasswordToItself)
{
    // The invoice's outcome is a translated general text, given here by its key, while the
    // report's carries the technical detail, given as part of a regular expression. An empty
    // detail accepts whatever follows "Error: ".
    struct Case {
        Fault fault;
        QString invoice_text;
        std::string report_detail;
    };
    std::vector<Case> cases{
        {Fault::RefusesLogin, "error_auth_failed", "535"},
        {Fault::UntrustedCertificate, "error_connection_detailed", "self-signed"},
        {Fault::CertificateOfAnotherHost, "error_connection_detailed", "127.0.0.1"},
        {Fault::OffersNoLogin, "error_connection_detailed", "no login"},
        {Fault::RefusesMessage, "error_connection_detailed", "554 Message refused"},
        {Fault::DropsLine, "error_connection_detailed", ""},
    };
    // With implicit TLS the client does not ask for STARTTLS, so this fault could not show.
    if (GetParam() == MailServer::Tls::StartTls)
        cases.push_back({Fault::OffersNoStartTls, "error_connection_detailed", "STARTTLS"});

    for (const auto& [fault, invoice_text, report_detail] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.set_fault(fault);
        // Both streams are captured around the two sends, so a password or a protocol trace
        // written to the console would be noticed.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const Outcome invoice = send_invoice();
        const Outcome report = send_report();
        EXPECT_EQ(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "");

        EXPECT_EQ(invoice, failure_text(invoice_text));
        EXPECT_FALSE(report.success);
        EXPECT_THAT(report.message.toStdString(), testing::ContainsRegex("^Error: .*" + report_detail));
        EXPECT_FALSE(report.message.contains(MailServer::kPassword));
    }
    EXPECT_THAT(server.received(), IsEmpty());
    // Even when the server offers no STARTTLS, the client must give up before it logs in.
    EXPECT_FALSE(server.sent_in_the_clear().contains("AUTH"));
}

TEST_F(Mail, DatesEachMailInItsZoneAndGivesItAnIdentifierOfItsOwnUnderTheSendersDomain)
{
    const QDateTime written(QDate(2026, 7, 1), QTime(9, 5, 7), QTimeZone(3 * 3600));
    // All three mails bear this same time, so their identifiers cannot differ by the clock alone.
    lab.set_now(written);

    ASSERT_TRUE(send_invoice().success);
    ASSERT_TRUE(send_report().success);
    ASSERT_TRUE(send_invoice().success);

    const QList<support::ReceivedMail> mails = server.received();
    ASSERT_THAT(mails, SizeIs(3));
    QSet<QString> ids;
    for (const support::ReceivedMail& mail : mails) {
        EXPECT_THAT(mail.defects, IsEmpty());
        const QDateTime date = QDateTime::fromString(mail.date, Qt::ISODate);
        EXPECT_EQ(date, written) << qPrintable(mail.date);
        // Two QDateTime values are equal when they mean the same instant, whatever their zones, so
        // the offset needs a check of its own.
        EXPECT_EQ(date.offsetFromUtc(), 3 * 3600);
        EXPECT_THAT(mail.message_id.toStdString(), testing::MatchesRegex("<[^<>@ ]+@labrevo\\.test>"));
        ids << mail.message_id;
    }
    EXPECT_THAT(ids, SizeIs(3));
}

TEST(MailIdentifier, NamesTheSendersDomainInAsciiOrAPlaceholderWhereItHasNoUsableOne)
{
    const support::Lab lab;
    // The line breaks at both ends make sure the header stands whole on one line; the group
    // catches the domain.
    const QRegularExpression identifier("\r\nMessage-ID: <[0-9a-z.]+@([^<>@]+)>\r\n");
    // The domain comes from the address, not the display name, and is turned into lower-case
    // ASCII. A missing domain, an address in brackets or a trailing dot gives "localhost".
    for (const auto& [from, domain] : QList<std::pair<QString, QString>>{
             {"Лабораторія <lab@Лабораторія.укр>", "xn--80aac2brbmcq6k4c.xn--j1amh"},
             {"lab@Mail.Example", "mail.example"},
             {"lab", "localhost"},
             {"lab@", "localhost"},
             {"lab@[127.0.0.1]", "localhost"},
             {"lab@mail.example.", "localhost"}}) {
        const QString mime = courier::to_mime({.from = from, .to = "a@x.test", .date = config::now()});
        const QRegularExpressionMatch id = identifier.match(mime);
        ASSERT_TRUE(id.hasMatch()) << qPrintable(mime.left(300));
        EXPECT_EQ(id.captured(1), domain) << qPrintable(from);
    }
}

TEST_F(Mail, AWrongOrMissingPasswordIsAnAuthenticationFailure)
{
    for (const char* password : {"wrong", ""}) {
        // The changed profile is passed straight to the sending function, so the stored one stays
        // as it was.
        profile.password = {password};
        EXPECT_EQ(send_invoice(), failure_text("error_auth_failed")) << password;
    }
}

TEST_F(Mail, AnUnusableServerSettingIsAConnectionFailure)
{
    const int port = profile.smtp_port;
    for (const auto& setting : QList<std::pair<QString, int>>{
             {"", port}, {"x@127.0.0.1", port}, {"127.0.0.1/x", port}, {"127.0.0.1", 1}, {"127.0.0.1", 0}}) {
        std::tie(profile.smtp_server, profile.smtp_port) = setting;
        EXPECT_EQ(send_invoice(), failure_text("error_connection_detailed")) << qPrintable(setting.first);
    }
    EXPECT_EQ(server.connection_count(), 0);
}

TEST_F(Mail, ReachesEveryListedAddressAndFailsOnlyWhenAllAreRefused)
{
    // The server refuses this address, and as the only one it leaves nobody to deliver to.
    letter.receiver_email = "nobody@clinic.test";
    EXPECT_EQ(send_invoice(), failure_text("error_connection_detailed"));

    letter.receiver_email = R"(a@clinic.test, nobody@clinic.test, "Коваль, c@x.test" <b@clinic.test>)";
    EXPECT_TRUE(send_invoice().success);

    ASSERT_THAT(server.received(), SizeIs(1));
    EXPECT_THAT(server.received().first().recipients, ElementsAre("a@clinic.test", "b@clinic.test"));
    // The header keeps the list as it was written, including the address that was refused.
    EXPECT_EQ(server.received().first().to, letter.receiver_email);
}

TEST_F(Mail, RefusesBadAddressesAndMissingFilesWithoutConnecting)
{
    // A line break in the sender's address would otherwise start a command of its own in the SMTP
    // dialogue.
    profile.email += "\r\nRSET";
    EXPECT_TRUE(send_invoice().message.startsWith("Unexpected Error: "));
    EXPECT_TRUE(send_report().message.startsWith("Unexpected Error: "));
    // The sender has to be valid again, or the checks below would fail for the wrong reason.
    profile.email = MailServer::kUser;

    // The letter still holds its content, yet a path without a file is refused.
    letter.pdf.path = lab.path("missing.pdf");
    EXPECT_EQ(send_invoice(), failure_text("error_invoice_not_found"));
    EXPECT_EQ(send_report(), (Outcome{false, "Report file not found at: " + letter.pdf.path}));

    // The last two receivers hide an SMTP command and a header behind a line break.
    for (const char* receiver :
         {"", "doctor", "a@x.test>\r\nRCPT TO:<spy@x.test", "a@x.test\nBcc: b@x.test"}) {
        letter.receiver_email = receiver;
        EXPECT_EQ(send_invoice(), failure_text("error_invalid_email"));
        EXPECT_EQ(send_report(), failure_text("error_invalid_email"));
    }
    EXPECT_EQ(server.connection_count(), 0);
}

TEST_F(Mail, NamesCannotAddHeadersToAReport)
{
    // A line break becomes one space in headers. The thirty two-byte letters make the encoded name
    // too long for one header line, and the quote and backslash need escaping in a quoted file
    // name.
    for (const auto& [written, shown] :
         QList<std::pair<QString, QString>>{{"A\r\nBcc: spy@x.test", "A Bcc: spy@x.test"},
                                            {"\"Ґудзь\"\n🦷" + QString("ї").repeated(30),
                                             "\"Ґудзь\" 🦷" + QString("ї").repeated(30)},
                                            {R"(O"Neil\)", R"(O"Neil\)"}}) {
        letter.doctor_name = written;
        letter.pdf.path = lab.path(written + ".pdf");
        platform::write_file(letter.pdf.path, pdf);

        // Stops the test when nothing was sent, as last() needs a list that is not empty.
        ASSERT_EQ(send_report(), (Outcome{true, "Report sent successfully!"}));

        const support::ReceivedMail mail = server.received().last();
        // Seven is the number of headers an ordinary mail has, so an eighth would have come from
        // the name.
        EXPECT_THAT(mail.header_names, SizeIs(7));
        EXPECT_EQ(mail.subject, "Invoices Summary Report for Dr. " + shown);
        EXPECT_EQ(mail.attachment_name, shown + ".pdf");
        EXPECT_TRUE(mail.body.startsWith("Hello, " + written.left(1)));
    }
}

TEST_F(Mail, SucceedsOnceTheServerAcceptsWhateverBecomesOfTheGoodbye)
{
    server.set_fault(Fault::DropsLineAtQuit);
    // The server keeps back its answer to the message, so the sender has to wait; that is why it
    // runs in a thread of its own.
    server.hold();
    auto sending = std::async(std::launch::async, [this] { return send_invoice(); });
    // Waits until the message has arrived. Should the sending end early, the assertion ends the
    // test instead of looping forever.
    while (!server.is_holding_a_message())
        ASSERT_EQ(sending.wait_for(std::chrono::milliseconds(10)), std::future_status::timeout);

    // The server now accepts the message and drops the line at the goodbye, which must not turn a
    // delivered mail into a failure.
    server.release();

    EXPECT_TRUE(sending.get().success);
    EXPECT_THAT(server.received(), SizeIs(1));
}

TEST_F(Mail, GivesUpOnASilentServer)
{
    // The account is filled in by hand to shorten the patience to 1.5 seconds, and submit is
    // called directly because it takes the account and throws.
    const courier::Account account{.server = profile.smtp_server,
                                   .port = profile.smtp_port,
                                   .ca_file = config::environment().ca_file,
                                   .user = MailServer::kUser,
                                   .password = MailServer::kPassword,
                                   .patience = std::chrono::milliseconds(1500)};
    const auto submit = [&] {
        courier::submit(
            account, {.from = MailServer::kUser, .to = "a@x.test", .date = config::now(), .attachment = pdf});
    };
    const auto times_out = testing::ThrowsMessage<courier::DeliveryFailed>(testing::HasSubstr("in time"));

    server.set_fault(Fault::NeverGreets);
    EXPECT_THAT(submit, times_out);

    server.set_fault(Fault::IgnoresQuit);
    // The message was accepted before the server fell silent, so the wait for the goodbye ends
    // without an error.
    EXPECT_NO_THROW(submit());

    // Without the server's answer nobody knows whether the mail was accepted, so this counts as a
    // failure. It comes last because the hold is not released.
    server.hold();
    EXPECT_THAT(submit, times_out);
}

} // namespace
