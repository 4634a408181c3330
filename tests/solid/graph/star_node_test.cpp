// What a star node records of the components it cannot resolve.

#include "g_node_test_fixture.h"
#include "solid/graph/star_node.h"

#include <gtest/gtest.h>

namespace {

struct star : graph_test::g_node_fixture {
    ~star() override { stars.erase_list_members(); }
    KSV3_star_node* make() { return new KSV3_star_node(&globals, &stars, &node(1), &node(1)); }
    KSV3_node_list stars{"stars", -1};
};

TEST_F(star, ACombinedComponentIsUnresolvableOnlyWhenEveryBitWasMarked)
{
    KSV3_star_node* s = make();
    const KSV3_g_component both(KSV3_GC_DIRECTION | KSV3_GC_CENTRE);
    EXPECT_FALSE(s->gc_any_not_resolvable(both));
    s->set_gc_not_resolvable(KSV3_g_component(KSV3_GC_CENTRE));
    EXPECT_TRUE(s->gc_not_resolvable(KSV3_g_component(KSV3_GC_CENTRE)));
    EXPECT_FALSE(s->gc_not_resolvable(both)) << "the direction was not marked";
    EXPECT_TRUE(s->gc_any_not_resolvable(both));
    EXPECT_FALSE(s->gc_any_not_resolvable(KSV3_g_component(KSV3_GC_DIRECTION)));
    s->set_gc_not_resolvable(KSV3_g_component(KSV3_GC_DIRECTION));
    EXPECT_TRUE(s->gc_not_resolvable(both));
}

TEST_F(star, AStarIsOnePositionalConstraintSeenWhole)
{
    const KSV3_star_node* s = make();
    EXPECT_EQ(s->type(), KSV3_star_node::star_type);
    EXPECT_EQ(s->n_positional_constraints(), 1);
    EXPECT_EQ(s->canonical_alias_type(), KSV3_ALIAS_WHOLE);
}

} // namespace
