/*
 * Gives the document tests a common sample laboratory, invoice heading and output file. Test
 * classes derive from DocumentTest, adjust the profile and their own document, and print to
 * `path`.
 */
#pragma once

#include "printout.h"
#include "support/lab.h"
#include "typesetter/pdf_invoice.h"

#include <QImage>

using testing::HasSubstr;
using testing::Not;

/// A laboratory that prints its documents to one file.
class DocumentTest : public testing::Test {
protected:
    // The underscore in the clinic name is on purpose: printed documents show a blank there.
    static typesetter::InvoiceHeading heading()
    {
        return {.inv_num = "250307140500",
                .date_str = "2025-03-07 14:05",
                .clinic_info = {"Smile_Office", "2 Oak St"},
                .doctor = "Dr. Lee",
                .doctor_email = "lee@clinic.test",
                .patient = "Ann Roe"};
    }

    /// "Work1", "Work2" and so on, of one line each.
    static QList<records::WorkItem> numbered_items(int count)
    {
        QList<records::WorkItem> items;
        for (int number = 1; number <= count; ++number)
            items.append({.name = "Work" + QString::number(number), .teeth = "11", .price = 10, .total = 10});
        return items;
    }

    // Sets the profile only. An invoice or report has a currency of its own, which a test must set
    // separately.
    void speak_ukrainian()
    {
        profile.preferences = {"₴", i18n::Language::Ukrainian, records::ToothSystem::Fdi};
    }

    /// All black, so that a single dot tells whether it is there.
    void give_qr_picture(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(picture.save(lab.path("mycode.png")));
    }

    // Must be declared before `path`, which is initialised from it.
    support::Lab lab;
    QString path = lab.scratch("document.pdf");
    records::LabProfile profile{.name = "Pearl Lab",
                                .address = "1 Elm St",
                                .phone = "555-0100",
                                .email = "lab@pearl.test",
                                .payment = "First Bank IBAN UA12 SWIFT FBUA"};
};
