#pragma once

#include "support/lab.h"

/// A fixed run of every kind of write, for the drills to disturb.
namespace drill {

struct Step {
    QString name;

    /// Tells whether the program would have reported success.
    std::function<bool()> run;
};

/// Fills a new laboratory, and gives the steps to take in it. They always leave the same data.
QList<Step> prepare_working_days(support::Lab& lab);

/// Every row of both databases.
QStringList stored_data();

/// Fails the test when a database, a listed backup or the workbook is damaged.
void expect_sound_files();

} // namespace drill
