#include "solid/api/distance_classes.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Geometry nodes on a list of their own, erased when the owner goes.
struct owned_nodes {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_node_list list{"nodes", -1};
    ~owned_nodes() { list.erase_list_members(); }
    KSV3_g_node* make() { return new KSV3_g_node(&globals, &list); }
};

struct distance_classes : ::testing::Test {
    owned_nodes owner; // the planes outlive the table that points at them
    KSV3_g_node* planes[4] = {owner.make(), owner.make(), owner.make(), owner.make()};
    KSV3_distanceds_table table{-1};
    KSV3_default_dist_class_builder builder{nullptr, &table};

    // The class numbers of the table in list order.
    std::vector<std::int32_t> numbers() const
    {
        std::vector<std::int32_t> out;
        for (KSV3_node_iter it(&table); it.cur() != nullptr; it.next())
            out.push_back(static_cast<KSV3_distanced_class*>(it.cur())->number());
        return out;
    }
    // The members of a class as (plane index, distance), in list order.
    std::vector<std::pair<int, double>> members(const KSV3_distanced_class* c) const
    {
        std::vector<std::pair<int, double>> out;
        for (KSV3_node_iter it(c->members()); it.cur() != nullptr; it.next()) {
            const auto* m = static_cast<KSV3_distanced_node*>(it.cur());
            out.emplace_back(static_cast<int>(std::find(planes, planes + 4, m->geometry()) - planes), m->distance());
        }
        return out;
    }
};

TEST_F(distance_classes, ClassesAreNumberedFromOneInCreationOrder)
{
    EXPECT_EQ(builder.new_class_number(), 1);
    EXPECT_EQ(builder.new_class_number(), 2);
    EXPECT_EQ(builder.new_class_number(), 3);
    EXPECT_EQ(numbers(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(table.class_count(), 3);
    EXPECT_EQ(table.value(), -1);
}

TEST_F(distance_classes, MembersJoinTheirClassInOrder)
{
    const std::int32_t first = builder.new_class_number();
    const std::int32_t second = builder.new_class_number();
    builder.add(planes[0], first, 0.0);
    builder.add(planes[1], first, 10.0);
    builder.add(planes[2], second, 0.0);
    builder.add(planes[3], first, 20.0);

    const auto* head = static_cast<KSV3_distanced_class*>(table.head());
    EXPECT_EQ(members(head), (std::vector<std::pair<int, double>>{{0, 0.0}, {1, 10.0}, {3, 20.0}}));
    struct expectation {
        int plane;
        std::int32_t number;
    } const cases[] = {{0, first}, {1, first}, {2, second}, {3, first}};
    for (const expectation& c : cases) {
        EXPECT_TRUE(builder.already_classed(planes[c.plane], 0, 0.0)) << c.plane;
        EXPECT_EQ(builder.class_number(planes[c.plane]), c.number) << c.plane;
        EXPECT_TRUE(builder.classed_in_set(planes[c.plane], c.number)) << c.plane;
        EXPECT_FALSE(builder.classed_in_set(planes[c.plane], c.number == first ? second : first)) << c.plane;
    }
}

TEST_F(distance_classes, UnclassedGeometriesAndUnknownNumbers)
{
    EXPECT_FALSE(builder.already_classed(planes[0], 1, 0.0));
    EXPECT_EQ(builder.class_number(planes[0]), 0);
    builder.add(planes[0], 7, 5.0); // no class has that number
    EXPECT_EQ(planes[0]->distanced_node(), nullptr);
    EXPECT_TRUE(table.empty());
}

TEST_F(distance_classes, PreparingEmptiesTheTableAndReleasesEveryGeometry)
{
    const std::int32_t number = builder.new_class_number();
    builder.add(planes[0], number, 0.0);
    builder.add(planes[1], number, 3.5);
    builder.new_class_number();
    builder.prepare();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.class_count(), 0);
    EXPECT_EQ(planes[0]->distanced_node(), nullptr);
    EXPECT_EQ(planes[1]->distanced_node(), nullptr);
    // Numbers start again at 1 and old numbers find nothing.
    EXPECT_EQ(builder.new_class_number(), 1);
    builder.add(planes[2], 2, 0.0);
    EXPECT_EQ(planes[2]->distanced_node(), nullptr);
}

TEST_F(distance_classes, AGeometryMovedToAnotherClassKeepsItsNewMember)
{
    const std::int32_t first = builder.new_class_number();
    const std::int32_t second = builder.new_class_number();
    builder.add(planes[0], first, 1.0);
    builder.add(planes[0], second, 2.0);
    EXPECT_EQ(builder.class_number(planes[0]), second);
    EXPECT_EQ(planes[0]->distanced_node()->distance(), 2.0);
    // Erasing the first class leaves the geometry in the second.
    table.head()->erase();
    EXPECT_EQ(builder.class_number(planes[0]), second);
}

TEST(distance_class_builder, FollowsDistanceDimensions)
{
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
    auto* a = new KSV3_basic_g_node(&globals, &geometry);
    auto* b = new KSV3_basic_g_node(&globals, &geometry);
    KSV3_distanceds_table table{0};
    KSV3_default_dist_class_builder builder{&partition, &table};
    EXPECT_EQ(builder.partition(), &partition);
    EXPECT_TRUE(builder.follow(new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE)));
    EXPECT_FALSE(builder.follow(new KSV3_d_node(&globals, a, b, &dimensions, ANGLE)));
    dimensions.erase_list_members();
    geometry.erase_list_members();
}

} // namespace
