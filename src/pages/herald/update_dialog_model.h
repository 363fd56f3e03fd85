#pragma once

#include "herald/download.h"
#include "herald/release.h"
#include "ui/dialog_model.h"

namespace herald {

/// The offer of a release, and its download. Closing it, however that is done, aborts the download.
class UpdateDialogModel : public ui::DialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by process_auto_update")
    Q_PROPERTY(QStringList changes READ changes CONSTANT)
    Q_PROPERTY(bool needs_scroll READ needs_scroll CONSTANT)
    Q_PROPERTY(Stage stage MEMBER stage_ NOTIFY changed)
    Q_PROPERTY(QString status_text MEMBER status_text_ NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY progressed)

public:
    enum class Stage { Offer, Downloading, Failed };
    Q_ENUM(Stage)

    UpdateDialogModel(ui::Page& page, Release release);

    /// Under the profile's language as it is stored, which need not be one that has texts.
    QStringList changes() const { return release_.changes(language_code_); }
    bool needs_scroll() const;

    Q_INVOKABLE void start_upgrade();

signals:
    void changed();
    void progressed();

    /// The dialog has closed, and nothing will be installed.
    void postponed();

private:
    void skip_upgrade();
    void install();
    void show_failure(const QString& message);
    void show_stage(Stage stage, const QString& status_text);
    void show_progress(double fraction);

    Release release_;
    QString language_code_;
    Stage stage_ = Stage::Offer;
    QString status_text_;
    double progress_ = 0;
    std::unique_ptr<Download> download_;
};

} // namespace herald
