// What a dimension node removes (its angular and positional shares), the
// bonds it shares its ends with and the tests that read its ends' kinds,
// between geometry the reference host places.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <cmath>
#include <numbers>

namespace {

struct freedom_kinds : graph_test::d_node_host_fixture {
    freedom_kinds() { graph_globals.g3_partition.set_linear_accuracy(1e-9); }
    KSV3_g_node* point(std::array<double, 3> p) { return node(host.add_point(p), KSV3_GT_POINT); }
    KSV3_g_node* line(std::array<double, 3> p, std::array<double, 3> d) { return node(host.add_line(p, d), KSV3_GT_LINE); }
    KSV3_g_node* plane(std::array<double, 3> p, std::array<double, 3> n)
    {
        return node(host.add_plane(p, n), KSV3_GT_PLANE);
    }
    KSV3_g_node* cone() { return node(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE); }
    KSV3_g_node* circle() { return node(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE); }
    // A solver dimension of type and value between a and o, seen whole
    // at both ends unless codes are given.
    KSV3_d_node* dim(KSV3_g_node* a, KSV3_g_node* o, dimension_type type, std::uint8_t code_a = 2,
                     std::uint8_t code_o = 2)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, 1.0), a, o, &dimensions);
        d->set_end_alias_codes(code_a, code_o);
        return d;
    }
};

TEST_F(freedom_kinds, SharesOfTheTotalFollowTheTypeAndTheOriginalEnds)
{
    struct row {
        const char* what;
        KSV3_d_node* d;
        std::int32_t total, angular, positional;
    };
    KSV3_g_node* p = point({0, 0, 0});
    const row rows[] = {
        {"point-point distance", dim(p, point({1, 0, 0}), DISTANCE), 1, 0, 1},
        {"cone-plane distance", dim(cone(), plane({0, 0, 5}, {0, 0, 1}), DISTANCE), 2, 1, 1},
        {"plane-cone distance of 1", dim(plane({0, 0, 5}, {0, 0, 1}), cone(), DISTANCE), 1, 0, 1},
        {"cone-line tangency", dim(cone(), line({3, 0, 0}, {0, 0, 1}), TANGENT), 2, 1, 1},
        {"cone-point coincidence", dim(cone(), point({0, 0, 1}), COINCIDENT), 1, 0, 1},
        {"line-line parallel", dim(line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}), PARALLEL), 2, 2, 0},
        {"angle", dim(line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {0, 1, 0}), ANGLE), 1, 1, 0},
        {"dependence on a line", dim(p, line({0, 0, 0}, {1, 0, 0}), DEPENDENCE), 0, 1, 1},
        {"dependence on a point", dim(p, point({2, 0, 0}), DEPENDENCE), 0, 0, 1},
        {"concentric", dim(circle(), circle(), CONCENTRIC), 3, 0, 3},
        {"coincident around a spine", dim(circle(), circle(), COINCIDENT_AROUND_SPINE), 1, 0, 3},
        {"radius", dim(circle(), circle(), RADIUS), 1, 0, 0},
    };
    for (const row& r : rows) {
        r.d->set_n_constraints(r.total, KSV3_cached_n_constraints::not_computed,
                               KSV3_cached_n_constraints::not_computed);
        EXPECT_EQ(r.d->n_angular_constraints(), r.angular) << r.what;
        EXPECT_EQ(r.d->n_positional_constraints(), r.positional) << r.what;
    }
}

