#pragma once

#include "program/program.h"
#include "support/seed.h"

/// A laboratory with five invoices in March 2026, one at each stage, and one on the last minute of February.
class History : public support::ProgramJourney {
protected:
    explicit History(const std::function<void(config::Environment&)>& adjust = {});

    /// Shows the history page by itself.
    void open_history();

    /// The first names in the rows in sight, from the top.
    QStringList patients();

    /// Paid, debt, discount, surcharge, total and outlays.
    QStringList cards();

    /// Types a search and waits until it has been applied.
    void search(const QString& text);

    /// Until `repair_history`, the table cannot be read or written.
    static void break_history(const QString& table);
    static void repair_history(const QString& table);

    void expect_snack(const QString& text, const char* color);

private:
    void add(const QString& date, const records::InvoiceDraft& draft,
             const support::InvoiceState& state = {});
};
