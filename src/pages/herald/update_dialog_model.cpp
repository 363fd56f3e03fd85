#include "herald/update_dialog_model.h"

#include "database/profile.h"
#include "herald/hand_over.h"

#include <QQuickWindow>

namespace herald {
namespace {

constexpr int kChangesWithoutScrolling = 5;

} // namespace

UpdateDialogModel::UpdateDialogModel(ui::Page& page, Release release)
    : DialogModel(page, "update_dlg", "Labrevo/Herald/UpdateDialog")
    , release_(std::move(release))
    , language_code_(database::get_my_info().language_code)
    , status_text_(t("update_available", {{"v", release_.version}}))
{
    connect(this, &DialogModel::closed, this, &UpdateDialogModel::skip_upgrade, Qt::SingleShotConnection);
}

bool UpdateDialogModel::needs_scroll() const
{
    return changes().size() > kChangesWithoutScrolling;
}

void UpdateDialogModel::start_upgrade()
{
    if (stage_ == Stage::Downloading)
        return;
    show_stage(Stage::Downloading, t("downloading_update"));
    show_progress(0);

    download_ = std::make_unique<Download>(temp_exe_path(), release_.sha256);
    const Download* download = download_.get();
    connect(download, &Download::progressed, this, &UpdateDialogModel::show_progress);
    connect(download, &Download::verified, this, &UpdateDialogModel::install);
    connect(download, &Download::mismatched, this, [this] { show_failure(t("update_digest_mismatch")); });
    connect(download, &Download::failed, this, &UpdateDialogModel::show_failure);
    download_->start();
}

void UpdateDialogModel::skip_upgrade()
{
    download_.reset();
    emit postponed();
}

void UpdateDialogModel::install()
{
    if (const auto failure = ui::attempt(hand_over))
        return show_failure(failure->text);

    // From here on the script waits for this program to end, so nothing may lead on.
    disconnect(this, &DialogModel::closed, this, nullptr);
    page_.window().close();
}

void UpdateDialogModel::show_failure(const QString& message)
{
    show_stage(Stage::Failed, t("error_prefix") + ' ' + message);
}

void UpdateDialogModel::show_stage(Stage stage, const QString& status_text)
{
    stage_ = stage;
    status_text_ = status_text;
    emit changed();
}

void UpdateDialogModel::show_progress(double fraction)
{
    progress_ = fraction;
    emit progressed();
}

} // namespace herald
