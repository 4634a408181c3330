// What a dimension node implies through its ends and their classes:
// incidences around a torus spine, parallels of line distances, equal
// internal freedoms, planar subspaces, perpendiculars to an angle's axis and
// the node that implies it, between geometry the reference host places.

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_kinds.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/midpt_star.h"
#include "solid/graph/star_node.h"
#include "tests/solid/graph/d_node_host_fixture.h"

namespace {

// An angle whose axis is given.
class axis_d_node : public KSV3_d_node {
public:
    axis_d_node(KSV3_ksv3_globals* g, KSV3_g_node* a, KSV3_g_node* o, KSV3_node_list* list, KSV3_g_node* axis)
        : KSV3_d_node(g, KSV3_int_dim_tv(nullptr, ANGLE, 1.0), a, o, list), m_axis(axis)
    {
    }
    KSV3_g_node* angle_axis() const override { return m_axis; }

private:
    KSV3_g_node* m_axis;
};

struct implications : graph_test::d_node_host_fixture {
    implications() { graph_globals.g3_partition.set_linear_accuracy(1e-9); }
    KSV3_g_node* line(std::array<double, 3> p, std::array<double, 3> d) { return node(host.add_line(p, d), KSV3_GT_LINE); }
    KSV3_g_node* plane(std::array<double, 3> p, std::array<double, 3> n)
    {
        return node(host.add_plane(p, n), KSV3_GT_PLANE);
    }
    KSV3_g_node* circle(std::array<double, 3> c, std::array<double, 3> axis, double r)
    {
        return node(host.add_circle(c, axis, r), KSV3_GT_CIRCLE);
    }
    KSV3_g_node* sphere(std::array<double, 3> c, double r) { return node(host.add_sphere(c, r), KSV3_GT_SPHERE); }
    KSV3_g_node* cone() { return node(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE); }
    // Torus about the z axis: major radius 3, minor radius 1.
    KSV3_g_node* torus() { return node(host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS); }
    // Alias codes: 0 point or line, 1 plane, 4 rigid alias, 2 the whole.
    KSV3_d_node* dim(KSV3_g_node* a, KSV3_g_node* o, dimension_type type, double value = 1.0,
                     std::uint8_t code_a = 2, std::uint8_t code_o = 2)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, value), a, o, &dimensions);
        d->set_end_alias_codes(code_a, code_o);
        return d;
    }
    static void classes(KSV3_g_node* g, std::int32_t line_class, std::int32_t plane_class)
    {
        g->geometry()->set_line_class(0, line_class);
        g->geometry()->set_plane_class(0, plane_class);
    }

    // A meridian circle of the torus tube (centre (3, 0, 0), in the xz
    // plane, radius 1) tangent to the torus: the circle seen as its axis,
    // the torus as its spine circle. Its axis lies in the torus's plane and
    // its plane holds the torus's axis, told through coincidences.
    struct meridian {
        KSV3_g_node* circle;
        KSV3_g_node* torus;
        KSV3_d_node* tangency;
    };
    meridian make_meridian()
    {
        KSV3_g_node* c = circle({3, 0, 0}, {0, 1, 0}, 1);
        KSV3_g_node* t = torus();
        classes(c, 5, 6);
        classes(t, 7, 8);
        c->geometry()->set_internal_freedom_class_number(RADIUS, 9);
        t->geometry()->set_internal_freedom_class_number(MINOR_RADIUS, 9);
        KSV3_g_node* torus_plane = plane({0, 0, 0}, {0, 0, 1});
        torus_plane->geometry()->set_plane_class(0, 8);
        KSV3_g_node* circle_plane = plane({0, 0, 0}, {0, 1, 0});
        circle_plane->geometry()->set_plane_class(0, 6);
        dim(c, torus_plane, COINCIDENT, 0.0, 0, 2);
        dim(t, circle_plane, COINCIDENT, 0.0, 0, 2);
        return {c, t, dim(c, t, TANGENT, 0.0, 0, 4)};
    }
};

