// Whether two dimension data ask for the same: type first, then values
// within the resolution that suits the type.

#include "solid/foundation/resolutions.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct identical_data : ::testing::Test {
    // resabs 1e-6, resnor 1e-9: a difference between the two tells which one applies.
    identical_data() { globals.set_resolutions(KSV3_resolutions(1e-6, 1000.0)); }

    std::unique_ptr<KSV3_dimension_data> make(dimension_type type, double value)
    {
        auto data = std::make_unique<KSV3_dimension_data>(std::make_unique<KSV3_int_dim_tv>(nullptr, type, value));
        data->set_globals(&globals);
        return data;
    }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
};

TEST_F(identical_data, ValuesMatchWithinTheResolutionOfTheType)
{
    struct row {
        dimension_type type;
        double difference;
        bool identical;
    };
    const row rows[] = {
        {ANGLE, 0.0, true},        {ANGLE, 5e-10, true},     {ANGLE, 5e-9, false},
        {DISTANCE, 5e-9, true},    {DISTANCE, 5e-7, true},   {DISTANCE, 5e-6, false},
        {DISTANCE, -5e-6, false},  {TANGENT, 5e-7, true},
    };
    for (const row& r : rows) {
        const auto a = make(r.type, 1.0);
        const auto b = make(r.type, 1.0 + r.difference);
        EXPECT_EQ(a->identical_data(*b, nullptr, nullptr), r.identical) << r.type << " " << r.difference;
        EXPECT_EQ(b->identical_data(*a, nullptr, nullptr), r.identical) << r.type << " " << r.difference;
    }
}

TEST_F(identical_data, DifferentTypesNeverMatch)
{
    const auto distance = make(DISTANCE, 2.0);
    const auto angle = make(ANGLE, 2.0);
    EXPECT_FALSE(distance->identical_data(*angle, nullptr, nullptr));
    EXPECT_FALSE(angle->identical_data(*distance, nullptr, nullptr));
}

TEST_F(identical_data, DataWithoutAValueMatchesOnTypeAlone)
{
    // A host dimension with no frustum to read its value from.
    int host = 0;
    KSV3_dimension_data unread(&host, nullptr);
    unread.set_globals(&globals);
    const auto distance = make(DISTANCE, 3.0);
    EXPECT_TRUE(unread.identical_data(*distance, nullptr, nullptr));
    EXPECT_TRUE(distance->identical_data(unread, nullptr, nullptr));
    unread.set_type(ANGLE);
    EXPECT_FALSE(distance->identical_data(unread, nullptr, nullptr));
}

TEST_F(identical_data, DataWithoutResolutionsMatchesOnlyEqualValues)
{
    const KSV3_dimension_data a(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0));
    const KSV3_dimension_data same(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0));
    const KSV3_dimension_data near(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0 + 1e-12));
    EXPECT_TRUE(a.identical_data(same, nullptr, nullptr));
    EXPECT_FALSE(a.identical_data(near, nullptr, nullptr));
}

} // namespace
