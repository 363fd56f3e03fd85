#pragma once

#include "support/lab.h"
#include "support/sql.h"

#include <optional>

/// A laboratory that speaks English, with two clinics, technicians' processes and a mail password that is
/// still stored in the clear.
class Directory : public testing::Test {
protected:
    Directory();

    static QStringList table_names();

    /// The definition and the rows of every table.
    static QStringList dump();

    support::Lab lab_;
};

/// The most memory that the test has taken so far, or nothing where the sanitizers inflate it.
std::optional<qint64> peak_memory();

/// What no workbook may make an import or an export take.
inline constexpr qint64 kMemoryBound = 512 << 20;