TEST_F(freedom_kinds, ParallelEllipsesShareOneAngularEquation)
{
    auto ellipse = [&] { return node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2, 1), KSV3_GT_ELLIPSE); };
    KSV3_g_node* a = ellipse();
    KSV3_g_node* o = ellipse();
    KSV3_d_node* d = dim(a, o, PARALLEL);
    d->set_n_constraints(2, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_EQ(d->n_angular_constraints(), 2) << "not yet in one direction class";
    a->geometry()->set_parallel_class(7);
    o->geometry()->set_parallel_class(7);
    d->set_n_constraints(2, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_EQ(d->n_angular_constraints(), 1);
}

TEST_F(freedom_kinds, AngularAndPositionalKinds)
{
    KSV3_d_node* parallel = dim(line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}), PARALLEL);
    parallel->set_n_constraints(2, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_TRUE(parallel->purely_angular());
    EXPECT_TRUE(parallel->includes_angular());
    EXPECT_FALSE(parallel->includes_positional());
    EXPECT_FALSE(parallel->purely_positional());

    KSV3_d_node* distance = dim(point({0, 0, 0}), point({1, 0, 0}), DISTANCE);
    distance->set_n_constraints(1, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_TRUE(distance->purely_positional());
    EXPECT_FALSE(distance->includes_angular());

    KSV3_d_node* dependence = dim(point({0, 0, 0}), point({1, 0, 0}), DEPENDENCE);
    EXPECT_TRUE(dependence->includes_angular());
    EXPECT_TRUE(dependence->includes_positional());
    EXPECT_FALSE(dependence->purely_angular());
    EXPECT_FALSE(dependence->purely_positional());

    // A resolving dependence between two lines seen as lines (component 65,
    // odd) acts on directions and positions; seen as directions only
    // (code 8: alias 0, component 1) it is purely angular.
    KSV3_d_node* lines = dim(line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}), RESOLVING_DEPENDENCE, 0, 0);
    EXPECT_EQ(lines->end_a()->calculate_applies_to().bits(), 65u);
    EXPECT_TRUE(lines->includes_angular());
    EXPECT_FALSE(lines->purely_angular());
    KSV3_d_node* directions = dim(line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}), RESOLVING_DEPENDENCE, 8, 8);
    EXPECT_EQ(directions->end_o()->calculate_applies_to().bits(), 1u);
    EXPECT_TRUE(directions->purely_angular());
    EXPECT_TRUE(directions->includes_angular());
    EXPECT_FALSE(directions->includes_positional());
    EXPECT_FALSE(directions->purely_positional());
}

