#pragma once

namespace database {

/// Brings the history database, missing or of any age, to the current layout with every row kept. Throws,
/// and then changes nothing.
void ensure_history_schema();

} // namespace database
