#pragma once

#include "app/invoice/clinic_model.h"
#include "app/invoice/item_editor_model.h"
#include "app/invoice/stages_model.h"
#include "app/invoice/technician_model.h"

namespace app {

/// The invoice on the page: its areas, its plain fields, and the stored invoice that it stands for, if any.
class FormModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the invoice page")
    Q_PROPERTY(app::ClinicModel* clinic READ clinic CONSTANT)
    Q_PROPERTY(app::TechnicianModel* technician READ technician CONSTANT)
    Q_PROPERTY(app::ItemsModel* items READ items CONSTANT)
    Q_PROPERTY(app::ItemEditorModel* editor READ editor CONSTANT)
    Q_PROPERTY(app::StagesModel* stages READ stages CONSTANT)
    Q_PROPERTY(QString patient MEMBER patient_ NOTIFY fields_changed)
    Q_PROPERTY(QString expenses MEMBER expenses_ NOTIFY fields_changed)
    Q_PROPERTY(QString notes MEMBER notes_ NOTIFY fields_changed)
    Q_PROPERTY(bool include_notes MEMBER include_notes_ NOTIFY fields_changed)
    Q_PROPERTY(QString editing_text READ editing_text NOTIFY editing_changed)

public:
    explicit FormModel(ui::Page& page);

    ClinicModel* clinic() { return &clinic_; }
    TechnicianModel* technician() { return &technician_; }
    ItemsModel* items() { return &items_; }
    ItemEditorModel* editor() { return &editor_; }
    StagesModel* stages() { return &stages_; }

    /// What the page shows at this moment.
    records::InvoiceDraft draft() const;
    bool include_notes() const { return include_notes_; }

    /// The stored invoice that saving rewrites; nothing for a new one.
    const std::optional<records::InvoiceIdentity>& editing() const { return editing_; }
    QString editing_text() const { return editing_ ? '#' + editing_->invoice_num : QString(); }

    /// The invoice is stored now: should its document or its mail fail, the next try must not store another.
    void mark_stored(const records::InvoiceIdentity& identity);

    /// Fills the form with a stored invoice, and is editing that from then on.
    void show_stored(const records::EditHandOver& stored);

    /// Makes ready for a new invoice to the same doctor.
    void reset_invoice();

    /// Starts over from a changed directory, without the items: their prices may no longer hold.
    void reload_directory();

    /// Shows everything in the preferences in force; nothing that was entered is lost.
    void refresh();

signals:
    void fields_changed();
    void editing_changed();

private:
    void on_clinic_switched();
    void set_editing(std::optional<records::InvoiceIdentity> identity);

    ClinicModel clinic_{page_};
    TechnicianModel technician_{page_};
    ItemsModel items_{page_};
    ItemEditorModel editor_{page_, items_};
    StagesModel stages_{page_};
    QString patient_;
    QString expenses_;
    QString notes_;
    bool include_notes_ = false;

    std::optional<records::InvoiceIdentity> editing_;
    bool is_editing_for_retry_ = false; ///< Rather than because the user asked to.
};

} // namespace app
