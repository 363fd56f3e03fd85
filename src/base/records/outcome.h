#pragma once

#include <QString>

namespace records {

/// How a service's work ended, with a message that is ready to show.
struct Outcome {
    bool success = false;
    QString message;

    bool operator==(const Outcome&) const = default;
};

} // namespace records
