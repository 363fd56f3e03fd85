/*
 * Keeps a chosen key, the typed filter text and the rows listed under that filter in step. Setting
 * options or a value from code clears the typed text, while filtering replaces both the text and
 * the choice. Each of these ends in `relist`, which rebuilds the rows and announces the change.
 */
#include "ui/choice_model.h"

#include <algorithm>

namespace ui {

bool ChoiceModel::offers(const QString& key) const
{
    return std::ranges::find(options_, key, &Option::key) != options_.end();
}

void ChoiceModel::set_options(QList<Option> options)
{
    options_ = std::move(options);
    typed_.clear();
    relist();
}

void ChoiceModel::set_keys(const QStringList& keys)
{
    QList<Option> options;
    for (const QString& key : keys)
        options.append({key, key});
    set_options(options);
}

void ChoiceModel::set_value(std::optional<QString> key)
{
    value_ = std::move(key);
    typed_.clear();
    relist();
}

void ChoiceModel::choose_first()
{
    set_value(options_.isEmpty() ? std::nullopt : std::optional(options_.first().key));
}

QString ChoiceModel::text() const
{
    // Typed text wins even when it matches an option, so the field shows what the user entered.
    if (!value_ || !typed_.isEmpty())
        return typed_;
    const auto chosen = std::ranges::find(options_, *value_, &Option::key);
    return chosen == options_.end() ? *value_ : chosen->text;
}

int ChoiceModel::listed_row() const
{
    const QList<Option>& rows = listed_.rows();
    const auto chosen =
        std::ranges::find_if(rows, [this](const Option& option) { return option.key == value_; });
    return chosen == rows.end() ? -1 : static_cast<int>(chosen - rows.begin());
}

void ChoiceModel::pick(int listed_row)
{
    if (!listed_.has_row(listed_row))
        return;
    // Copied, since `set_value` relists and the row may then hold another option.
    const QString key = listed_.rows()[listed_row].key;
    set_value(key);
    emit picked(key);
}

void ChoiceModel::filter(const QString& typed)
{
    typed_ = typed;
    // The match is case-sensitive but the listing is not: "cash" lists "Cash" and chooses nothing.
    const auto exact = std::ranges::find(options_, typed, &Option::text);
    value_ = exact == options_.end() ? std::nullopt : std::optional(exact->key);
    relist();
}

void ChoiceModel::relist()
{
    QList<Option> rows = options_;
    rows.removeIf(
        [this](const Option& option) { return !option.text.contains(typed_, Qt::CaseInsensitive); });
    listed_.set_rows(rows);
    emit changed();
}

} // namespace ui
