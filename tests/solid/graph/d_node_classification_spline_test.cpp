// Star, equal-size and spline classifications of dimension nodes.

#include "bonded_g_node_fixture.h"
#include "solid/graph/curve_length_star.h"
#include "solid/graph/midpt_star.h"
#include "solid/graph/spline_constraint_d_node.h"
#include "solid/preprocess/equal_size.h"
#include "solid/splines/spline_g_node_data.h"

namespace {

// A dimension node joined to an equal-size class through one link.
class equal_member_d_node : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;
    KSV3_hes_node* hes_node() const override { return link; }
    KSV3_hes_node* link = nullptr;
};

struct d_node_spline_kinds : graph_test::bonded_g_node_fixture {
    KSV3_spline_constraint_d_node* spline_condition(KSV3_g_node& a, KSV3_g_node& b, dimension_type type)
    {
        return new KSV3_spline_constraint_d_node(&globals, &a, &b, &dimensions, type);
    }
};

TEST_F(d_node_spline_kinds, CurveLengthStarIsThatOfTheNodesStar)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_d_node* d = bond(a, b, DISTANCE);
    EXPECT_EQ(d->curve_length_star(), nullptr) << "no star";
    auto* midpoint = new KSV3_midpt_star(&globals, &list, &a, &b);
    d->set_star_node(midpoint);
    EXPECT_EQ(d->curve_length_star(), nullptr) << "a star of another kind";
    auto* star = new KSV3_curve_length_star(&globals, &list, &a, &b);
    d->set_star_node(star);
    EXPECT_EQ(d->curve_length_star(), star);
    d->set_star_node(nullptr);
}

TEST_F(d_node_spline_kinds, DirectionalComponentsAreDerivativeConditions)
{
    KSV3_g_node& curve = node(KSV3_GT_SPLINE_CURVE);
    KSV3_g_node& p = node(KSV3_GT_POINT);
    EXPECT_TRUE(spline_condition(curve, p, DERIVATIVE1)->directional_component());
    EXPECT_TRUE(spline_condition(curve, p, DERIV1_DIR)->directional_component());
    EXPECT_FALSE(spline_condition(curve, p, DERIV1_LEN)->directional_component());
    EXPECT_FALSE(bond(curve, p, DERIVATIVE1)->directional_component()) << "not a spline condition";
    // A second derivative counts only with a target longer than the
    // smallest double step: 3e-15 along x and 4e-15 along y make 5e-15.
    const struct {
        KSV3_vec_3d target;
        bool directional;
    } rows[] = {{{0, 0, 0}, false}, {{1e-15, 1e-15, 0}, false}, {{3e-15, 4e-15, 0}, true}, {{0, 0, -2}, true}};
    for (const auto& r : rows) {
        KSV3_spline_constraint_d_node* d = spline_condition(curve, p, DERIVATIVE2);
        d->set_target_vector(r.target);
        EXPECT_EQ(d->directional_component(), r.directional) << r.target.x << " " << r.target.y << " " << r.target.z;
    }
}

TEST_F(d_node_spline_kinds, DefiningEqualSizeNeedsTheDefiningLinkOrRigidEnds)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    auto* d = new equal_member_d_node(&globals, &a, &b, &dimensions, DISTANCE);
    EXPECT_FALSE(d->defining_equal_size()) << "no equal-size class";

    auto* equal = new KSV3_equal_size(&globals, &list);
    auto* own = new KSV3_hes_node(equal);
    auto* other = new KSV3_hes_node(equal);
    d->link = own;
    EXPECT_FALSE(d->defining_equal_size());
    equal->set_defining_node(other);
    EXPECT_FALSE(d->defining_equal_size()) << "another member defines the class";
    equal->set_defining_node(own);
    EXPECT_TRUE(d->defining_equal_size());

    // A link that goes is no longer the class's defining link.
    equal->set_defining_node(other);
    other->erase();
    EXPECT_EQ(equal->defining_node(), nullptr);
    EXPECT_FALSE(d->defining_equal_size());

    // Between ends of one rigid set the node defines the size anyway.
    auto* set = new KSV3_set_g_node(&globals, &list);
    set->add_member(&a);
    set->add_member(&b);
    EXPECT_TRUE(d->defining_equal_size());
}

TEST_F(d_node_spline_kinds, ReassignedEndsStayWhenThePlaneMeetsTheSplinesPlane)
{
    KSV3_g_node& curve = node(KSV3_GT_SPLINE_CURVE);
    curve.initialise_spline(KSV3_spline_g_node_data(&curve, 1e-8, nullptr));
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    KSV3_g_node& spline_plane = node(KSV3_GT_PLANE);
    KSV3_d_node* d = bond(curve, plane, DISTANCE);
    KSV3_d_node* reversed = bond(plane, curve, DISTANCE);
    KSV3_d_node* dependence = bond(curve, plane, DEPENDENCE);
    const auto answers = [&] {
        return std::array{d->do_not_restore_reassigned(), reversed->do_not_restore_reassigned(),
                          dependence->do_not_restore_reassigned()};
    };
    using three = std::array<bool, 3>;

    curve.spline_g_node()->set_coincident_plane(&spline_plane);
    bond(plane, spline_plane, COINCIDENT);
    EXPECT_EQ(answers(), (three{false, false, false})) << "no rigid set";

    auto* set = new KSV3_set_g_node(&globals, &list);
    set->add_member(&curve);
    auto* other_set = new KSV3_set_g_node(&globals, &list);
    other_set->add_member(&plane);
    EXPECT_EQ(answers(), (three{false, false, false})) << "two sets";

    plane.join_set(set);
    EXPECT_EQ(answers(), (three{true, true, false}));

    curve.spline_g_node()->set_coincident_plane(nullptr);
    EXPECT_EQ(answers(), (three{false, false, false})) << "the spline has no plane";
}

TEST_F(d_node_spline_kinds, ReassignedEndsNeedACoincidenceWithTheSplinesPlane)
{
    KSV3_g_node& curve = node(KSV3_GT_SPLINE_CURVE);
    curve.initialise_spline(KSV3_spline_g_node_data(&curve, 1e-8, nullptr));
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    KSV3_g_node& spline_plane = node(KSV3_GT_PLANE);
    KSV3_g_node& line = node(KSV3_GT_LINE);
    curve.spline_g_node()->set_coincident_plane(&spline_plane);
    auto* set = new KSV3_set_g_node(&globals, &list);
    set->add_member(&curve);
    set->add_member(&plane);
    set->add_member(&line);
    bond(plane, spline_plane, DISTANCE);
    EXPECT_FALSE(bond(curve, plane, DISTANCE)->do_not_restore_reassigned()) << "only a distance to the plane";
    bond(line, spline_plane, COINCIDENT);
    EXPECT_FALSE(bond(curve, line, DISTANCE)->do_not_restore_reassigned()) << "a line is no plane";
}

} // namespace
