/*
 * Holds each grid row as its stored cells plus the edits made over them, and merges the two when
 * showing or saving. Typing and pasting both go through `set_text`, so an edit exists only where
 * the text differs from what the stored cell shows. Prices are read as numbers only on saving, so
 * unreadable text can stand in the grid until then.
 */
#include "ui/grid_model.h"

#include "platform/error.h"
#include "platform/keyboard.h"
#include "ui/grid_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace ui {
namespace {

constexpr int kNameColumn = 0;
constexpr int kPriceColumn = 1;

/// What the V key reports in a Cyrillic layout.
constexpr int kCyrillicPasteKey = u'М';

QString stored_text(const records::Table::Row& stored, int column)
{
    const records::Cell cell = stored.value(column);
    return column == kPriceColumn ? price_text(cell) : records::cell_text(cell);
}

bool is_filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

GridModel::GridModel(Page& page, int column_count)
    : ViewModel(page)
    , column_count_(column_count)
{
}

void GridModel::load(const QList<records::Table::Row>& stored)
{
    // The extra row at the end is the empty one for new input.
    QList<Row> rows(stored.size() + 1);
    for (qsizetype row = 0; row < stored.size(); ++row)
        rows[row].stored = stored[row];
    rows_.reset(std::move(rows));
}

QMap<int, records::Table::Row> GridModel::rows_to_save(Keep keep) const
{
    QMap<int, records::Table::Row> saved;
    for (int position = 0; position < rows_.rowCount(); ++position) {
        const Row& row = rows_.rows()[position];
        if (!is_kept(row, keep))
            continue;

        // Starting from the stored row keeps its unseen cells. Skipped rows leave gaps in the
        // keys: if rows 0 and 2 are kept, the keys are 0 and 2.
        records::Table::Row& cells = saved[position] = row.stored;
        for (int column = 0; column < column_count_; ++column) {
            // A short or new row is filled up in column order. A price left out is read from empty
            // text, which counts as "0".
            if (column >= cells.size())
                cells.append(typed_cell(position, column));
            else if (row.edits.contains(column))
                cells[column] = typed_cell(position, column);
        }
    }
    return saved;
}

void GridModel::set_text(int row, int column, const QString& text)
{
    if (!rows_.has_row(row))
        return;
    Row changed = rows_.rows()[row];
    // Typing the shown text back drops the edit, so saving keeps the exact stored cell instead of
    // one read from text.
    if (text == stored_text(changed.stored, column))
        changed.edits.remove(column);
    else
        changed.edits[column] = text;
    rows_.set_row(row, changed);
}

void GridModel::add_new_row()
{
    rows_.append({Row()});
}

bool GridModel::is_paste_key(int key, int modifiers, quint32 native_scan_code) const
{
    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    const bool is_command = press.modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    // Beyond the platform's own shortcut, V is also known by its Cyrillic letter or its place on
    // the keyboard. These need Ctrl or Meta, so that typing the letter is no paste.
    return press.matches(QKeySequence::Paste)
           || (is_command
               && (key == Qt::Key_V || key == kCyrillicPasteKey
                   || platform::is_key_v_position(native_scan_code)));
}

bool GridModel::handle_paste(int row, int column)
{
    if (column != kNameColumn || !rows_.has_row(row))
        return false;

    const QList<PastedLine> lines = pasted_lines(QGuiApplication::clipboard()->text());
    // Rows are added only for lines that run past the end: 5 lines pasted at row 3 of 4 need 3 + 5
    // - 4 = 4 more.
    rows_.append(QList<Row>(std::max<qsizetype>(0, row + lines.size() - rows_.rowCount())));
    for (const PastedLine& line : lines) {
        set_text(row, kNameColumn, line.name);
        // A line with one field leaves the row's price as it was.
        if (line.price)
            set_text(row, kPriceColumn, *line.price);
        ++row;
    }
    return !lines.isEmpty();
}

QStringList GridModel::texts_of(const Row& row) const
{
    QStringList texts;
    for (int column = 0; column < column_count_; ++column)
        texts << row.edits.value(column, stored_text(row.stored, column));
    return texts;
}

bool GridModel::is_kept(const Row& row, Keep keep) const
{
    // `Named` looks at the name as shown, edits included, so a row with only a price is left out.
    if (keep == Keep::Named)
        return is_filled(texts_of(row)[kNameColumn]);

    // A row that only looks empty may hold something in its unseen cells.
    return row.edits.isEmpty() ? std::ranges::any_of(row.stored, is_filled, records::cell_text)
                               : std::ranges::any_of(texts_of(row), is_filled);
}

records::Cell GridModel::typed_cell(int row, int column) const
{
    // A field shows a pasted line break as a blank.
    const QString text = rows_.rows()[row].edits.value(column).remove('\r').replace('\n', ' ').trimmed();
    if (column != kPriceColumn)
        return text;
    if (const auto price = read_price(text))
        return *price;
    // Ends the whole of `rows_to_save`, so one bad price yields no rows at all.
    throw platform::Error(t("invalid_grid_price", {{"price", text}, {"row", QString::number(row)}}));
}

} // namespace ui
