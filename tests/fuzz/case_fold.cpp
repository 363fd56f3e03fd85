// The search's fold: whatever the bytes, the folder gives what Qt's reading and folding give, byte for byte.
#include "fuzz.h"

#include "database/case_fold.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One folder for every input, as the search uses one for every text, so that a longer text before does
    // not show through.
    static database::CaseFolder folder;
    const QByteArrayView text(data, static_cast<qsizetype>(size));
    const QByteArray expected = QString::fromUtf8(text).toCaseFolded().toUtf8();
    const QByteArrayView folded = folder.fold(text);
    if (folded != expected || folded.data()[folded.size()] != '\0')
        fuzz::fail("the fold is Qt's", QString::fromLatin1(text.toByteArray().toHex(' ')));
    return 0;
}