TEST_F(implications, MeridianTangencyIsAnIncidenceAroundTheSpine)
{
    const meridian m = make_meridian();
    EXPECT_EQ(m.tangency->end_a()->calculate_applies_to().bits(), 65u);
    EXPECT_EQ(m.tangency->end_o()->calculate_applies_to().bits(), 195u);
    EXPECT_TRUE(m.tangency->implied_coincident_around_spine(true));
    EXPECT_TRUE(m.tangency->implied_coincident_around_spine(false));
    EXPECT_TRUE(m.tangency->incidence());

    m.circle->geometry()->set_internal_freedom_class_number(RADIUS, 10);
    EXPECT_FALSE(m.tangency->implied_coincident_around_spine(true)) << "radius not the tube's";
    EXPECT_FALSE(m.tangency->incidence());
    m.circle->geometry()->set_internal_freedom_class_number(RADIUS, 9);

    m.circle->geometry()->set_plane_class(0, 11);
    EXPECT_FALSE(m.tangency->incidence()) << "circle's plane no longer holds the torus's axis";
    m.circle->geometry()->set_plane_class(0, 6);

    KSV3_d_node* whole = dim(m.circle, m.torus, TANGENT, 0.0, 2, 4);
    EXPECT_FALSE(whole->incidence()) << "circle bonded whole, not on its axis";
    EXPECT_TRUE(dim(m.circle, m.torus, COINCIDENT_WITH_SPINE)->incidence());
    EXPECT_TRUE(dim(m.circle, m.torus, CONCENTRIC)->incidence());
    EXPECT_FALSE(dim(m.circle, m.torus, DISTANCE)->incidence());
}

TEST_F(implications, LineDistanceImpliesParallelOnlyWhenCoplanarOrSymmetric)
{
    KSV3_g_node* a = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* o = line({0, 2, 0}, {1, 0, 0});
    KSV3_d_node* d = dim(a, o, DISTANCE, 2.0, 0, 0);
    EXPECT_FALSE(d->implied_parallel()) << "no line classes";
    classes(a, 3, -1);
    classes(o, 4, -1);
    EXPECT_FALSE(d->implied_parallel()) << "no shared plane";
    a->geometry()->set_coplanar_class_number(KSV3_ALIAS_CENTRE, 12);
    o->geometry()->set_coplanar_class_number(KSV3_ALIAS_CENTRE, 12);
    EXPECT_TRUE(d->implied_parallel());

    auto* zero = new KSV3_d_node(&graph_globals, KSV3_int_dim_tvr(nullptr, DISTANCE, 0.0, KSV3_DIMENSION_RIGID), a,
                                 o, &dimensions);
    zero->set_end_alias_codes(0, 0);
    EXPECT_FALSE(zero->implied_parallel()) << "a zero distance fixes no direction";
    zero->set_implies_parallel();
    EXPECT_TRUE(zero->implied_parallel()) << "the attribute always implies";
    EXPECT_FALSE(dim(a, o, INTERSECT, 2.0, 0, 0)->implied_parallel());
    EXPECT_FALSE(dim(a, o, DISTANCE, 2.0, 2, 1)->implied_parallel()) << "not both seen as lines";

    KSV3_g_node* b = line({0, 0, 5}, {0, 1, 0});
    classes(b, 6, -1);
    KSV3_d_node* skew = dim(a, b, DISTANCE, 5.0, 0, 0);
    EXPECT_FALSE(skew->implied_parallel());
    KSV3_g_node* mirror_partner = line({0, 0, -5}, {0, 1, 0});
    classes(mirror_partner, 6, -1);
    dim(a, mirror_partner, SYMMETRY, 0.0, 0, 0);
    EXPECT_TRUE(skew->implied_parallel()) << "a symmetry relates the two line classes";
}

