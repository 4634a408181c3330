#include "kernel/foundation/core_blocks.h"

#include <cstring>

namespace {

constexpr std::uint64_t count_word_bytes = sizeof(std::uint64_t);

} // namespace

void* TPX_allocate_counted(std::uint64_t count, std::uint64_t element_size)
{
    if (element_size != 0 && count > (UINT64_MAX - count_word_bytes) / element_size)
        return nullptr;
    const std::uint64_t bytes = count * element_size;
    auto* block = static_cast<unsigned char*>(TPX_core_memory::singleton().allocate_array(count_word_bytes + bytes));
    if (!block)
        return nullptr;
    std::memcpy(block, &count, count_word_bytes);
    std::memset(block + count_word_bytes, 0, static_cast<std::size_t>(bytes));
    return block + count_word_bytes;
}

std::uint64_t TPX_counted_size(const void* array)
{
    std::uint64_t count = 0;
    std::memcpy(&count, static_cast<const unsigned char*>(array) - count_word_bytes, count_word_bytes);
    return count;
}

void TPX_free_counted(void* array)
{
    if (array)
        TPX_core_memory::singleton().deallocate_array(static_cast<unsigned char*>(array) - count_word_bytes);
}
