#include "courier/smtp.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <array>
#include <memory>

namespace courier {
namespace {

constexpr int kReplyDone = 250;
constexpr int kReplyLoggedIn = 235;
constexpr int kReplySendData = 354;
constexpr int kFirstRefusal = 400;

QByteArray server_url(const Account& account)
{
    QUrl url;
    url.setScheme(account.implicit_tls ? "smtps" : "smtp");
    url.setHost(account.server, QUrl::StrictMode);
    url.setPort(account.port);
    if (url.host().isEmpty() || url.port() <= 0)
        throw DeliveryFailed("Invalid mail server address: " + account.server + ':'
                             + QString::number(account.port));
    return url.toEncoded();
}

/// One exchange with a server. It follows the server's replies itself, since libcurl tells neither whether it
/// logged in nor whether a failure came before or after the message was accepted.
class Exchange {
public:
    Exchange(const Account& account, const Message& message)
        : patience_(account.patience)
    {
        if (!curl_)
            throw platform::Error("The mail library could not be started");
        set_server(account);
        set_login(account);
        set_message(message);
        set_callbacks();
    }

    void run()
    {
        heard_from_server();
        const CURLcode result = curl_easy_perform(curl_.get());
        if (stage_ == Stage::Accepted)
            return;
        if (result == CURLE_LOGIN_DENIED && !refusal_.isEmpty())
            throw LoginRefused(refusal_);
        throw DeliveryFailed(describe(result));
    }

private:
    enum class Stage { Connecting, LoggedIn, SendingData, Accepted };

    template <typename Value>
    void set(CURLoption option, Value value)
    {
        if (const CURLcode result = curl_easy_setopt(curl_.get(), option, value); result != CURLE_OK)
            throw platform::Error(curl_easy_strerror(result));
    }

    void set_server(const Account& account)
    {
        set(CURLOPT_URL, server_url(account).constData());
        set(CURLOPT_PROXY, "");
        set(CURLOPT_NOSIGNAL, 1L);
        // Brings the closing QUIT into the transfer, and so under its time limit.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
        if (account.ca_file.isEmpty()) {
            set(CURLOPT_SSL_OPTIONS, long{CURLSSLOPT_NATIVE_CA});
        } else {
            set(CURLOPT_CAINFO, QFile::encodeName(account.ca_file).constData());
            set(CURLOPT_CAPATH, nullptr);
        }
    }

    void set_login(const Account& account)
    {
        set(CURLOPT_USERNAME, account.user.toUtf8().constData());
        set(CURLOPT_PASSWORD, account.password.toUtf8().constData());
        // Left to itself libcurl prefers Kerberos where it is offered, which has no use for a password.
        set(CURLOPT_LOGIN_OPTIONS, "AUTH=PLAIN;AUTH=LOGIN;AUTH=CRAM-MD5");
    }

    void set_message(const Message& message)
    {
        for (const QString& address : addresses_in(message.to))
            recipients_.reset(curl_slist_append(recipients_.release(), address.toUtf8().constData()));
        if (!recipients_)
            throw DeliveryFailed("No usable address in " + message.to);
        content_.setData(to_mime(message));
        content_.open(QIODevice::ReadOnly);

        set(CURLOPT_MAIL_FROM, addresses_in(message.from).value(0).toUtf8().constData());
        set(CURLOPT_MAIL_RCPT, recipients_.get());
        set(CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_INFILESIZE_LARGE, curl_off_t{content_.size()});
    }

    void set_callbacks()
    {
        set(CURLOPT_HEADERFUNCTION, &on_reply);
        set(CURLOPT_PREREQFUNCTION, &before_envelope);
        set(CURLOPT_READFUNCTION, &on_read);
        set(CURLOPT_XFERINFOFUNCTION, &on_tick);
        for (const auto data :
             {CURLOPT_HEADERDATA, CURLOPT_PREREQDATA, CURLOPT_READDATA, CURLOPT_XFERINFODATA})
            set(data, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_ERRORBUFFER, error_.data());
    }

    static size_t on_reply(char* line, size_t /*one*/, size_t size, void* self)
    {
        static_cast<Exchange*>(self)->follow(QString::fromUtf8(line, static_cast<qsizetype>(size)).trimmed());
        return size;
    }

    // Where the server offers no login, libcurl would go on without one.
    static int before_envelope(void* self, char*, char*, int, int)
    {
        return static_cast<Exchange*>(self)->stage_ == Stage::LoggedIn ? CURL_PREREQFUNC_OK
                                                                       : CURL_PREREQFUNC_ABORT;
    }

    static size_t on_read(char* buffer, size_t /*one*/, size_t size, void* self)
    {
        auto& exchange = *static_cast<Exchange*>(self);
        exchange.heard_from_server();
        return exchange.content_.read(buffer, static_cast<qint64>(size));
    }

    // libcurl's own limits span several waits at once, and would cut off a slow but steady line.
    static int on_tick(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Exchange*>(self)->deadline_.hasExpired() ? 1 : 0;
    }

    void heard_from_server() { deadline_.setRemainingTime(patience_); }

    void follow(const QString& reply)
    {
        heard_from_server();
        const int code = reply.left(3).toInt();
        if (code >= kFirstRefusal)
            refusal_ = reply;
        else if (code == kReplyLoggedIn)
            stage_ = Stage::LoggedIn;
        else if (code == kReplySendData)
            stage_ = Stage::SendingData;
        else if (code == kReplyDone && stage_ == Stage::SendingData)
            stage_ = Stage::Accepted;
    }

    QString describe(CURLcode result) const
    {
        if (!refusal_.isEmpty())
            return refusal_;
        if (deadline_.hasExpired())
            return "The mail server did not answer in time";
        if (result == CURLE_ABORTED_BY_CALLBACK || result == CURLE_LOGIN_DENIED)
            return "The mail server offers no login with a password";
        return error_.front() != '\0' ? error_.data() : curl_easy_strerror(result);
    }

    std::chrono::milliseconds patience_;
    QDeadlineTimer deadline_;
    Stage stage_ = Stage::Connecting;
    QString refusal_; ///< The server's last negative reply.
    QBuffer content_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients_{nullptr, curl_slist_free_all};
    // Last, so that it is closed while everything it points to is still there.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

void submit(const Account& account, const Message& message)
{
    Exchange(account, message).run();
}

} // namespace courier
