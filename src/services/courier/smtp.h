#pragma once

#include "courier/message.h"
#include "platform/error.h"

#include <chrono>

namespace courier {

/// A mail server, and the login there.
struct Account {
    QString server;
    int port = 0;
    bool implicit_tls = true; ///< Otherwise STARTTLS is required.
    QString ca_file;          ///< The trusted authorities; empty for the system's.
    QString user;
    QString password;
    std::chrono::milliseconds patience = std::chrono::seconds(15); ///< For each wait on the server.
};

/// The message did not reach the server, or the server did not take it.
class DeliveryFailed : public platform::Error {
public:
    using Error::Error;
};

class LoginRefused : public DeliveryFailed {
public:
    using DeliveryFailed::DeliveryFailed;
};

/// Logs in over verified TLS and hands the message over. Throws `DeliveryFailed` unless the server took it
/// for at least one recipient.
void submit(const Account& account, const Message& message);

} // namespace courier
