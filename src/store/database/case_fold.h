#pragma once

#include <QByteArrayView>

#include <vector>

namespace database {

/// Folds UTF-8 texts to one case, as `QString::fromUtf8(text).toCaseFolded().toUtf8()` does, without an
/// allocation for each text: a letter of any alphabet by simple folding ("ß" stays), each byte that is not
/// UTF-8 as U+FFFD, and a byte order mark at the start dropped.
class CaseFolder {
public:
    /// The folded text, followed by a NUL. It lives until the next call.
    QByteArrayView fold(QByteArrayView text);

private:
    std::vector<char> folded_;
};

} // namespace database
