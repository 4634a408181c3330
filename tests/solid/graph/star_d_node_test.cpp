// A star bond: one of the three bonds through which a star stands for a
// single constraint; no bond is satisfied or checked on its own.

#include "solid/graph/d_node.h"
#include "solid/graph/inequality_d_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/star_d_node.h"
#include "solid/graph/star_node.h"
#include "tests/solid/graph/d_node_host_fixture.h"

namespace {

struct star_bond : graph_test::d_node_host_fixture {
    ~star_bond() override
    {
        dimensions.erase_list_members();
        stars.erase_list_members();
    }
    KSV3_node_list stars{"stars", -1};
};

TEST_F(star_bond, ABondBetweenCoincidentPointsIsNeitherSatisfiedNorCheckedAlone)
{
    KSV3_g_node* a = node(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    auto* star = new KSV3_star_node(&graph_globals, &stars, a, b);

    // The same zero distance as a plain bond between the points holds.
    auto* plain = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 0.0), a, b, &dimensions);
    plain->set_end_alias_codes(2, 2);
    ASSERT_TRUE(plain->satisfied(true, nullptr));
    ASSERT_EQ(plain->check_computation(nullptr, nullptr, 1, 0), 0);
    EXPECT_EQ(plain->star_d_node(), nullptr);

    auto* bond = new KSV3_star_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 0.0), a, star, &dimensions);
    EXPECT_EQ(bond->star_d_node(), bond);
    EXPECT_EQ(static_cast<KSV3_d_node*>(bond)->star_d_node(), bond) << "the cast answers through the base";
    EXPECT_EQ(bond->star_node(), star);
    EXPECT_EQ(bond->bgact(), a);
    EXPECT_EQ(bond->bgoth(), star);
    EXPECT_FALSE(bond->satisfied(true, nullptr));
    EXPECT_FALSE(bond->can_be_made_satisfied());
    EXPECT_FALSE(bond->set_at_satisfied_value());
    EXPECT_FALSE(bond->already_made_satisfied());
    EXPECT_EQ(bond->check_computation(nullptr, nullptr, 1, 0), 2);
    EXPECT_EQ(bond->applies_to_component(), 0);
}

TEST_F(star_bond, TheTypedFormTakesItsTypeAndComponent)
{
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto* star = new KSV3_star_node(&graph_globals, &stars, a, b);
    auto* bond = new KSV3_star_d_node(&graph_globals, SYMMETRY, b, star, &dimensions, 0xc000);
    EXPECT_EQ(bond->type(), SYMMETRY);
    EXPECT_EQ(bond->applies_to_component(), 0xc000);
    EXPECT_EQ(bond->bgact(), b);
}

} // namespace

namespace {

// An inequality answers its bounds under the bounded dimension's names too.
TEST_F(star_bond, AnInequalityAnswersItsBoundsAsLowerAndUpperLimits)
{
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto* d = new KSV3_inequality_d_node(&graph_globals, a, b, &dimensions, DISTANCE);
    EXPECT_FALSE(d->has_lower());
    EXPECT_FALSE(d->has_upper());
    d->set_min(2.0);
    EXPECT_TRUE(d->has_lower());
    EXPECT_FALSE(d->has_upper());
    EXPECT_EQ(d->lower_limit(), 2.0);
    d->set_max(5.0);
    EXPECT_TRUE(d->has_upper());
    EXPECT_EQ(d->upper_limit(), 5.0);
}

} // namespace
