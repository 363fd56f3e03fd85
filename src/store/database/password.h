#pragma once

#include "records/profile.h"

/// The mail password at rest. The database travels to backup and cloud folders, so it holds the password
/// encrypted; the key stays in the system's credential store, or else in a file private to the user.
namespace database {

/// The password's text; empty when its key is not to be had, as on another PC. A value that was stored in
/// plain text is returned as it is. May wait for the credential store, so it belongs on a worker thread.
QString open_password(const records::StoredPassword& password);

/// The form to store; empty for no password. Waits like `open_password`. Throws when the key cannot be kept.
records::StoredPassword seal_password(const QString& password);

bool is_sealed(const records::StoredPassword& password);

} // namespace database
