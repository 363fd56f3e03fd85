#pragma once

#include "ledger/listing.h"
#include "records/outcome.h"
#include "ui/view_model.h"

namespace ledger {

/// Writes the period report of a selection and opens or mails it, one report at a time. It lives as long as
/// the window, so a report that has begun is finished after the user has left the page.
class Reporter : public ui::ViewModel {
    Q_OBJECT

public:
    explicit Reporter(ui::Page& page)
        : ViewModel(page)
    {
    }

    void open_report(const Selection& selection);

    /// Mails nothing unless the selection's invoices, as they are stored now, are all `doctor`'s.
    void mail_report(const Selection& selection, const QString& doctor);

    bool is_mailing() const { return job_ == Job::Mailing; }

signals:
    void job_changed();

    /// The selection is no longer the one doctor's that the page took it for.
    void mail_refused();

private:
    enum class Job { None, Opening, Mailing };

    /// Takes up a job unless another is running, and goes on with the selection's invoices.
    void begin(Job job, const Selection& selection, const std::function<void(const Listing&)>& next);
    void set_job(Job job);

    void mail(const Selection& selection, const Listing& listing, const QString& doctor);
    void report(const records::Outcome& outcome);
    void report(const ui::Failure& failure);

    Job job_ = Job::None;
};

} // namespace ledger
