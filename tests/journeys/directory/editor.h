#pragma once

#include "program/program.h"
#include "support/seed.h"
#include "support/sql.h"
#include "ui/save_model.h"

#include <mutex>

/// A journey through the two editors of the directory.
class Editor : public support::ProgramJourney {
protected:
    /// Each shows its editor alone, and counts the calls of its callback in `reloads`.
    void open_catalogue();
    void open_workshop();

    void open_clinic(const QString& name);
    void add_clinic(const QString& name);
    void edit_profile(const QString& row, const QString& text);

    /// The path of a field of the grid, by its place among the rows that have been made.
    static QString cell(int row, int column);
    QStringList row_texts(int row);
    void paste(const QString& path, const QString& clipboard, Qt::Key key = Qt::Key_V,
               quint32 native_scan_code = 0);

    /// Keeps the writes to the directory waiting for as long as the result lives.
    [[nodiscard]] static std::unique_lock<std::mutex> hold_writes();

    /// Makes that kind of statement on the table fail with "refused".
    static void refuse(const QString& statement, const QString& table);

    int reloads = 0;

private:
    ui::SaveCallback counted_reload();
};
