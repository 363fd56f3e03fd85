#pragma once

#include "ui/dialog_model.h"

#include <QUrl>

namespace vault {

/// Tells that Google Drive is not installed, and waits until it is. Once closed, it emits one of its signals.
class GdriveDialogModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the location choice")

public:
    explicit GdriveDialogModel(ui::Page& page);

    Q_INVOKABLE void open_download_page();
    Q_INVOKABLE void check_again();

signals:
    void found(const QUrl& start);
    void given_up();

private:
    void answer();

    std::optional<QUrl> start_;
};

} // namespace vault
