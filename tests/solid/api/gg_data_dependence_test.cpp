#include "solid/api/gg_data_dependence.h"

#include "solid/graph/basic_g_node.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct dependence_fixture : ::testing::Test {
    ~dependence_fixture() override { list.erase_list_members(); }

    KSV3_basic_g_node* geometry() { return new KSV3_basic_g_node(&globals, &list); }
    // Records that dependent depends on geometry; answers the forward record.
    static KSV3_gg_data_dependence_node* depend(KSV3_basic_g_node* dependent, KSV3_basic_g_node* on)
    {
        return new KSV3_gg_data_dependence_node(on, dependent->verify_gg_data_dependence_list(), false);
    }
    // The geometries still in the model.
    std::set<const KSV3_node*> alive() const
    {
        std::set<const KSV3_node*> nodes;
        for (KSV3_node_iter it(&list); it.cur() != nullptr; it.next())
            nodes.insert(it.cur());
        return nodes;
    }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_node_list list{"geometry", -1};
};

TEST_F(dependence_fixture, ARecordPairNamesBothGeometries)
{
    KSV3_basic_g_node* reference = geometry();
    KSV3_basic_g_node* pattern = geometry();
    const KSV3_gg_data_dependence_node* forward = depend(pattern, reference);

    EXPECT_FALSE(forward->back());
    EXPECT_EQ(forward->geometry(), reference);
    EXPECT_EQ(forward->owner(), pattern->gg_data_dependence_list());
    const KSV3_gg_data_dependence_node* back = forward->partner();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->back());
    EXPECT_EQ(back->geometry(), pattern);
    EXPECT_EQ(back->partner(), forward);
    EXPECT_EQ(back->owner(), reference->gg_data_dependence_list());
    EXPECT_EQ(reference->gg_data_dependence_list()->count(), 1);
}

TEST_F(dependence_fixture, ErasingTheDependentKeepsWhatItDependedOn)
{
    KSV3_basic_g_node* reference = geometry();
    KSV3_basic_g_node* pattern = geometry();
    depend(pattern, reference);
    pattern->erase();
    EXPECT_EQ(alive(), std::set<const KSV3_node*>{reference});
    EXPECT_TRUE(reference->gg_data_dependence_list()->empty());
}

TEST_F(dependence_fixture, ErasingAGeometryErasesItsDependents)
{
    KSV3_basic_g_node* reference = geometry();
    KSV3_basic_g_node* other = geometry();
    KSV3_basic_g_node* pattern = geometry();
    depend(pattern, reference);
    depend(pattern, other);
    reference->erase();
    EXPECT_EQ(alive(), std::set<const KSV3_node*>{other});
    EXPECT_TRUE(other->gg_data_dependence_list()->empty()) << "the pattern's record on the other geometry went too";
}

TEST_F(dependence_fixture, DependentsOfDependentsAreErasedOnce)
{
    // b depends on a; c depends on a and on b, recorded in either order, and
    // d depends on a twice. Erasing a erases b, c and d, each once (a second
    // erasure of c would show under the address sanitiser). A fifth geometry
    // whose dependence on b was withdrawn stays.
    for (bool c_first : {false, true}) {
        KSV3_basic_g_node* a = geometry();
        KSV3_basic_g_node* b = geometry();
        KSV3_basic_g_node* c = geometry();
        KSV3_basic_g_node* d = geometry();
        KSV3_basic_g_node* keep = geometry();
        if (c_first)
            depend(c, a);
        depend(b, a);
        depend(c, b);
        if (!c_first)
            depend(c, a);
        depend(d, a);
        depend(d, a);
        // A record erased on its own takes its partner: keep no longer depends on b.
        depend(keep, b)->erase();
        a->erase();
        EXPECT_EQ(alive(), std::set<const KSV3_node*>{keep}) << c_first;
        keep->erase();
    }
}

} // namespace
