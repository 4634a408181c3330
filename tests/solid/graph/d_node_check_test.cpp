// Grading and satisfaction of dimension nodes between geometry the
// reference host places: distances, angles, parallels, special pairs and
// the conditions of implied constraints.

#include "solid/freedom/residual.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double resabs = 1e-8; // the default resolutions
constexpr double resnor = 1e-11;

struct check_fixture : graph_test::d_node_host_fixture {
    // Both ends seen as whole geometries.
    KSV3_d_node* internal(KSV3_g_node* a, KSV3_g_node* b, dimension_type type, double value)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, value), a, b, &dimensions);
        d->set_end_alias_codes(2, 2);
        return d;
    }
    // On a host dimension, which gives the value and alignment.
    KSV3_d_node* hosted(KSV3_g_node* a, KSV3_g_node* b, dimension_type type, host::solid_dimension* h)
    {
        auto* d = new KSV3_d_node(&graph_globals, a, b, &dimensions, type);
        auto* data = new KSV3_dimension_data(h, &frustum);
        data->set_type(type);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        d->set_end_alias_codes(2, 2);
        return d;
    }
    KSV3_g_node* line_at(std::array<double, 3> p, std::array<double, 3> d)
    {
        return node(host.add_line(p, d), KSV3_GT_LINE);
    }
};

TEST_F(check_fixture, NodesThatAreNotMeasuredGradeWithoutMeasuring)
{
    // Two points 1 apart, against a distance of 7: any measurement fails.
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    struct row {
        const char* what;
        dimension_type type;
        void (*mark)(KSV3_d_node&);
        KSV3_accuracy grade;
    } rows[] = {
        {"resolving dependence", RESOLVING_DEPENDENCE, [](KSV3_d_node&) {}, 0},
        {"dependence", DEPENDENCE, [](KSV3_d_node&) {}, 3},
        {"user information", DISTANCE, [](KSV3_d_node& d) { d.make_user_info(); }, 3},
        {"checking suppressed", DISTANCE, [](KSV3_d_node& d) { d.set_suppress_checking(); }, 3},
        {"directed distance", DISTANCE, [](KSV3_d_node& d) { d.set_dir_distance(&d); }, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_d_node* d = internal(a, b, r.type, 7.0);
        r.mark(*d);
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), r.grade);
        EXPECT_TRUE(d->check_satisfied(0));
        d->set_dir_distance(nullptr);
    }
    // Satisfied at once: user information, and a node without data.
    KSV3_d_node* info = internal(a, b, DISTANCE, 7.0);
    info->make_user_info();
    EXPECT_TRUE(info->satisfied(true, nullptr));
    auto* bare = new KSV3_d_node(&graph_globals, a, b, &dimensions, DISTANCE);
    EXPECT_TRUE(bare->satisfied(true, nullptr));
    // The same distance measured is violated.
    KSV3_d_node* plain = internal(a, b, DISTANCE, 7.0);
    EXPECT_EQ(plain->check_computation(nullptr, nullptr, 0, 0), 2);
    EXPECT_FALSE(plain->check_satisfied(0));
    EXPECT_FALSE(plain->satisfied(true, nullptr));
}

TEST_F(check_fixture, DistancesGradeByTheirErrorAgainstResabs)
{
    // Pairs whose distance is 5 + offset: a point 5 + offset above a plane,
    // lines along x through (0, 0, 0) and (2, 0, 5 + offset).
    struct pair {
        const char* what;
        std::function<std::pair<KSV3_g_node*, KSV3_g_node*>(double)> make;
    };
    const pair pairs[] = {
        {"point to plane",
         [&](double e) {
             return std::pair{node(host.add_point({3, -2, 8 + e}), KSV3_GT_POINT),
                              node(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE)};
         }},
        {"parallel lines",
         [&](double e) {
             return std::pair{line_at({0, 0, 0}, {1, 0, 0}), line_at({2, 0, 5 + e}, {-1, 0, 0})};
         }},
    };
    const struct {
        double fraction; // of resabs
        KSV3_accuracy grade;
    } errors[] = {{0.0, 0}, {0.005, 0}, {0.5, 1}, {1.01, 2}};
    for (const pair& p : pairs) {
        for (const auto& e : errors) {
            SCOPED_TRACE(std::string(p.what) + " error " + std::to_string(e.fraction));
            const double offset = e.fraction * resabs;
            auto [a, b] = p.make(offset);
            KSV3_d_node* d = internal(a, b, DISTANCE, 5.0);
            EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), e.grade);
            KSV3_residual residual;
            EXPECT_EQ(d->satisfied(true, &residual), e.grade != 2);
            EXPECT_NEAR(residual.linear(), offset, 1e-14);
            // Measured twice as far, the node is far from satisfied.
            EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 2), 2);
        }
    }
}

