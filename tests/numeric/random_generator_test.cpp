#include "numeric/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Tarvo::ksv3::common::v1::random_generator;

// First three outputs after seeding, computed apart from the library with
// arbitrary-precision integers reduced modulo 2^64.
struct seeded_sequence {
    std::uint32_t seed;
    std::uint64_t outputs[3];
};

constexpr seeded_sequence sequences[] = {
    {0u, {0x142e13bb5626a786ULL, 0x0eb83fd2ee499042ULL, 0x8130298e92e0697cULL}},
    {1u, {0xf8c4851d3f775ce0ULL, 0x6943b36e4549d30eULL, 0xa2c582b74127818fULL}},
    {42u, {0x1f04efdd40fcd27dULL, 0x592c2ea9e2796a2bULL, 0x32c16478abae515cULL}},
    {4294967295u, {0xb49aa0ac7f3135b1ULL, 0x9bcfe108103c360dULL, 0xf73efcdfb50b5ffaULL}},
};

TEST(RandomGenerator, KnownSequences)
{
    for (const auto& sequence : sequences) {
        random_generator generator(sequence.seed);
        for (const std::uint64_t expected : sequence.outputs)
            EXPECT_EQ(generator.random_int64(), expected) << "seed " << sequence.seed;
    }
}

TEST(RandomGenerator, ReseedingRestartsAndCopiesContinue)
{
    random_generator generator(7);
    generator.random_int64();
    generator.set_seed(42);
    EXPECT_EQ(generator.random_int64(), sequences[2].outputs[0]);
    const random_generator copy = generator;
    random_generator moved_into(0);
    moved_into = copy;
    EXPECT_EQ(moved_into.random_int64(), sequences[2].outputs[1]);
    EXPECT_EQ(generator.random_int64(), sequences[2].outputs[1]);
}

TEST(RandomGenerator, NarrowOutputsAdvanceLikeTheWideOne)
{
    random_generator generator(1);
    EXPECT_EQ(generator.random_int32(), static_cast<std::uint32_t>(sequences[1].outputs[0]));
    // 0x6943b36e4549d30e / 2^64, rounded to double.
    EXPECT_EQ(generator.random_double(), 7585103483612287758.0 / 18446744073709551616.0);
    EXPECT_EQ(generator.random_int64(), sequences[1].outputs[2]);
}

TEST(RandomGenerator, DoublesStayInUnitInterval)
{
    random_generator generator(123);
    for (int i = 0; i < 10000; ++i) {
        const double value = generator.random_double();
        ASSERT_GE(value, 0.0);
        ASSERT_LE(value, 1.0);
    }
}

} // namespace
