#include "database/case_fold.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>

namespace database {
namespace {

/// ICU's folds of the code points that take one or two bytes, which are nearly all the letters that a
/// laboratory writes. Looked up here, they cost a small part of what asking ICU for each does.
using ShortFolds = std::array<char16_t, 0x800>;

const ShortFolds& short_folds()
{
    static const ShortFolds folds = [] {
        ShortFolds made{};
        for (UChar32 letter = 0; letter < std::ssize(made); ++letter)
            made[letter] = static_cast<char16_t>(u_foldCase(letter, U_FOLD_CASE_DEFAULT));
        return made;
    }();
    return folds;
}

} // namespace

QByteArrayView CaseFolder::fold(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // A byte that is not UTF-8 grows the most, to the three of U+FFFD; the NUL follows.
    const qsizetype length = text.size();
    const qsizetype capacity = 3 * length + 1;
    if (std::ssize(folded_) < capacity)
        folded_.resize(capacity);

    const auto* in = reinterpret_cast<const std::uint8_t*>(text.data());
    auto* out = reinterpret_cast<std::uint8_t*>(folded_.data());
    qsizetype read = 0;
    qsizetype written = 0;
    const ShortFolds& folds = short_folds();
    [[maybe_unused]] bool overflow = false; // The capacity holds any text.
    while (read < length) {
        const qsizetype start = read;
        UChar32 letter = 0;
        U8_NEXT(in, read, length, letter);
        if (letter >= 0) {
            const UChar32 folded =
                letter < std::ssize(folds) ? folds[letter] : u_foldCase(letter, U_FOLD_CASE_DEFAULT);
            U8_APPEND(out, written, capacity, folded, overflow);
            continue;
        }
        // ICU takes the longest start of a sequence for one error; Qt replaces each of its bytes.
        for (qsizetype byte = start; byte < read; ++byte)
            U8_APPEND(out, written, capacity, 0xFFFD, overflow);
    }
    folded_[written] = '\0';
    return {folded_.data(), written};
}

} // namespace database
