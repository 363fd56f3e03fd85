// The search's fold and match. Whatever the bytes, the folder gives what Qt's reading and folding give, byte
// for byte; and any_like finds a keyword where LIKE finds it in the text as Qt folds it.
#include "fuzz.h"

#include "database/case_fold.h"
#include "database/connection.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace {

QByteArray qt_fold(QByteArrayView text)
{
    return QString::fromUtf8(text).toCaseFolded().toUtf8();
}

bool is_ascii(QByteArrayView text)
{
    return std::ranges::all_of(text, [](uchar byte) { return byte < 0x80; });
}

/// LIKE on the text as Qt folds it, and on ASCII text as it is: LIKE ignores the case of ASCII letters.
bool is_like(const QByteArray& pattern, const QByteArray& text)
{
    if (is_ascii(text))
        return is_ascii(pattern) && sqlite3_strlike(pattern.constData(), text.constData(), 0) == 0;
    return sqlite3_strlike(pattern.constData(), qt_fold(text).constData(), 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One folder for every input, as the search uses one for every text, so that a longer text before does
    // not show through.
    static database::CaseFolder folder;
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    const QByteArrayView folded = folder.fold(input);
    if (folded != qt_fold(input) || folded.data()[folded.size()] != '\0')
        fuzz::fail("the fold is Qt's", QString::fromLatin1(input.toByteArray().toHex(' ')));

    // The keyword up to the first line break, as the search makes a pattern of it; the text after it.
    const qsizetype end = input.indexOf('\n');
    if (end < 0)
        return 0;
    const QByteArray pattern = '%' + qt_fold(input.first(end)) + '%';
    const QByteArray text = input.sliced(end + 1).toByteArray();
    static database::Connection db(":memory:");
    static SQLite::Statement query(db.native(), "SELECT any_like(?, ?)");
    query.reset();
    query.bind(1, pattern.toStdString());
    query.bind(2, text.toStdString());
    if (!query.executeStep() || (query.getColumn(0).getInt() != 0) != is_like(pattern, text))
        fuzz::fail("any_like finds what LIKE finds", QString::fromLatin1(input.toByteArray().toHex(' ')));
    return 0;
}
