#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSaveFile;

namespace platform {

/// How the system compares the names of files.
#if defined(Q_OS_WIN)
inline constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
inline constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

/// The whole content of a file. Throws `Error`.
QByteArray read_file(const QString& path);

/// Replaces the file with `content`, or leaves it as it was. Throws `FileHeldOpen` when another program
/// holds the file open, as Windows tells, or elsewhere when writing the file or its folder is refused; and
/// `Error` for any other cause, such as a folder in the file's place, a missing folder or a full disk.
void write_file(const QString& path, const QByteArray& content);

/// The same for a secret: the file is its owner's alone before anything goes into it.
void write_private_file(const QString& path, const QByteArray& content);

/// The same for content too large to hold at once: `next_piece` is asked until it gives an empty one.
void write_file_in_pieces(const QString& path, const std::function<QByteArray()>& next_piece);

/// The file that `write_file` writes, given piece by piece as the pieces come. What it holds replaces the
/// file only on `commit`; destroyed before that, it leaves nothing behind. Throws as `write_file`.
class FileWriter {
public:
    explicit FileWriter(const QString& path, std::optional<QFile::Permissions> permissions = {});
    ~FileWriter();
    Q_DISABLE_COPY_MOVE(FileWriter)

    void write(const QByteArray& piece);
    void commit();

private:
    std::unique_ptr<QSaveFile> file_;
};

/// Renames a file within its drive, replacing in one step what has the new name. Throws as `write_file`.
void move_file(const QString& from, const QString& to);

} // namespace platform
