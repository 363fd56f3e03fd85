#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

/// A failure whose text may be shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }
};

/// The file cannot be opened or replaced, usually because another program holds it open.
class FileHeldOpen : public Error {
public:
    using Error::Error;
};

inline QString error_text(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace platform
