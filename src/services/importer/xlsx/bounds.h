#pragma once

#include "platform/error.h"

#include <QtGlobal>

#include <cstddef>

/// How much memory a workbook may take, however it is built. A workbook that would need more is refused as
/// too large before it is taken.
namespace importer::xlsx {

/// The file, and the entries unpacked from it with the cost of keeping each apart.
inline constexpr qsizetype kMaxUnpackedBytes = 64 << 20;
inline constexpr qsizetype kMaxEntries = 10'000;

/// Every XML document held at once, its text included. A sheet of a few hundred thousand cells fits.
inline constexpr std::size_t kMaxDocumentBytes = 96 << 20;

/// The shared texts, and the rows and cells of the tables that reading a workbook keeps. The texts that cells
/// hold themselves are not counted: each takes at most about twice the bytes of its element, which the
/// bounds above already limit.
inline constexpr qsizetype kMaxReadBytes = 96 << 20;

/// What refusing a workbook as too large throws.
class TooLarge : public platform::Error {
public:
    using Error::Error;
};

[[noreturn]] void refuse_as_too_large();

/// Makes every XML document take its memory within `kMaxDocumentBytes`. Called before the first document is
/// made; a block must be released by the function that gave it.
void bound_documents();

/// What reading may still keep of the memory.
class Allowance {
public:
    /// Refuses the workbook when the bytes are more than what is left.
    void spend(qsizetype bytes);

private:
    qsizetype left_ = kMaxReadBytes;
};

/// What keeping a text of `length` characters costs: its characters and closing null, and the block's
/// header and the allocator's own share of it, rounded up. The text's handle is counted where it is kept.
constexpr qsizetype text_cost(qsizetype length)
{
    constexpr qsizetype kTextCost = 48;
    return kTextCost + length * 2;
}

} // namespace importer::xlsx
