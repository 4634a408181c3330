#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/flag.h"
#include "kernel/foundation/lnk_records.h"
#include "kernel/topology/ic_pair_instantiation.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/primitive.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/topology/vertex.h"
#include "kernel/tpxcore.h"

#include "counting_memory.h"

#include <gtest/gtest.h>

namespace {

// Distinct addresses standing for instance sets, which the records only carry.
TPX_instance_set* instance(int i)
{
    static int sets[4];
    return reinterpret_cast<TPX_instance_set*>(&sets[i]);
}

class LnkRecordsTest : public ::testing::Test {
protected:
    TPX_LNK_clap_data at(TPX_primitive* primitive, int set, const QV_vec3& p)
    {
        return TPX_LNK_clap_builder().support(primitive, instance(set)).contact_point(QV_vec_and_parameters(p)).build();
    }

    TPX_primitive a{nullptr, 1, nullptr};
    TPX_primitive b{nullptr, 2, nullptr};
};

TEST_F(LnkRecordsTest, FreshRecordDefaults)
{
    const TPX_LNK_clap_data fresh = TPX_LNK_clap_builder().build();
    EXPECT_EQ(fresh.dim(), 0);
    EXPECT_FALSE(fresh.pos().u());
    EXPECT_EQ(fresh.pos().get_v(), -999.0);
    EXPECT_EQ(fresh.prim(), nullptr);
    EXPECT_EQ(fresh.tpx_node(), nullptr);
    EXPECT_EQ(fresh.site(), TPX_VERTEX_SITE_INSIDE);
    EXPECT_FALSE(fresh.is_a_free_point());
    EXPECT_EQ(fresh.tolerance(), TPX_LNK_clap_data::Tolerance::not_tolerant);
    EXPECT_FALSE(fresh.is_tolerant());
    const TPX_LNK_clap_data on_a = at(&a, 0, QV_vec3(1, 2, 3));
    EXPECT_EQ(on_a.tpx_node(), a.get_tpx_node_int());
    const TPX_LNK_clap_data copy = TPX_LNK_clap_builder().copy_of(on_a).build();
    EXPECT_EQ(copy.prim(), &a);
    EXPECT_EQ(copy.p(), QV_vec3(1, 2, 3));
}

TEST_F(LnkRecordsTest, PairsCompareAndInvalidate)
{
    TPX_LNK_clap_pair pair;
    EXPECT_FALSE(pair.valid());
    EXPECT_FALSE(pair.points_set());
    pair.define_check_type(2);
    pair.set_claps(at(&a, 0, QV_vec3(0, 0, 0)), at(&b, 1, QV_vec3(3, 4, 0)));
    EXPECT_TRUE(pair.valid());
    EXPECT_TRUE(pair.points_set());
    EXPECT_EQ(pair.check_type(), 2);
    EXPECT_DOUBLE_EQ(pair.distance(), 5.0);
    EXPECT_TRUE(pair.has_primitive(&b));
    const TPX_LNK_clap_pair reversed(at(&b, 1, QV_vec3()), at(&a, 0, QV_vec3()));
    EXPECT_FALSE(pair.same(reversed));
    EXPECT_TRUE(pair.swapped(reversed));
    EXPECT_TRUE(pair.same_undirected(reversed));
    const TPX_LNK_clap_pair other_set(at(&a, 2, QV_vec3()), at(&b, 1, QV_vec3()));
    EXPECT_FALSE(pair.same_undirected(other_set));
    pair.invalidate();
    EXPECT_FALSE(pair.valid());
    EXPECT_EQ(pair.check_type(), 2);
    EXPECT_TRUE(pair.points_set());
}

TEST_F(LnkRecordsTest, CollisionResultsCopyDeeply)
{
    counting_memory::scope counting;
    TPX_primitive_stack primitives;
    TPX_instance_set_stack sets;
    QV_vec_and_parameters_stack positions;
    QV_vec_and_parameters p0(QV_vec3(1, 0, 0)), p1(QV_vec3(2, 0, 0));
    primitives.push(&a), sets.push(instance(0)), positions.push(&p0);
    primitives.push(&b), sets.push(instance(1)), positions.push(&p1);
    {
        const TPX_LNK_collision_results results(2, primitives, sets, positions);
        ASSERT_EQ(results.n_colliding(), 2);
        EXPECT_EQ(results.item(0)->primitive, &a); // in the order pushed
        EXPECT_EQ(results.item(1)->instance_set, instance(1));
        const TPX_LNK_collision_results copy(&results);
        ASSERT_EQ(copy.n_colliding(), 2);
        EXPECT_NE(copy.item(0), results.item(0));
        EXPECT_EQ(copy.item(1)->position.p(), QV_vec3(2, 0, 0));
        TPX_primitive_stack none;
        TPX_instance_set_stack no_sets;
        QV_vec_and_parameters_stack no_positions;
        const TPX_LNK_collision_results empty(0, none, no_sets, no_positions);
        const TPX_LNK_collision_results empty_copy(&empty);
        EXPECT_EQ(empty_copy.n_colliding(), 0);
    }
    EXPECT_EQ(counting_memory::array_allocations, counting_memory::array_deallocations);
}

TEST_F(LnkRecordsTest, SetPairRecord)
{
    TPX_set_pair_record record;
    EXPECT_TRUE(record.is_empty());
    record.first_sets().push(instance(0));
    record.second_sets().push(instance(1));
    EXPECT_FALSE(record.is_empty());
}

TEST_F(LnkRecordsTest, BuilderSettlesTheDerivedFields)
{
    struct site_case {
        TPX_vertex_site site;
        bool free_point;
    } cases[] = {{TPX_VERTEX_SITE_START, false}, {TPX_VERTEX_SITE_INSIDE, true}, {TPX_VERTEX_SITE_END, false}};
    for (const auto& c : cases) {
        const TPX_LNK_clap_data record =
            TPX_LNK_clap_builder().dimension(2).support(&a, instance(0)).contact_site(c.site).build();
        EXPECT_EQ(record.dim(), 2);
        EXPECT_EQ(record.site(), c.site);
        EXPECT_EQ(record.implied_site(), c.site);
        EXPECT_EQ(record.is_a_free_point(), c.free_point) << c.site;
        EXPECT_EQ(record.prim_at_site(), &a);
        EXPECT_EQ(record.face_or_edge(), &a);
        EXPECT_EQ(record.inst(), instance(0));
    }
    // A pair made from two records is not marked set and starts unchecked.
    const TPX_LNK_clap_pair pair(at(&a, 0, QV_vec3()), at(&b, 1, QV_vec3()));
    EXPECT_FALSE(pair.points_set());
    EXPECT_EQ(pair.check_type(), 0);
    // Two records without a primitive at the site in one instance set name
    // the same place; one with and one without do not.
    const TPX_LNK_clap_data empty = TPX_LNK_clap_builder().support(nullptr, instance(0)).build();
    EXPECT_TRUE(TPX_LNK_clap_pair::same_primitive(empty, empty));
    EXPECT_FALSE(TPX_LNK_clap_pair::same_primitive(empty, at(&a, 0, QV_vec3())));
}

TEST(LnkCollisionResults, CountsDistinctSetsAndLeavesTheirFlags)
{
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    QV_world* world = base->api_world()->qvworld();
    TPX_instance_set first(nullptr, 1, nullptr, nullptr, world, nullptr);
    TPX_instance_set second(nullptr, 2, nullptr, nullptr, world, nullptr);
    TPX_vertex v(nullptr, 3, QV_vec3(), nullptr, TPX_VERTEX_SITE_NONE, world, nullptr);
    {
        // A flag some other traversal holds on the first set stays set.
        TPX_traversal_flag held(world);
        first.set_flag(held);
        TPX_primitive_stack primitives;
        TPX_instance_set_stack sets;
        QV_vec_and_parameters_stack positions;
        for (TPX_instance_set* s : {&first, &second, &first}) {
            primitives.push(&v);
            sets.push(s);
        }
        const TPX_LNK_collision_results results(3, primitives, sets, positions);
        EXPECT_EQ(results.n_colliding_sets(world), 2);
        EXPECT_EQ(first.flag().bits(), held.bit());
        EXPECT_TRUE(second.flag().is_reset());
        TPX_primitive_stack none;
        TPX_instance_set_stack no_sets;
        const TPX_LNK_collision_results empty(0, none, no_sets, positions);
        EXPECT_EQ(empty.n_colliding_sets(world), 0);
        // Both counts gave their flag back: the next booking gets the bit
        // after the held one.
        TPX_traversal_flag next(world);
        EXPECT_EQ(next.bit(), held.bit() << 1);
    }
    TPX_BASE_delete(base);
}

TEST(IcPairInstantiation, AnswersACopyOfTheFirstPlacement)
{
    const double moved[16] = {1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6, 0, 0, 0, 1};
    QV_transform3 placement;
    placement.set_transform(moved);
    const TPX_IC_pair_instantiation pair(placement);
    placement.set_identity();
    QV_vec3 origin(0, 0, 0);
    pair.set1tf().apply(origin);
    EXPECT_EQ(origin, QV_vec3(4, 5, 6));
}

} // namespace
