/*
 * Gives the tests of the outlays page a prepared daybook and the steps they share. Tests open the
 * page, unfold a panel before using its fields, act through the driver and then compare the
 * table's rows or the stored ones. Both come as lines joined with bars.
 */
#pragma once

#include "daybook/history.h"
#include "spending/spending.h"
#include "support/journey.h"
#include "support/seed.h"
#include "support/sql.h"

/// The outlays page of a laboratory with the technicians Anna and Ivan, on 5 March 2026.
class SpendingJourney : public support::Journey {
protected:
    SpendingJourney()
    {
        support::seed_profile();
        daybook::init_daybook();
    }

    void open_page() { open(spending::get_spending); }

    // True while the panel is still moving. Only an openness of 0 counts as folded.
    bool is_expanded(const QString& panel) { return driver.property(panel, "openness").toReal() > 0; }

    // The click on the header toggles, so the panel must be folded first, or it would close. Waits
    // for the fully open panel, as its fields move until then.
    void unfold(const QString& panel)
    {
        driver.wait_until("the panel to fold", [&] { return !is_expanded(panel); });
        driver.click(panel + "/panel_header");
        driver.wait_until("the panel to unfold", [&] { return driver.property(panel, "openness") == 1.0; });
    }

    void expect_snack(const QString& text, const char* color)
    {
        EXPECT_EQ(driver.snack(), text);
        EXPECT_EQ(driver.snack_color(), driver.palette(color));
    }

    void expect_db_error()
    {
        expect_snack(page.t("db_error"), "red");
        // Covers the message, so that the next check can't be met by this one.
        page.show_snack("Seen");
    }

    QStringList rows(const QString& table)
    {
        QStringList texts;
        for (int row = 0; row < driver.count(table + "/row"); ++row)
            texts << driver.texts(QString("%1/row[%2]").arg(table).arg(row)).join('|');
        return texts;
    }

    static QStringList stored_outlays()
    {
        return support::history_sql("SELECT date, purpose, amount FROM outlays");
    }

    /// Makes the history refuse statements such as "INSERT ON outlays".
    static void refuse(const QString& statement)
    {
        // The trigger's name is fixed, so a test must drop it before refusing another statement.
        support::history_sql("CREATE TRIGGER refusal BEFORE " + statement
                             + " BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
};