TEST_F(freedom_kinds, CentreAndPlanarEquationsAtAnEnd)
{
    KSV3_g_node* p = point({0, 0, 0});
    KSV3_g_node* pl = plane({0, 0, 1}, {0, 0, 1});
    KSV3_d_node* d = dim(p, pl, DISTANCE);
    d->set_n_constraints(1, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_EQ(d->n_centre_constraints(p), 1);
    EXPECT_EQ(d->n_planar_constraints(p), 0);
    EXPECT_EQ(d->n_planar_constraints(pl), 1);
    // A circle seen through its plane (code 1) is not seen at its centre line.
    KSV3_g_node* c = circle();
    KSV3_d_node* to_plane = dim(c, pl, DISTANCE, 1, 2);
    to_plane->set_n_constraints(1, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_EQ(to_plane->n_centre_constraints(c), 0);
    EXPECT_EQ(to_plane->n_planar_constraints(c), 1);
}

TEST_F(freedom_kinds, PlanarCoincidenceNeedsTwoPlanarComponentsWithoutAPlaneEnd)
{
    EXPECT_TRUE(dim(circle(), circle(), COINCIDENT, 1, 1)->planar_coincident());
    EXPECT_FALSE(dim(circle(), circle(), COINCIDENT, 0, 0)->planar_coincident()) << "seen as lines";
    EXPECT_FALSE(dim(circle(), circle(), DISTANCE, 1, 1)->planar_coincident()) << "not a coincidence";
    EXPECT_FALSE(dim(plane({0, 0, 0}, {0, 0, 1}), circle(), COINCIDENT, 2, 1)->planar_coincident())
        << "end a is a plane";
}

TEST_F(freedom_kinds, AnotherParallelOrPerpendicularBetweenTheSameEnds)
{
    KSV3_g_node* a = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* o = line({0, 1, 0}, {1, 0, 0});
    KSV3_d_node* first = dim(a, o, DISTANCE);
    dim(a, line({0, 2, 0}, {1, 0, 0}), PARALLEL); // another pair
    EXPECT_EQ(first->parallel_as_well(true), nullptr);
    KSV3_d_node* reversed = dim(o, a, PARALLEL);
    EXPECT_EQ(first->parallel_as_well(false), reversed);
    EXPECT_EQ(first->perpendicular_as_well(true), nullptr);
    reversed->make_passive();
    EXPECT_EQ(first->parallel_as_well(false), nullptr) << "only active bonds";
    EXPECT_EQ(first->parallel_as_well(true), reversed);
    EXPECT_EQ(dim(point({0, 0, 0}), o, DISTANCE)->parallel_as_well(true), nullptr) << "end a has no direction";
}

TEST_F(freedom_kinds, FixedValuesOffsetCentresAndFixedEnds)
{
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({1, 0, 0});
    EXPECT_TRUE(dim(a, o, COINCIDENT)->possible_occ_bond()) << "a constraint";
    EXPECT_TRUE(dim(a, o, DIRECTED_DISTANCE)->offset_centre());
    EXPECT_FALSE(dim(a, plane({0, 0, 0}, {0, 0, 1}), DIRECTED_DISTANCE)->offset_centre());
    EXPECT_FALSE(dim(a, o, DISTANCE)->offset_centre());

    KSV3_d_node* d = dim(a, o, DISTANCE);
    EXPECT_EQ(d->original_application_bg_a(), a);
    EXPECT_EQ(d->original_application_bg_o(), o);
    EXPECT_FALSE(d->other_ends_fixed(1));
    o->fix();
    EXPECT_TRUE(d->other_ends_fixed(1));
    EXPECT_FALSE(d->other_ends_fixed(2));
    EXPECT_FALSE(d->other_ends_fixed(3));
    a->fix();
    EXPECT_TRUE(d->other_ends_fixed(3));
    KSV3_g_node* axis = line({0, 0, 0}, {0, 0, 1});
    d->create_h3_node(axis);
    EXPECT_FALSE(d->other_ends_fixed(2)) << "a free third end";
    EXPECT_TRUE(d->other_ends_fixed(3)) << "the third end is not asked for both ends";
}

TEST_F(freedom_kinds, TranslationInvarianceAlongThePlaneOrTheLine)
{
    const KSV3_vec_3d in_plane{1, 2, 0};
    const KSV3_vec_3d along_normal{0, 0, 1};
    KSV3_d_node* to_plane = dim(point({0, 0, 0}), plane({0, 0, 1}, {0, 0, 1}), DISTANCE);
    to_plane->set_n_constraints(1, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_TRUE(to_plane->translation_invariant(in_plane));
    EXPECT_FALSE(to_plane->translation_invariant(along_normal));

    KSV3_d_node* to_line = dim(point({0, 1, 0}), line({0, 0, 0}, {1, 0, 0}), DISTANCE);
    to_line->set_n_constraints(1, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_TRUE(to_line->translation_invariant(KSV3_vec_3d{3, 0, 0}));
    EXPECT_FALSE(to_line->translation_invariant(KSV3_vec_3d{0, 1e-6, 0}));

    KSV3_d_node* angular = dim(line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}), PARALLEL);
    angular->set_n_constraints(2, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_TRUE(angular->translation_invariant(along_normal)) << "purely angular";

    KSV3_d_node* points = dim(point({0, 0, 0}), point({1, 0, 0}), DISTANCE);
    points->set_n_constraints(1, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_FALSE(points->translation_invariant(in_plane)) << "no end has a direction";
    EXPECT_FALSE(dim(point({0, 0, 0}), plane({0, 0, 1}, {0, 0, 1}), DEPENDENCE)->translation_invariant(in_plane));
}

TEST_F(freedom_kinds, ABondOfAGivenTypeBetweenTheSameEnds)
{
    KSV3_g_node* a = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* o = line({0, 1, 0}, {1, 0, 0});
    KSV3_d_node* d = dim(a, o, DISTANCE);
    dim(a, line({0, 2, 0}, {1, 0, 0}), PERPENDICULAR); // to another node
    KSV3_d_node* found = nullptr;
    EXPECT_FALSE(d->constrained_in_parallel(PERPENDICULAR, &found));
    KSV3_d_node* parallel = dim(o, a, PARALLEL);
    EXPECT_TRUE(d->constrained_in_parallel(PARALLEL, &found));
    EXPECT_EQ(found, parallel);
    EXPECT_TRUE(d->constrained_in_parallel(PARALLEL, nullptr));
}

TEST_F(freedom_kinds, ChainDistancesOnlyWhilePointsAreOrderedOnCurves)
{
    KSV3_d_node* to_circle = dim(point({0, 0, 0}), circle(), DISTANCE, 0, 0);
    EXPECT_FALSE(to_circle->can_be_chain_distance()) << "points not ordered on curves";
    ASSERT_LE(graph_globals.user_settings()->set_option2(30080, 0), KSV3_SET_OPT_OK_NO_CHANGE);
    ASSERT_TRUE(graph_globals.user_settings()->point_order_on_curve());
    EXPECT_TRUE(to_circle->can_be_chain_distance());
    EXPECT_TRUE(dim(point({0, 0, 0}), line({0, 1, 0}, {1, 0, 0}), TANGENT, 0, 0)->can_be_chain_distance());
    EXPECT_FALSE(dim(point({0, 0, 0}), plane({0, 0, 1}, {0, 0, 1}), DISTANCE, 0, 0)->can_be_chain_distance())
        << "a plane end";
    EXPECT_FALSE(dim(point({0, 0, 0}), circle(), ANGLE, 0, 0)->can_be_chain_distance());
}

TEST_F(freedom_kinds, IdenticalDimensionsShareTheirOriginalEndsAndData)
{
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({1, 0, 0});
    KSV3_d_node* d = dim(a, o, DISTANCE);
    const KSV3_dimension_data& same = *dim(a, o, DISTANCE)->dimension_data();
    EXPECT_TRUE(d->identical_dimension(same, a, o, nullptr));
    EXPECT_TRUE(d->identical_dimension(same, o, a, nullptr)) << "either way round";
    EXPECT_FALSE(d->identical_dimension(same, a, point({1, 0, 0}), nullptr)) << "another end";
    auto* other_value = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 2.0), a, o, &dimensions);
    EXPECT_FALSE(d->identical_dimension(*other_value->dimension_data(), a, o, nullptr));
}

TEST_F(freedom_kinds, ReassignedEndsGoBackToTheirOriginalNodes)
{
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({1, 0, 0});
    KSV3_g_node* elsewhere = point({2, 0, 0});
    KSV3_d_node* d = dim(a, o, DISTANCE);
    d->end_o()->reassign(elsewhere);
    ASSERT_EQ(d->goth(), elsewhere);
    d->restore_reassigned();
    EXPECT_EQ(d->gact(), a);
    EXPECT_EQ(d->goth(), o);
    EXPECT_FALSE(d->end_o()->moved());
}

TEST_F(freedom_kinds, AutomaticValuesAreMeasuredBetweenEndsInOneSet)
{
    auto* s = new KSV3_set_g_node(&graph_globals, &geometry);
    KSV3_g_node* a = point({0, 0, 0});
    KSV3_g_node* o = point({3, 4, 0});
    KSV3_d_node* outside = dim(a, o, DISTANCE);
    outside->reset_automatic(true);
    EXPECT_DOUBLE_EQ(outside->dimension_data()->value(), 1.0) << "not inside a set";

    a->join_set(s);
    o->join_set(s);
    KSV3_d_node* distance = dim(a, o, DISTANCE);
    distance->reset_automatic(false);
    EXPECT_DOUBLE_EQ(distance->dimension_data()->value(), 1.0) << "measured, not applied";
    distance->reset_automatic(true);
    EXPECT_NEAR(distance->dimension_data()->value(), 5.0, 1e-12);
    KSV3_d_node* constraint = dim(a, o, COINCIDENT);
    constraint->reset_automatic(true);
    EXPECT_DOUBLE_EQ(constraint->dimension_data()->value(), 1.0) << "a constraint keeps its value";

    // An angle comes back within [-pi, pi).
    KSV3_g_node* l1 = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* l2 = line({0, 0, 0}, {0, -1, 0});
    l1->join_set(s);
    l2->join_set(s);
    KSV3_d_node* angle = dim(l1, l2, ANGLE);
    angle->reset_automatic(true);
    const double measured = angle->dimension_data()->value();
    EXPECT_GE(measured, -std::numbers::pi);
    EXPECT_LT(measured, std::numbers::pi);
    EXPECT_NEAR(std::fabs(measured), std::numbers::pi / 2, 1e-12);
}

} // namespace
