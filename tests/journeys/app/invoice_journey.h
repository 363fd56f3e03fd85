#pragma once

#include "program/program.h"
#include "support/seed.h"
#include "support/sql.h"

/// The program in a laboratory with the sample profile and processes, "Smile Clinic" and "Uptown Dental".
class InvoiceJourney : public support::ProgramJourney {
protected:
    explicit InvoiceJourney(const std::function<void(config::Environment&)>& adjust = {});

    void mark(const QList<int>& teeth);
    void add(const QString& work, const QList<int>& teeth = {});

    /// Two crowns by Anna for John Doe: 300 in all.
    void compose();

    void save_settings(const QString& currency, const QString& language, const QString& numbering);

    /// Subtotal, difference and total.
    QStringList totals();
    bool is_ticked(const QString& check_box) { return driver.property(check_box, "ticked").toBool(); }
    QString tip(const QString& control) { return driver.property(control, "tip").toString(); }

    /// Makes every such statement fail, as in "INSERT ON invoices", until `allow_writing`.
    static void refuse(const QString& statement);
    static void allow_writing();
};
