#include "ledger/filters_model.h"

#include "config/config.h"

namespace ledger {
namespace {

constexpr std::chrono::milliseconds kTypingPause(800);

struct StageOption {
    const char* label_key;
    std::optional<Stage> stage;
};

constexpr std::array<StageOption, 6> kStageOptions{{
    {"filter_all_stages", std::nullopt},
    {"filter_pending", Stage::Pending},
    {"filter_received", Stage::Received},
    {"filter_tryin", Stage::Tryin},
    {"filter_delivery", Stage::Delivery},
    {"filter_delivered", Stage::Delivered},
}};

} // namespace

FiltersModel::FiltersModel(ui::Page& page)
    : ViewModel(page)
{
    QList<ui::Option> options;
    for (const StageOption& option : kStageOptions)
        options.append({option.label_key, t(option.label_key)});
    stages_.set_options(options);
    stages_.choose_first();

    typing_pause_.setSingleShot(true);
    typing_pause_.setInterval(kTypingPause);

    connect(&typing_pause_, &QTimer::timeout, this, &FiltersModel::reload_wanted);
    connect(&period_, &ui::PeriodModel::picked, this, &FiltersModel::reload_wanted);
    connect(&stages_, &ui::ChoiceModel::picked, this, &FiltersModel::reload_wanted);
}

Selection FiltersModel::selection() const
{
    return {period_.period(), all_time_, search_.trimmed(), static_cast<records::PaymentFilter>(payment_)};
}

std::optional<Stage> FiltersModel::stage() const
{
    for (const StageOption& option : kStageOptions) {
        if (stages_.value() == option.label_key)
            return option.stage;
    }
    return std::nullopt;
}

void FiltersModel::handle_search_change(const QString& text)
{
    search_ = text;
    emit changed();
    typing_pause_.start();
}

void FiltersModel::toggle_all_time()
{
    all_time_ = !all_time_;
    emit changed();
    emit reload_wanted();
}

void FiltersModel::set_payment_filter(Payment payment)
{
    payment_ = payment;
    emit changed();
    emit refresh_wanted();
}

void FiltersModel::reset_filters()
{
    period_.set_period(records::Period::month_of(config::now().date()));
    stages_.choose_first();
    typing_pause_.stop();
    search_.clear();
    all_time_ = false;
    set_payment_filter(Payment::All);
}

} // namespace ledger
