// Placing a reference set where an instance set puts it for the length of a
// block: its primitives answer in the instance's position, and the set is
// back where it was afterwards.

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/lightweight_instantiation.h"
#include "kernel/topology/set.h"
#include "tests/kernel/topology/owning_test_world.h"

namespace {

QV_transform3 translation(double x, double y, double z)
{
    const double values[16] = {1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1};
    QV_transform3 result;
    result.set_transform(values);
    return result;
}

// A quarter turn about z: (x, y, z) goes to (-y, x, z).
QV_transform3 quarter_turn()
{
    const double values[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 result;
    result.set_transform(values);
    return result;
}

class lightweight_instantiation : public owning_test_world {
protected:
    void SetUp() override
    {
        owning_test_world::SetUp();
        set = keep(TPX_new<TPX_set>(nullptr, 1, world, nullptr));
        auto* line = TPX_new<QV_line>(world, QV_vec3(1, 0, 0), QV_vec3(0, 1, 0));
        edge = keep(TPX_new<TPX_linear_edge>(nullptr, 2, line, QV_cvec(line, QV_vec3(1, 0, 0)),
                                             QV_cvec(line, QV_vec3(1, 1, 0)), world, nullptr));
        edge->set_set(set);
    }
    void expect_start(double x, double y, double z) const
    {
        const QV_vec3 p = edge->start_pvec();
        EXPECT_NEAR(p.x, x, 1e-12);
        EXPECT_NEAR(p.y, y, 1e-12);
        EXPECT_NEAR(p.z, z, 1e-12);
    }

    TPX_set* set = nullptr;
    TPX_edge* edge = nullptr;
};

TEST_F(lightweight_instantiation, places_the_set_for_the_block)
{
    const QV_transform3 move = translation(10, 20, 30);
    auto* instance = keep(TPX_new<TPX_instance_set>(nullptr, 3, set, &move, world, nullptr));
    {
        const TPX_lightweight_instantiation placed(instance, set);
        EXPECT_TRUE(placed.applied());
        EXPECT_TRUE(instance->instantiated());
        expect_start(11, 20, 30);
    }
    EXPECT_FALSE(instance->instantiated());
    EXPECT_EQ(set->my_transform(), nullptr);
    expect_start(1, 0, 0);
}

TEST_F(lightweight_instantiation, the_instance_moves_the_set_after_its_own_placement)
{
    // The set is placed by a translation of its own; the instance turns it.
    const QV_transform3 own = translation(0, 0, 5);
    set->replace_transform(&own);
    const QV_transform3 turn = quarter_turn();
    auto* instance = keep(TPX_new<TPX_instance_set>(nullptr, 3, set, &turn, world, nullptr));
    {
        // A null set stands for the instance's defining set.
        const TPX_lightweight_instantiation placed(instance, nullptr);
        EXPECT_TRUE(placed.applied());
        expect_start(0, 1, 5); // (1, 0, 0) + (0, 0, 5), then turned
    }
    ASSERT_NE(set->my_transform(), nullptr);
    expect_start(1, 0, 5);
}

TEST_F(lightweight_instantiation, nothing_is_placed_without_an_instance_to_place)
{
    const QV_transform3 move = translation(10, 0, 0);
    auto* instance = keep(TPX_new<TPX_instance_set>(nullptr, 3, set, &move, world, nullptr));
    instance->set_instantiated(); // already placed by an outer instantiation
    {
        const TPX_lightweight_instantiation nested(instance, set);
        EXPECT_FALSE(nested.applied());
        expect_start(1, 0, 0);
    }
    EXPECT_TRUE(instance->instantiated()); // left to the outer one
    const TPX_lightweight_instantiation none(nullptr, set);
    EXPECT_FALSE(none.applied());
    const TPX_lightweight_instantiation itself(set, set); // a set placed as itself
    EXPECT_FALSE(itself.applied());
    EXPECT_FALSE(set->instantiated());
}

} // namespace
