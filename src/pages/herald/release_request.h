#pragma once

#include "herald/release.h"
#include "herald/transfer.h"

#include <optional>

namespace herald {

/// Asks the update server for its release, from the moment it is made and for 3 seconds at most.
class ReleaseRequest : public QObject {
public:
    using Handler = std::function<void(const Release&)>;

    ReleaseRequest();

    /// Calls `handler` once the request has ended, which may be now. Without a server, an answer or a good
    /// answer, it gets no release.
    void when_ended(Handler handler);

private:
    void end_with(const Release& release);

    Transfer transfer_;
    QByteArray answer_;
    std::optional<Release> release_;
    Handler handler_;
};

} // namespace herald
