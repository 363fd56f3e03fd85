#pragma once

#include "spending/panel_model.h"

namespace spending {

/// The panel in which an outlay is entered by hand.
class NewOutlayModel : public spending::PanelModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page's model")
    Q_PROPERTY(QString date_text READ date_text NOTIFY changed)
    Q_PROPERTY(QString purpose MEMBER purpose_ NOTIFY changed)
    Q_PROPERTY(QString amount_text MEMBER amount_text_ NOTIFY changed)

public:
    explicit NewOutlayModel(ui::Page& page);

    QString date_text() const;

    Q_INVOKABLE void pick_date();
    Q_INVOKABLE void add_record();

signals:
    void changed();

private:
    /// Today, until a day is picked; that day then holds for every further outlay.
    QDate date() const;

    QDate picked_date_;
    QString purpose_;
    QString amount_text_;
};

} // namespace spending
