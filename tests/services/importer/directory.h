#pragma once

#include "support/lab.h"
#include "support/sql.h"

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
