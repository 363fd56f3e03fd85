#pragma once

#include <QString>

namespace support {

/// While it lives, the file (made when missing) cannot be replaced, as when a viewer holds it open on
/// Windows: here writing it is refused, to root as well. A folder so held takes no new files.
class HeldOpen {
public:
    explicit HeldOpen(QString path);
    ~HeldOpen();
    Q_DISABLE_COPY_MOVE(HeldOpen)

    /// Whether this system could make it so.
    bool holds() const { return holds_; }

private:
    QString path_;
    bool holds_ = false;
};

} // namespace support
