#include "importer/xlsx/bounds.h"

#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace importer::xlsx {
namespace {

/// Keeps the size of each block of the documents, whose release is told only the address. It takes a whole
/// alignment unit, so that the block after it is aligned as `malloc` would align it.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t size;
};

std::atomic<std::size_t> document_bytes = 0;

/// A document that is refused memory fails to load, or to take a change, instead of growing on.
void* allocate_for_documents(std::size_t size)
{
    const std::size_t total = size + sizeof(BlockHeader);
    if (document_bytes.fetch_add(total) + total > kMaxDocumentBytes) {
        document_bytes -= total;
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(std::malloc(total));
    if (header == nullptr) {
        document_bytes -= total;
        return nullptr;
    }
    header->size = total;
    return header + 1;
}

void release_for_documents(void* block)
{
    if (block == nullptr)
        return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    document_bytes -= header->size;
    std::free(header);
}

} // namespace

void refuse_as_too_large()
{
    throw TooLarge("The workbook is too large");
}

void bound_documents()
{
    static std::once_flag bounded;
    std::call_once(bounded, [] {
        pugi::set_memory_management_functions(allocate_for_documents, release_for_documents);
    });
}

void Allowance::spend(qsizetype bytes)
{
    if (bytes > left_)
        refuse_as_too_large();
    left_ -= bytes;
}

} // namespace importer::xlsx