TEST_F(check_fixture, PointDistancesGradeByTheirError)
{
    const struct {
        double fraction;
        KSV3_accuracy grade;
    } errors[] = {{0.005, 0}, {0.5, 1}, {1.01, 2}};
    for (const auto& e : errors) {
        SCOPED_TRACE(e.fraction);
        KSV3_g_node* a = node(host.add_point({1, 1, 1}), KSV3_GT_POINT);
        KSV3_g_node* b = node(host.add_point({1, 1, 6 + e.fraction * resabs}), KSV3_GT_POINT);
        KSV3_d_node* d = internal(a, b, DISTANCE, 5.0);
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), e.grade);
        EXPECT_EQ(d->dimension_data()->jiggled_computes(), 0); // the check's bracket closed
        EXPECT_EQ(d->satisfied(true, nullptr), e.grade != 2);
    }
    // The host's dimension gives its own value.
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({0, 3, 4}), KSV3_GT_POINT);
    for (double value : {5.0, 6.0}) {
        KSV3_d_node* d = hosted(a, b, DISTANCE, host.add_dimension(KSV3_d_type{}, value));
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), value == 5.0 ? 0 : 2);
        EXPECT_EQ(d->satisfied(true, nullptr), value == 5.0);
        EXPECT_EQ(d->desired_value(0.0), value);
    }
}

TEST_F(check_fixture, AnglesCompareMagnitudes)
{
    // Directions 60 degrees apart in the xy plane.
    KSV3_g_node* a = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* b = line_at({0, 0, 0}, {0.5, std::sqrt(3.0) / 2, 0});
    const struct {
        double value;
        KSV3_accuracy grade;
    } rows[] = {{pi / 3, 0}, {-pi / 3, 0}, {pi / 3 + 0.5 * resnor, 1}, {pi / 3 + 1e-9, 2}, {pi / 2, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        KSV3_d_node* d = internal(a, b, ANGLE, r.value);
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), r.grade);
        EXPECT_EQ(d->satisfied(true, nullptr), r.grade != 2);
    }
    // A right angle asked as -pi/2 between perpendicular directions.
    KSV3_d_node* right = internal(a, line_at({0, 0, 0}, {0, 0, 1}), ANGLE, -pi / 2);
    EXPECT_EQ(right->check_computation(nullptr, nullptr, 0, 0), 0);
    EXPECT_TRUE(right->satisfied(true, nullptr));
}

TEST_F(check_fixture, ParallelsFollowTheAlignmentAskedFor)
{
    KSV3_g_node* x = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* minus_x = line_at({0, 1, 0}, {-1, 0, 0});
    KSV3_g_node* tilted = line_at({0, 2, 0}, {1, 1e-9, 0});
    const struct {
        const char* what;
        KSV3_g_node* other;
        KSV3_alignment alignment;
        bool satisfied;
    } rows[] = {
        {"opposite, free", minus_x, KSV3_ALIGNMENT_NOT_SPECIFIED, true},
        {"opposite, anti-aligned", minus_x, KSV3_ALIGNMENT_ANTI_ALIGN, true},
        {"opposite, aligned", minus_x, KSV3_ALIGNMENT_ALIGN, false},
        {"same, aligned", x, KSV3_ALIGNMENT_ALIGN, true},
        {"same, anti-aligned", x, KSV3_ALIGNMENT_ANTI_ALIGN, false},
        {"tilted, free", tilted, KSV3_ALIGNMENT_NOT_SPECIFIED, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 0.0);
        h->alignment = r.alignment;
        KSV3_d_node* d = hosted(x, r.other, PARALLEL, h);
        EXPECT_EQ(d->alignment(), r.alignment);
        KSV3_residual residual;
        EXPECT_EQ(d->satisfied(true, &residual), r.satisfied);
        EXPECT_EQ(residual.angular_state(), KSV3_RESIDUAL_HELD);
        // Without direction signs the grade cannot tell the two senses apart.
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), r.other == tilted ? 2 : 0);
    }
}

