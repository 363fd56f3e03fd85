#include "importer/xlsx/read_back.h"

#include "importer/xlsx/reader.h"
#include "platform/error.h"

#include <QCryptographicHash>

#include <algorithm>
#include <optional>

namespace importer::xlsx {
namespace {

class Digest {
public:
    void add(qsizetype number)
    {
        hash_.addData(QByteArrayView(reinterpret_cast<const char*>(&number), sizeof number));
    }

    void add(const QString& text)
    {
        add(text.size());
        hash_.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * 2));
    }

    void add(const records::Cell& cell)
    {
        add(qsizetype(cell.index()));
        if (const auto* number = std::get_if<double>(&cell))
            hash_.addData(QByteArrayView(reinterpret_cast<const char*>(number), sizeof *number));
        else if (const auto* text = std::get_if<QString>(&cell))
            add(*text);
    }

    QByteArray result() const { return hash_.result(); }

private:
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

QByteArray digest_of(const records::Table& table)
{
    Digest digest;
    digest.add(table.columns.size());
    for (const QString& column : table.columns)
        digest.add(column);
    digest.add(table.rows.size());
    for (const records::Table::Row& row : table.rows) {
        digest.add(row.size());
        for (const records::Cell& cell : row)
            digest.add(cell);
    }
    return digest.result();
}

records::Table as_written(records::Table table)
{
    for (records::Table::Row& row : table.rows)
        std::ranges::transform(row, row.begin(), written_form);
    return as_read(table);
}

} // namespace

ReadBack::ReadBack(const Package& package, const QList<Sheet>& sheets)
{
    // Where a tab that stays comes from.
    std::vector<std::optional<SheetEntry>> sources;
    for (const SheetEntry& entry : package.sheets()) {
        tabs_.append({entry.name, {}});
        sources.emplace_back(entry);
    }
    for (const Sheet& sheet : sheets) {
        const Tab tab{sheet.table.name, digest_of(as_written(sheet.table))};
        const auto same = std::ranges::find_if(
            tabs_, [&](const Tab& existing) { return is_same_sheet_name(existing.name, tab.name); });
        if (same == tabs_.end()) {
            tabs_.append(tab);
            sources.emplace_back();
        } else {
            *same = tab;
            sources[same - tabs_.begin()].reset();
        }
    }

    WorkbookReader reader(package);
    for (qsizetype position = 0; position < tabs_.size(); ++position) {
        if (const std::optional<SheetEntry>& source = sources[position])
            tabs_[position].digest = digest_of(reader.read(*source));
    }
}

void ReadBack::check(const QByteArray& workbook) const
{
    const Package package(unzip(workbook));
    package.check_sheet_parts();

    WorkbookReader reader(package);
    const QList<SheetEntry> entries = package.sheets();
    bool reads_back = entries.size() == tabs_.size();
    for (qsizetype position = 0; reads_back && position < entries.size(); ++position) {
        reads_back = entries[position].name == tabs_[position].name
                     && digest_of(reader.read(entries[position])) == tabs_[position].digest;
    }
    if (!reads_back)
        throw platform::Error("The workbook would not read back as it was written");
}

} // namespace importer::xlsx
