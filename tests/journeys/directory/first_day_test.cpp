/*
 * Follows one new user from an empty program to an invoice: profile, clinic, prices, a
 * technician's work, then renaming and deleting the clinic. The steps build on what earlier ones
 * stored, so their order matters. Each return to the invoice page checks that its dropdowns show
 * the new state.
 */
#include "editor.h"

namespace {

using testing::ElementsAre;

using FirstDay = Editor;

TEST_F(FirstDay, WhatANewUserEntersReachesTheInvoicePage)
{
    start();
    driver.click("lbl_db");
    edit_profile("name_row", "Світла Лабораторія");
    edit_profile("technicians_row", "Олена, Іван");
    add_clinic("Дент Плюс");
    // A tab parts name from price and a line break ends a row, so this fills rows 0 and 1; "1
    // 250,50" is read as 1250.50.
    paste(cell(0, 0), "Коронка\t1 250,50\r\nВкладка\t900\r\n");
    driver.fill(cell(0, 2), "вул. Зелена, 5");
    driver.fill(cell(0, 3), "Шевченко");
    driver.click("add_row_btn");
    // The added row is row 2. It has a doctor but no work, so it adds to the doctors and not to
    // the services.
    driver.fill(cell(2, 3), "Коваль");
    driver.click("btn_save");

    EXPECT_EQ(driver.snack(), "✅ All changes saved successfully!");
    EXPECT_EQ(driver.text("clinic_dropdown"), "Дент Плюс");
    EXPECT_THAT(driver.options("service_dropdown"), ElementsAre("Коронка — $ 1 250.50", "Вкладка — $ 900"));
    EXPECT_THAT(driver.options("doctor_selector"), ElementsAre("Коваль", "Шевченко"));

    driver.click("lbl_laboratory");
    paste(cell(0, 0), "Фрезерування\t120,5");
    driver.click("btn_save");
    driver.click("back_btn");
    driver.choose("technician_dropdown", "🛠 Distribute work...");
    driver.choose("tech_dd", "Олена");
    driver.choose("proc_dd", "Фрезерування");
    driver.fill("qty_tf", "2");
    driver.click("accept_btn");
    EXPECT_EQ(driver.text("custom_work_display"), "Олена (Фрезерування x2 @120.5)");

    driver.click("lbl_db");
    driver.choose("clinic_dropdown", "🏢 Дент Плюс");
    driver.click("rename_clinic_btn");
    driver.fill("name_in", "Дент Люкс");
    driver.click("rename_btn");
    driver.click("back_btn");
    EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("Дент Люкс"));

    driver.click("lbl_db");
    driver.choose("clinic_dropdown", "🏢 Дент Люкс");
    driver.click("delete_clinic_btn");
    driver.click("accept_btn");
    driver.click("back_btn");
    EXPECT_THAT(driver.options("clinic_dropdown"), ElementsAre("No clinics found"));
    // The prices entered through the clinic are still offered after it is deleted.
    EXPECT_THAT(driver.options("service_dropdown"), ElementsAre("Коронка — $ 1 250.50", "Вкладка — $ 900"));
}

} // namespace