TEST_F(implications, SelfSymmetryAboutAPlaneFollowsTheAliasSeen)
{
    KSV3_g_node* l = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* p = plane({0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(dim(l, p, COINCIDENT)->implied_self_symmetric(l));
    KSV3_d_node* along = dim(l, p, DISTANCE, 1.0, 0, 2);
    EXPECT_FALSE(along->implied_self_symmetric(l));
    along->set_implies_parallel();
    EXPECT_TRUE(along->implied_self_symmetric(l));
    KSV3_d_node* axis = dim(l, p, DISTANCE, 1.0, 16, 2);
    EXPECT_FALSE(axis->implied_self_symmetric(l));
    axis->set_implies_perpendicular();
    EXPECT_TRUE(axis->implied_self_symmetric(l));
    EXPECT_FALSE(along->implied_self_symmetric(p)) << "the other end is a line";
    EXPECT_FALSE(dim(l, plane({0, 0, 0}, {0, 1, 0}), DISTANCE, 1.0, 4, 2)->implied_self_symmetric(l));
}

TEST_F(implications, CircleCircleBondAlongsideAnotherCoincidence)
{
    KSV3_g_node* c1 = circle({0, 0, 0}, {0, 0, 1}, 1);
    KSV3_g_node* c2 = circle({0, 0, 0}, {0, 0, 1}, 1);
    KSV3_d_node* tangency = dim(c1, c2, TANGENT);
    EXPECT_FALSE(tangency->in_parallel_with_equivalent_circle_circle_coi());
    KSV3_d_node* coincidence = dim(c1, c2, COINCIDENT);
    EXPECT_TRUE(tangency->in_parallel_with_equivalent_circle_circle_coi());
    EXPECT_FALSE(coincidence->in_parallel_with_equivalent_circle_circle_coi()) << "a coincidence of a circle";
    EXPECT_FALSE(dim(c1, line({0, 0, 0}, {0, 0, 1}), TANGENT)->in_parallel_with_equivalent_circle_circle_coi());
}

TEST_F(implications, CircleOnSphereThroughItsCentreSharesTheRadius)
{
    struct row {
        std::array<double, 3> centre;
        bool implied;
    };
    for (const row r : {row{{0, 0, 0}, true}, row{{0, 0, 1}, false}}) {
        KSV3_d_node* d = dim(circle({0, 0, 0}, {0, 0, 1}, 2), sphere(r.centre, 2), COINCIDENT);
        dimension_type t_a = DISTANCE;
        dimension_type t_o = DISTANCE;
        EXPECT_EQ(d->implied_equal_internal_freedom(&t_a, &t_o), r.implied);
        EXPECT_EQ(d->end_a()->state(), r.implied ? KSV3_h_node::redundant : KSV3_h_node::active);
        if (r.implied) {
            EXPECT_EQ(t_a, RADIUS);
            EXPECT_EQ(t_o, RADIUS);
        }
    }
}

TEST_F(implications, ConesOfOneDirectionClassShareTheirHalfAngle)
{
    KSV3_g_node* k1 = cone();
    KSV3_g_node* k2 = cone();
    k1->geometry()->set_direction_class(0, 4);
    k2->geometry()->set_direction_class(0, 4);
    k1->geometry()->set_internal_freedom_class_number(HALF_ANGLE, 6);
    k2->geometry()->set_internal_freedom_class_number(HALF_ANGLE, 7);
    KSV3_d_node* d = dim(k1, k2, TANGENT);
    dimension_type t_a = DISTANCE;
    dimension_type t_o = DISTANCE;
    EXPECT_TRUE(d->implied_equal_internal_freedom(&t_a, &t_o));
    EXPECT_EQ(t_a, HALF_ANGLE);
    EXPECT_EQ(t_o, HALF_ANGLE);
    EXPECT_EQ(d->end_a()->state(), KSV3_h_node::active) << "the tangency stays";
    k2->geometry()->set_internal_freedom_class_number(HALF_ANGLE, 6);
    EXPECT_FALSE(d->implied_equal_internal_freedom(&t_a, &t_o)) << "already equal";
    k2->geometry()->set_internal_freedom_class_number(HALF_ANGLE, 7);
    k2->geometry()->set_direction_class(0, 5);
    EXPECT_FALSE(d->implied_equal_internal_freedom(&t_a, &t_o)) << "two directions";
}

TEST_F(implications, SphereOnAMeridianCircleTouchingTheTorusHasTheMinorRadius)
{
    const meridian m = make_meridian();
    KSV3_g_node* s = sphere({3, 0, 0}, 1);
    KSV3_d_node* d = dim(s, m.torus, TANGENT);
    dimension_type t_a = DISTANCE;
    dimension_type t_o = DISTANCE;
    EXPECT_FALSE(d->implied_equal_internal_freedom(&t_a, &t_o)) << "sphere not yet on the circle";
    dim(s, m.circle, COINCIDENT);
    EXPECT_TRUE(d->implied_equal_internal_freedom(&t_a, &t_o));
    EXPECT_EQ(t_a, RADIUS);
    EXPECT_EQ(t_o, MINOR_RADIUS);
    EXPECT_EQ(d->end_a()->state(), KSV3_h_node::redundant);
}

TEST_F(implications, PlanarSubspaceJoinsConcentricPlanesThroughSameCentres)
{
    KSV3_g_node* ca = circle({0, 0, 0}, {0, 0, 1}, 1);
    KSV3_g_node* co = circle({0, 0, 0}, {0, 0, 1}, 2);
    KSV3_d_node* d = dim(ca, co, DISTANCE);
    EXPECT_EQ(d->planar_subspace(), nullptr);
    KSV3_g_node* stray = plane({0, 0, 4}, {0, 0, 1});
    KSV3_g_node* pa = plane({0, 0, 0}, {0, 0, 1});
    KSV3_g_node* po = plane({0, 0, 0}, {0, 0, 1});
    dim(ca, stray, CONCENTRIC);
    dim(ca, pa, CONCENTRIC);
    dim(co, po, CONCENTRIC);
    EXPECT_EQ(d->planar_subspace(), nullptr) << "the planes are not joined";
    KSV3_d_node* link = dim(pa, po, COINCIDENT);
    EXPECT_EQ(d->planar_subspace(), nullptr) << "a coincidence that is no same centre";
    link->fake_same_centre();
    EXPECT_EQ(d->planar_subspace(), pa);
    link->make_redundant(0);
    EXPECT_EQ(d->planar_subspace(), nullptr) << "only active bonds are followed";
}

TEST_F(implications, EndsPerpendicularToTheAngleAxis)
{
    KSV3_g_node* axis = line({0, 0, 0}, {0, 0, 1});
    KSV3_g_node* a = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* o = line({0, 0, 0}, {1, 1, 0});
    auto* d = new axis_d_node(&graph_globals, a, o, &dimensions, axis);
    EXPECT_FALSE(d->perpendicular_to_axis()) << "nothing known";
    axis->set_fixed_status(KSV3_FT_HOST_FIXED);
    a->set_fixed_status(KSV3_FT_HOST_FIXED);
    o->set_fixed_status(KSV3_FT_HOST_FIXED);
    EXPECT_TRUE(d->perpendicular_to_axis()) << "fixed and at right angles";
    KSV3_g_node* tilted = line({0, 0, 0}, {1, 0, 1});
    tilted->set_fixed_status(KSV3_FT_HOST_FIXED);
    EXPECT_FALSE((new axis_d_node(&graph_globals, a, tilted, &dimensions, axis))->perpendicular_to_axis());

    o->set_fixed_status(KSV3_FT_FREE);
    EXPECT_FALSE(d->perpendicular_to_axis()) << "the free end is not constrained";
    dim(o, axis, PERPENDICULAR);
    EXPECT_TRUE(d->perpendicular_to_axis());

    axis->geometry()->set_direction_class(0, 1);
    a->geometry()->set_direction_class(0, 2);
    o->geometry()->set_direction_class(0, 3);
    KSV3_g_node* other_axis_member = line({5, 5, 0}, {0, 0, 1});
    other_axis_member->geometry()->set_direction_class(0, 1);
    KSV3_g_node* free_end = line({0, 0, 0}, {0, 1, 0});
    free_end->geometry()->set_direction_class(0, 4);
    auto* by_class = new axis_d_node(&graph_globals, free_end, o, &dimensions, axis);
    EXPECT_FALSE(by_class->perpendicular_to_axis()) << "no relationship of the free end's class";
    dim(free_end, other_axis_member, PERPENDICULAR);
    EXPECT_TRUE(by_class->perpendicular_to_axis()) << "related through another member of the axis's class";
}

TEST_F(implications, MidpointStarOnlyForThatKind)
{
    KSV3_g_node* p = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* q = node(host.add_point({2, 0, 0}), KSV3_GT_POINT);
    KSV3_d_node* d = dim(p, q, DISTANCE);
    EXPECT_EQ(d->midpoint_star(), nullptr);
    d->set_star_node(new KSV3_star_node(&graph_globals, &geometry, p, q));
    EXPECT_EQ(d->midpoint_star(), nullptr);
    auto* midpoint = new KSV3_midpt_star(&graph_globals, &geometry, p, q);
    d->set_star_node(midpoint);
    EXPECT_EQ(d->midpoint_star(), midpoint);
}

TEST_F(implications, TheSingleImplyingNode)
{
    KSV3_g_node* a = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* o = line({0, 2, 0}, {1, 0, 0});
    KSV3_d_node* implied = dim(a, o, PARALLEL);
    EXPECT_EQ(implied->directly_implying_bond(), nullptr);
    auto* host_distance = new KSV3_d_node(&graph_globals, a, o, &dimensions, DISTANCE);
    host_distance->set_dimension_data(
        KSV3_dimension_data_ptr(new KSV3_dimension_data(host.add_dimension(KSV3_d_type{}, 2.0), &frustum)));
    host_distance->add_to_all_implies(implied);
    EXPECT_EQ(implied->directly_implying_bond(), nullptr) << "the distance does not imply the parallel";
    host_distance->set_implies_parallel();
    EXPECT_EQ(implied->directly_implying_bond(), host_distance);
    EXPECT_EQ(implied->implied_by_single_external(), host_distance);
    EXPECT_EQ(implied->original_directed_distance(), nullptr) << "the host does not direct it";

    KSV3_d_node* internal = dim(a, o, DISTANCE);
    internal->set_implies_parallel();
    KSV3_d_node* second = dim(a, o, PARALLEL);
    internal->add_to_all_implies(second);
    EXPECT_EQ(second->directly_implying_bond(), internal);
    EXPECT_EQ(second->implied_by_single_external(), nullptr) << "the solver's own dimension";
    host_distance->add_to_all_implies(second);
    EXPECT_EQ(second->directly_implying_bond(), nullptr) << "two nodes imply it";

    KSV3_d_node* elsewhere = dim(a, line({0, 9, 0}, {1, 0, 0}), PARALLEL);
    host_distance->add_to_all_implies(elsewhere);
    EXPECT_EQ(elsewhere->directly_implying_bond(), nullptr) << "other ends";
}

TEST_F(implications, PerpendicularSearchReachesTheFixedMemberOfTheDirectionGroup)
{
    KSV3_g_node* start = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* fixed = line({0, 1, 0}, {1, 0, 0});
    KSV3_g_node* far_fixed = line({0, 5, 0}, {1, 0, 0});
    KSV3_g_node* across = line({0, 0, 0}, {0, 1, 0});
    KSV3_g_node* across_far = line({0, 5, 0}, {0, 0, 1});
    KSV3_d_node* parallel = dim(start, fixed, PARALLEL);
    KSV3_d_node* perp = dim(start, across, PERPENDICULAR);
    KSV3_d_node* perp_far = dim(far_fixed, across_far, PERPENDICULAR);
    KSV3_d_node* any = dim(start, across, DISTANCE);
    parallel->set_n_constraints(2, 2, 0);
    perp->set_n_constraints(1, 1, 0);
    perp_far->set_n_constraints(1, 1, 0);
    any->set_n_constraints(1, 0, 1);
    KSV3_h_node_stack bonds;
    EXPECT_EQ(any->implied_perpendicular_search(bonds, start), nullptr) << "nothing fixed";
    EXPECT_EQ(bonds.size(), 1);
    KSV3_h_node* collected = nullptr;
    EXPECT_TRUE(bonds.examine(&collected, 0));
    EXPECT_EQ(collected, perp->end_a());

    fixed->set_fixed_status(KSV3_FT_HOST_FIXED);
    far_fixed->set_fixed_status(KSV3_FT_HOST_FIXED);
    for (KSV3_g_node* g : {start, fixed, far_fixed})
        g->geometry()->set_parallel_class(3);
    bonds.clear();
    EXPECT_EQ(any->implied_perpendicular_search(bonds, start), fixed);
    EXPECT_EQ(bonds.size(), 2) << "the far fixed parallel's group is searched too";
    EXPECT_TRUE(bonds.contains(perp->end_a()));
    EXPECT_TRUE(bonds.contains(perp_far->end_a()));
}

} // namespace
