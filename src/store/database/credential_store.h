#pragma once

#include <QString>

#include <optional>

/// The system's credential store, for worker threads. A call waits for its answer, but never for long and
/// never past the end of the program; without an answer, as without a store, it fails.
namespace database::credential_store {

std::optional<QString> read(const QString& entry);
bool write(const QString& entry, const QString& secret);

} // namespace database::credential_store
