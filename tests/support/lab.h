#pragma once

#include "config/config.h"
#include "support/printers.h"

#include <QMutex>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace support {

/// An empty laboratory in a temporary folder, which `config` points to. Its clock stands still, and what
/// the program would open on the desktop is only noted.
class Lab {
public:
    /// `adjust` may change the environment before it is loaded.
    explicit Lab(const std::function<void(config::Environment&)>& adjust = {});

    /// A path in the base folder.
    QString path(const QString& name) const;

    /// A path outside the base folder, for the test's own files.
    QString scratch(const QString& name) const;

    /// The clock starts at 14:30:00 on 5 March 2026.
    void set_now(const QDateTime& now);

    /// The files and addresses opened so far.
    QStringList opened() const;

private:
    void note_opened(const QString& target);

    QTemporaryDir root_;
    mutable QMutex mutex_;
    QDateTime now_{QDate(2026, 3, 5), QTime(14, 30)};
    QStringList opened_;
};

} // namespace support
