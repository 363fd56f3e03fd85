#pragma once

#include <QProcess>
#include <QString>

namespace support {

/// Another program that has the database open, from its start until it is destroyed. SQLite's locks belong
/// to a process: a second connection of this one would share those of the first.
class OtherProgram {
public:
    explicit OtherProgram(const QString& db_path);
    /// Closes the connection, as the program ends.
    ~OtherProgram();
    Q_DISABLE_COPY_MOVE(OtherProgram)

    /// Runs the statements on the connection. Throws what SQLite said of them.
    void run(const QString& sql);

private:
    QProcess process_;
};

} // namespace support
