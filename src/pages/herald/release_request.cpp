#include "herald/release_request.h"

#include "config/config.h"
#include "platform/console.h"

namespace herald {
namespace {

constexpr std::chrono::seconds kRequestLimit{3};

} // namespace

ReleaseRequest::ReleaseRequest()
    : transfer_(kRequestLimit)
{
    if (config::deployment().BASE_URL.isEmpty()) {
        end_with({});
        return;
    }

    connect(&transfer_, &Transfer::received, this, [this](const QByteArray& piece) { answer_ += piece; });
    connect(&transfer_, &Transfer::completed, this, [this] { end_with(parse_release(answer_)); });
    connect(&transfer_, &Transfer::failed, this, [this](const QString& message) {
        platform::print_line("Update check failed: " + message);
        end_with({});
    });
    // An answer that trickles in must not hold up the start either.
    QTimer::singleShot(kRequestLimit, this, [this] { transfer_.fail("The update server is too slow"); });
    transfer_.start("/version");
}

void ReleaseRequest::when_ended(Handler handler)
{
    if (release_)
        handler(*release_);
    else
        handler_ = std::move(handler);
}

void ReleaseRequest::end_with(const Release& release)
{
    release_ = release;
    if (handler_)
        handler_(release);
}

} // namespace herald