TEST_F(check_fixture, DistancesToACircleHaveTheirOwnGrades)
{
    KSV3_g_node* circle = node(host.add_circle({0, 0, 2}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    KSV3_g_node* line = line_at({5, 0, 0}, {0, 1, 0});
    // No closed-form measure between a circle and a line yet: a distance
    // cannot be graded, any other distance-like type is violated.
    EXPECT_EQ(internal(circle, line, DISTANCE, 4.0)->check_computation(nullptr, nullptr, 0, 0), 3);
    EXPECT_EQ(internal(circle, line, DIRECTED_DISTANCE, 4.0)->check_computation(nullptr, nullptr, 0, 0), 2);
    EXPECT_EQ(internal(circle, line, INTERSECT, 0.0)->check_computation(nullptr, nullptr, 0, 0), 3);
    // A circle lying in a plane at distance 0.
    KSV3_g_node* plane = node(host.add_plane({7, 7, 2}, {0, 0, -1}), KSV3_GT_PLANE);
    EXPECT_EQ(internal(circle, plane, DISTANCE, 0.0)->check_computation(nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(internal(plane, circle, DISTANCE, 0.0)->check_computation(nullptr, nullptr, 0, 0), 0);
}

TEST_F(check_fixture, CoincidencesOfACircleMeasureItsCentre)
{
    KSV3_g_node* circle = node(host.add_circle({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    KSV3_g_node* through = node(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE);
    KSV3_g_node* apart = node(host.add_plane({0, 0, 3 + 2 * resabs}, {0, 0, 1}), KSV3_GT_PLANE);
    KSV3_d_node* on = internal(circle, through, COINCIDENT, 0.0);
    KSV3_d_node* off = internal(circle, apart, COINCIDENT, 0.0);
    EXPECT_TRUE(on->special_constraint(circle, through));
    EXPECT_EQ(on->check_computation(nullptr, nullptr, 0, 0), 0);
    EXPECT_TRUE(on->satisfied(true, nullptr));
    EXPECT_EQ(off->check_computation(nullptr, nullptr, 0, 0), 2);
    KSV3_residual residual;
    EXPECT_FALSE(off->satisfied(true, &residual));
    EXPECT_NEAR(residual.linear(), 2 * resabs, 1e-14);
    // A distance between the same pair is not a special pair.
    EXPECT_FALSE(internal(circle, through, DISTANCE, 0.0)->special_constraint(circle, through));
}

TEST_F(check_fixture, ImpliedConcentricitiesCompareSizes)
{
    // A circle of radius 3 whose centre is 4 from a sphere's centre lies on
    // the sphere of radius 5: sqrt(3^2 + 4^2).
    KSV3_g_node* circle = node(host.add_circle({0, 0, 4}, {0, 0, 1}, 3), KSV3_GT_CIRCLE);
    const struct {
        double radius;
        KSV3_accuracy grade;
    } rows[] = {{5.0, 0}, {5.0 + 0.5 * resabs, 1}, {5.1, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.radius);
        KSV3_g_node* sphere = node(host.add_sphere({0, 0, 0}, r.radius), KSV3_GT_SPHERE);
        KSV3_d_node* d = internal(circle, sphere, COINCIDENT, 0.0);
        d->set_implies_concentric();
        EXPECT_EQ(d->extra_imp_con_checks(circle, sphere, nullptr), r.grade != 2);
        EXPECT_EQ(d->extra_imp_con_checks(sphere, circle, nullptr), r.grade != 2);
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), r.grade == 2 ? 2 : 0);
    }
    // Line and line never pass; a node not implied concentric always does.
    KSV3_g_node* l1 = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* l2 = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_d_node* lines = internal(l1, l2, COINCIDENT, 0.0);
    EXPECT_TRUE(lines->extra_imp_con_checks(l1, l2, nullptr));
    lines->set_implies_concentric();
    EXPECT_FALSE(lines->extra_imp_con_checks(l1, l2, nullptr));
}

TEST_F(check_fixture, ImpliedDirectionsGradeTheirAngle)
{
    KSV3_g_node* x = line_at({0, 0, 0}, {1, 0, 0});
    const double d = 5e-12; // between 1 % of resnor and resnor
    const struct {
        const char* what;
        std::array<double, 3> direction;
        bool perpendicular;
        KSV3_accuracy grade;
    } rows[] = {
        {"parallel", {1, 0, 0}, false, 0},
        {"opposite", {-1, 0, 0}, false, 0},
        {"parallel, off a little", {1, d, 0}, false, 1},
        {"perpendicular", {0, 1, 0}, true, 0},
        // Just short of a right angle: a fold of angle and target apart
        // would put this half a turn from the target.
        {"perpendicular, short a little", {d, 1, 0}, true, 1},
        {"perpendicular, past a little", {-d, 1, 0}, true, 1},
        {"90.5 degrees", {std::cos(pi / 2 + 0.0087), std::sin(pi / 2 + 0.0087), 0}, true, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_d_node* node_ = internal(x, line_at({0, 0, 0}, r.direction), DISTANCE, 0.0);
        EXPECT_EQ(node_->check_implicit_constraint(), 0); // implies nothing
        if (r.perpendicular)
            node_->set_implies_perpendicular();
        else
            node_->set_implies_parallel();
        EXPECT_EQ(node_->check_implicit_constraint(), r.grade);
    }
}

TEST_F(check_fixture, CoplanarLinesMeetOrRunParallel)
{
    KSV3_g_node* x = line_at({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(internal(x, line_at({3, 0, 0}, {0, 1, 0}), COPLANAR, 0.0)->check_computation(nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(internal(x, line_at({0, 5, 0}, {1, 0, 0}), COPLANAR, 0.0)->check_computation(nullptr, nullptr, 0, 0), 0);
    KSV3_d_node* skew = internal(x, line_at({0, 0, 1}, {0, 1, 0}), COPLANAR, 0.0);
    EXPECT_EQ(skew->check_computation(nullptr, nullptr, 0, 0), 2);
    EXPECT_FALSE(skew->satisfied(true, nullptr));
}

TEST_F(check_fixture, GivenNodesAreMeasuredInPlaceOfTheEnds)
{
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({0, 0, 5}), KSV3_GT_POINT);
    KSV3_d_node* d = internal(a, b, DISTANCE, 5.0);
    // Replacements for the two ends, given in either order.
    KSV3_g_node* a2 = node(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b2 = node(host.add_point({1, 0, 5}), KSV3_GT_POINT);
    a2->geometry()->set_centre_class(3);
    a->geometry()->set_centre_class(3);
    EXPECT_EQ(d->check_computation(a2, b2, 0, 0), 0);
    EXPECT_EQ(d->check_computation(b2, a2, 0, 0), 0);
    KSV3_g_node* far = node(host.add_point({1, 0, 9}), KSV3_GT_POINT);
    EXPECT_EQ(d->check_computation(a2, far, 0, 0), 2);
}

} // namespace

namespace {

TEST_F(check_fixture, ImpliedParallelDistancesKeepTheirAlignment)
{
    // Lines whose directions carry a sign, 3 apart.
    auto signed_line = [&](std::array<double, 3> p, std::array<double, 3> d) {
        KSV3_g_node* n = line_at(p, d);
        n->geometry()->set_direction_alignment_class(0, KSV3_ALIAS_WHOLE, 1);
        return n;
    };
    KSV3_g_node* x = signed_line({0, 0, 0}, {1, 0, 0});
    const struct {
        const char* what;
        std::array<double, 3> direction;
        KSV3_alignment alignment;
        KSV3_accuracy grade;
    } rows[] = {
        {"same way, aligned", {1, 0, 0}, KSV3_ALIGNMENT_ALIGN, 0},
        {"same way, anti-aligned", {1, 0, 0}, KSV3_ALIGNMENT_ANTI_ALIGN, 2},
        {"opposite, anti-aligned", {-1, 0, 0}, KSV3_ALIGNMENT_ANTI_ALIGN, 0},
        {"opposite, free", {-1, 0, 0}, KSV3_ALIGNMENT_NOT_SPECIFIED, 0},
        {"across, aligned", {0, 1, 0}, KSV3_ALIGNMENT_ALIGN, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 3.0);
        h->alignment = r.alignment;
        KSV3_d_node* d = hosted(x, signed_line({0, 0, 3}, r.direction), DISTANCE, h);
        EXPECT_EQ(d->alignment(), KSV3_ALIGNMENT_NOT_SPECIFIED); // not alignable yet
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), 0);
        d->set_implies_parallel();
        EXPECT_EQ(d->alignment(), r.alignment);
        EXPECT_EQ(d->check_computation(nullptr, nullptr, 0, 0), r.grade);
    }
}

TEST_F(check_fixture, IdenticalConesAlignByTheirHalfAngles)
{
    KSV3_g_node* cone = node(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, pi / 6), KSV3_GT_CONE);
    const struct {
        double half_angle;
        KSV3_alignment alignment;
    } rows[] = {
        {pi / 4, KSV3_ALIGNMENT_ALIGN}, {-pi / 4, KSV3_ALIGNMENT_ANTI_ALIGN}, {0.0, KSV3_ALIGNMENT_NOT_SPECIFIED}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.half_angle);
        KSV3_g_node* other = node(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, r.half_angle), KSV3_GT_CONE);
        KSV3_d_node* d = hosted(cone, other, PARALLEL, host.add_dimension(KSV3_d_type{}, 0.0));
        EXPECT_EQ(d->alignment(), KSV3_ALIGNMENT_NOT_SPECIFIED); // the host's
        d->set_identity();
        EXPECT_EQ(d->alignment(), r.alignment);
        // The solver's own identities follow their data.
        KSV3_d_node* own = internal(cone, other, PARALLEL, 0.0);
        own->set_identity();
        EXPECT_EQ(own->alignment(), KSV3_ALIGNMENT_NOT_SPECIFIED);
    }
}

} // namespace

namespace {

TEST_F(check_fixture, TheHostHearsOfItsDimensionsNodes)
{
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({0, 0, 2}), KSV3_GT_POINT);
    host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 2.0);
    KSV3_d_node* d = hosted(a, b, DISTANCE, h);
    d->apply_satisfied_status(KSV3_SS_SATISFIED);
    EXPECT_EQ(h->satisfied, KSV3_SS_SATISFIED);

    // Hidden, the ends leave the graph; nothing is deleted.
    d->hide();
    EXPECT_EQ(d->end_a()->state(), KSV3_h_node::removed);
    EXPECT_EQ(d->end_o()->state(), KSV3_h_node::removed);
    EXPECT_FALSE(h->erased);

    const int before = partition.active_bonds();
    d->erase();
    EXPECT_TRUE(h->erased);
    EXPECT_EQ(partition.active_bonds(), before - 1);
    EXPECT_EQ(host_calls("erased_node"), 1);

    // The solver's own dimensions are not reported.
    internal(a, b, DISTANCE, 2.0)->erase();
    EXPECT_EQ(host_calls("erased_node"), 1);
}

} // namespace

namespace {

TEST_F(check_fixture, ParallelWeightsFollowTheAlignment)
{
    KSV3_g_node* x = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* minus_x = line_at({0, 1, 0}, {-1, 0, 0});
    const struct {
        KSV3_g_node* other;
        KSV3_alignment alignment;
        double measured, weight;
    } rows[] = {
        {x, KSV3_ALIGNMENT_ALIGN, 1.0, -11.0},
        {minus_x, KSV3_ALIGNMENT_ANTI_ALIGN, -1.0, -11.0},
        {minus_x, KSV3_ALIGNMENT_NOT_SPECIFIED, -1.0, 1.0},
    };
    for (const auto& r : rows) {
        host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 0.0);
        h->alignment = r.alignment;
        KSV3_d_node* d = hosted(x, r.other, PARALLEL, h);
        EXPECT_NEAR(d->measured_alignment(), r.measured, 1e-15);
        EXPECT_NEAR(d->parallel_weight(), r.weight, 1e-15);
    }
}

} // namespace

namespace {

TEST_F(check_fixture, SmallValuesAreSingularForJiggling)
{
    KSV3_g_node* p = node(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    KSV3_g_node* near = node(host.add_point({1, 2, 3 + 0.5 * resabs}), KSV3_GT_POINT);
    KSV3_g_node* far = node(host.add_point({1, 2, 3 + 2 * resabs}), KSV3_GT_POINT);
    KSV3_g_node* x = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* parallel = line_at({0, 1, 0}, {1, 0, 0});
    KSV3_g_node* tilted = line_at({0, 1, 0}, {1, 1e-9, 0});
    KSV3_g_node* circle = node(host.add_circle({0, 0, 3}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    KSV3_g_node* plane = node(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE);
    const struct {
        const char* what;
        KSV3_g_node *a, *o;
        dimension_type type;
        bool singular;
    } rows[] = {
        {"points within resabs", p, near, DISTANCE, true},
        {"points apart", p, far, DISTANCE, false},
        {"tangency between points within resabs", p, near, TANGENT, false},
        {"angle between parallel lines", x, parallel, ANGLE, true},
        {"angle between lines 1e-9 apart", x, tilted, ANGLE, false},
        {"coincidence of a circle in a plane", circle, plane, COINCIDENT, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(internal(r.a, r.o, r.type, 0.0)->singular_for_jiggle(), r.singular);
    }
    KSV3_d_node* identity = internal(p, near, DISTANCE, 0.0);
    identity->set_identity();
    EXPECT_FALSE(identity->singular_for_jiggle());
}

} // namespace

namespace {

TEST_F(check_fixture, ValuesFollowTheType)
{
    KSV3_g_node* a = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* b = line_at({0, 1, 0}, {0, 1, 0});
    const struct {
        dimension_type type;
        bool known;
        double value;
    } rows[] = {
        {DISTANCE, true, 7.5},         {CURVE_LENGTH, true, 7.5}, {ANGLE, true, 7.5},
        {PARALLEL, true, 0.0},         {COINCIDENT, true, 0.0},   {TANGENT, true, 0.0},
        {PERPENDICULAR, true, pi / 2}, {MIDPOINT, false, 0.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        double v = -1.0;
        EXPECT_EQ(internal(a, b, r.type, 7.5)->value(&v), r.known);
        EXPECT_EQ(v, r.value);
    }
    double radius = -1.0;
    EXPECT_FALSE(internal(a, b, RADIUS, 7.5)->value(&radius));
    EXPECT_EQ(radius, -1.0); // left alone
}

TEST_F(check_fixture, SignsFollowWhatTheEndsAreSeenAs)
{
    KSV3_g_node* point = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* line = line_at({0, 1, 0}, {1, 0, 0});
    KSV3_g_node* plane = node(host.add_plane({0, 0, 3}, {0, 0, 1}), KSV3_GT_PLANE);
    KSV3_g_node* circle = node(host.add_circle({0, 0, 3}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    EXPECT_EQ(internal(point, plane, DISTANCE, 1.0)->sign_type(), 0);
    EXPECT_EQ(internal(line, circle, DISTANCE, 1.0)->sign_type(), 1);
    EXPECT_EQ(internal(point, line, DISTANCE, 1.0)->sign_type(), 2);
    EXPECT_EQ(internal(line, circle, ANGLE, 1.0)->sign_type(), 2);
    EXPECT_TRUE(internal(line, circle, ANGLE, 1.0)->signed_value());
    EXPECT_FALSE(internal(point, plane, DISTANCE, 1.0)->signed_value());
    EXPECT_TRUE(internal(point, plane, CURVE_LENGTH, 1.0)->signed_value());
    KSV3_d_node* copy_type = internal(point, plane, DISTANCE, 1.0);
    EXPECT_EQ(copy_type->sorter_type(), DISTANCE);
    copy_type->make_dimension_data(KSV3_int_dim_tv(nullptr, TANGENT, 0.0));
    EXPECT_EQ(copy_type->sorter_type(), TANGENT);
    for (auto [alignment, wanted] : {std::pair{KSV3_ALIGNMENT_ALIGN, 1}, std::pair{KSV3_ALIGNMENT_ANTI_ALIGN, -1},
                                     std::pair{KSV3_ALIGNMENT_NOT_SPECIFIED, 0}}) {
        host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 0.0);
        h->alignment = alignment;
        EXPECT_EQ(hosted(line, line_at({0, 0, 0}, {1, 0, 0}), PARALLEL, h)->wanted_direction_alignment(), wanted);
    }
}

} // namespace

namespace {

KSV3_surface_orientation asked_orientation = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;

KSV3_surface_orientation host_orientation(void*)
{
    return asked_orientation;
}

// The orientation a dimension asks of its planes turns round once for each
// end that moved onto a plane whose normal runs the other way.
TEST_F(check_fixture, SurfaceOrientationFollowsPlanesThatReplacedTheirOriginals)
{
    table.dimension_surface_orientation = &host_orientation;
    frustum.set_functions(&table);
    asked_orientation = KSV3_SURFACE_ORIENTATION_ALIGN;
    auto plane = [&](double z, int sign) {
        KSV3_g_node* n = node(host.add_plane({0, 0, z}, {0, 0, 1.0 * sign}), KSV3_GT_PLANE);
        n->geometry()->set_direction_alignment_class(0, KSV3_ALIAS_SELF, sign);
        return n;
    };
    const struct {
        const char* what;
        bool carries, move_a, move_o, raw;
        KSV3_surface_orientation expected;
    } rows[] = {
        {"not asked", false, false, false, false, KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED},
        {"ends as given", true, false, false, false, KSV3_SURFACE_ORIENTATION_ALIGN},
        {"end a on an opposite plane", true, true, false, false, KSV3_SURFACE_ORIENTATION_ANTI_ALIGN},
        {"end o on an opposite plane", true, false, true, false, KSV3_SURFACE_ORIENTATION_ANTI_ALIGN},
        {"both ends turned", true, true, true, false, KSV3_SURFACE_ORIENTATION_ALIGN},
        {"raw", true, true, false, true, KSV3_SURFACE_ORIENTATION_ALIGN},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_d_node* d = hosted(plane(0, 1), plane(1, 1), DISTANCE, host.add_dimension(KSV3_DISTANCE, 1.0));
        if (r.carries)
            d->set_carries_surface_orientation();
        if (r.move_a)
            d->end_a()->reassign(plane(0, -1));
        if (r.move_o)
            d->end_o()->reassign(plane(1, -1));
        EXPECT_EQ(d->surface_orientation(r.raw), r.expected);
    }
    asked_orientation = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
}

} // namespace

namespace {

TEST_F(check_fixture, DataAlignmentFollowsItsOwner)
{
    // The owner's alignment decides when it names one; a free one goes by
    // how the ends run now.
    KSV3_g_node* x = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* minus_x = line_at({0, 1, 0}, {-1, 0, 0});
    const struct {
        KSV3_g_node* other;
        KSV3_alignment alignment;
        bool aligned;
    } rows[] = {
        {minus_x, KSV3_ALIGNMENT_ALIGN, true},
        {x, KSV3_ALIGNMENT_ANTI_ALIGN, false},
        {x, KSV3_ALIGNMENT_NOT_SPECIFIED, true},
        {minus_x, KSV3_ALIGNMENT_NOT_SPECIFIED, false},
    };
    for (const auto& r : rows) {
        host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 0.0);
        h->alignment = r.alignment;
        KSV3_d_node* d = hosted(x, r.other, PARALLEL, h);
        KSV3_dimension_data data(h, &frustum);
        data.set_type(PARALLEL);
        data.set_owner(d);
        EXPECT_EQ(data.calc_aligned(), r.aligned) << r.alignment;
    }
}

TEST_F(check_fixture, CachedAlignmentIsReadForAlignableOwnersAndFrozen)
{
    KSV3_g_node* x = line_at({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* y = line_at({0, 1, 0}, {1, 0, 0});
    host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 0.0);
    h->alignment = KSV3_ALIGNMENT_ANTI_ALIGN;
    KSV3_d_node* parallel = hosted(x, y, PARALLEL, h);
    KSV3_d_node* distance = hosted(x, y, DISTANCE, h);

    KSV3_cached_dimension_data read(&graph_globals, h, PARALLEL, &frustum);
    read.set_owner(parallel);
    read.update_cache(false);
    EXPECT_EQ(read.alignment(), KSV3_ALIGNMENT_ANTI_ALIGN);
    h->alignment = KSV3_ALIGNMENT_ALIGN;
    read.update_cache(false);
    EXPECT_EQ(read.alignment(), KSV3_ALIGNMENT_ANTI_ALIGN);
    read.unlock_immutable_cache();
    read.update_cache(false);
    EXPECT_EQ(read.alignment(), KSV3_ALIGNMENT_ALIGN);

    // A distance is not alignable: the host is not asked.
    KSV3_cached_dimension_data unread(&graph_globals, h, DISTANCE, &frustum);
    unread.set_owner(distance);
    unread.update_cache(false);
    EXPECT_EQ(unread.alignment(), KSV3_ALIGNMENT_NOT_SPECIFIED);
}

} // namespace
