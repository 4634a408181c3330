#include "kernel/foundation/core_allocator.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/core_memory.h"

#include "counting_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int other_allocations = 0;
void* other_allocate(std::uint64_t size)
{
    ++other_allocations;
    return std::malloc(size);
}
void other_deallocate(void* block)
{
    std::free(block);
}

// Whether an allocation now goes to the counting functions.
bool counting_is_current()
{
    const int before = counting_memory::allocations;
    TPX_core_memory& memory = TPX_core_memory::singleton();
    void* block = memory.allocate(16);
    const bool counted = counting_memory::allocations == before + 1;
    memory.deallocate(block);
    return counted;
}

TEST(CoreMemory, UseCountDecidesWhenDefaultsReturn)
{
    TPX_core_memory& memory = TPX_core_memory::singleton();
    memory.set_memory_functions(counting_memory::functions);
    memory.set_memory_functions(counting_memory::functions);
    memory.set_memory_functions(counting_memory::functions);
    memory.reset_memory_functions(); // 3 -> 2: host functions stay
    EXPECT_TRUE(counting_is_current());
    memory.reset_memory_functions(); // 2 -> 1
    EXPECT_TRUE(counting_is_current());
    memory.reset_memory_functions(); // 1 -> 0: defaults
    EXPECT_FALSE(counting_is_current());
}

TEST(CoreMemory, NullEntriesKeepCurrentFunctionsAndStillCount)
{
    TPX_core_memory& memory = TPX_core_memory::singleton();
    memory.set_memory_functions(counting_memory::functions);
    memory.set_memory_functions(TPX_MEMORY_FUNCTIONS{}); // all null: count 2, counting kept
    EXPECT_TRUE(counting_is_current());
    memory.reset_memory_functions();
    EXPECT_TRUE(counting_is_current()); // the null record was counted
    memory.reset_memory_functions();
    EXPECT_FALSE(counting_is_current());
}

TEST(CoreMemory, ArrayOnlyRecordMovesContainersButNotObjects)
{
    TPX_core_memory& memory = TPX_core_memory::singleton();
    memory.set_memory_functions(TPX_MEMORY_FUNCTIONS{other_allocate, other_deallocate, nullptr, nullptr});
    memory.set_memory_functions(
        TPX_MEMORY_FUNCTIONS{nullptr, nullptr, counting_memory::allocate_array, counting_memory::deallocate_array});
    counting_memory::zero();
    other_allocations = 0;
    {
        TPX_string text(200, 'x');
        EXPECT_GE(counting_memory::array_allocations, 1);
    }
    EXPECT_EQ(counting_memory::array_deallocations, counting_memory::array_allocations);
    int* single = TPX_new<int>(5);
    EXPECT_EQ(other_allocations, 1);
    EXPECT_EQ(counting_memory::array_allocations, counting_memory::array_deallocations);
    TPX_delete(single);
    memory.reset_memory_functions();
    memory.reset_memory_functions();
}

TEST(CoreMemory, DefaultsAfterHostFunctionsSwitchEveryAllocationBack)
{
    TPX_core_memory& memory = TPX_core_memory::singleton();
    memory.set_memory_functions(counting_memory::functions);
    memory.use_default_memory_functions(); // a second handle built with defaults
    EXPECT_FALSE(counting_is_current());
    memory.reset_memory_functions();
    memory.reset_memory_functions();
}

TEST(CoreBlocks, CountedArrayCarriesItsCountAndIsZeroed)
{
    counting_memory::scope counting;
    auto* values = static_cast<int*>(TPX_allocate_counted(5, sizeof(int)));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(TPX_counted_size(values), 5u);
    EXPECT_EQ(counting_memory::last_array_bytes, 8u + 5 * sizeof(int));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(values[i], 0);
    TPX_free_counted(values);
    EXPECT_EQ(counting_memory::array_deallocations, 1);
}

TEST(CoreBlocks, NullFromHostIsAFailureNotACrash)
{
    TPX_core_memory& memory = TPX_core_memory::singleton();
    auto refuse = [](std::uint64_t) -> void* { return nullptr; };
    memory.set_memory_functions(TPX_MEMORY_FUNCTIONS{refuse, nullptr, refuse, nullptr});
    EXPECT_EQ(TPX_new<double>(1.0), nullptr);
    EXPECT_EQ(TPX_allocate_counted(3, 8), nullptr);
    EXPECT_EQ(TPX_allocate_counted(UINT64_MAX / 2, 8), nullptr); // size overflow
    memory.reset_memory_functions();
}

} // namespace
