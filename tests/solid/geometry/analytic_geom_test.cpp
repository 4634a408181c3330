#include "solid/geometry/analytic_geom.h"

#include "expect_vec.h"
#include "geometry_host_fixture.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/frustum_functions.h"
#include "solid/geometry/pattern_geom.h"
#include "solid/geometry/relative_transform_geom.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_node.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <typeinfo>

namespace {

constexpr double pi = std::numbers::pi;

struct caches_fixture : test_support::geometry_host_fixture {};

TEST_F(caches_fixture, EachAnalyticKindHasItsCache)
{
    struct row {
        host::solid_geometry* h;
        std::int32_t type;
        const std::type_info& cache;
    } rows[] = {
        {host.add_point({0, 0, 0}), KSV3_GT_POINT, typeid(KSV3_point_geom)},
        {host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE, typeid(KSV3_line_geom)},
        {host.add_plane({0, 0, 0}, {1, 0, 0}), KSV3_GT_PLANE, typeid(KSV3_plane_geom)},
        {host.add_circle({0, 0, 0}, {1, 0, 0}, 1), KSV3_GT_CIRCLE, typeid(KSV3_circle_geom)},
        {host.add_cylinder({0, 0, 0}, {1, 0, 0}, 1), KSV3_GT_CYLINDER, typeid(KSV3_cylinder_geom)},
        {host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE, typeid(KSV3_sphere_geom)},
        {host.add_cone({0, 0, 0}, {1, 0, 0}, 1, 0.5), KSV3_GT_CONE, typeid(KSV3_cone_geom)},
        {host.add_torus({0, 0, 0}, {1, 0, 0}, 3, 1), KSV3_GT_TORUS, typeid(KSV3_torus_geom)},
        {host.add_set(), KSV3_GT_SET, typeid(KSV3_set_geom)},
        {host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3, 1), KSV3_GT_ELLIPSE, typeid(KSV3_ellipse_geom)},
        {host.add_pattern(KSV3_LINEAR_PATTERN, {0, 0, 0}, {1, 0, 0}, 1), KSV3_GT_LINEAR_PATTERN,
         typeid(KSV3_pattern_geom)},
        {host.add_pattern(KSV3_CIRCULAR_PATTERN, {0, 0, 0}, {1, 0, 0}, 1), KSV3_GT_CIRCULAR_PATTERN,
         typeid(KSV3_pattern_geom)},
        {host.add_set(), KSV3_GT_RELATIVE_TRANSFORM, typeid(KSV3_relative_transform_geom)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(typeid(*on(r.h, r.type)->cache()), r.cache);
    }
}

// A second read of unchanged host data reports no change; each change of
// the host's data beyond the kind's tolerance does.
TEST_F(caches_fixture, UpdatesReportHostChanges)
{
    const double below = 1e-13; // under the linear accuracy of a model of size 1000 (4.4e-13)
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
        std::function<void(host::solid_geometry&)> change;
        bool changed;
    } rows[] = {
        {"point moved", host.add_point({1, 2, 3}), KSV3_GT_POINT, [](auto& g) { g.point[0] += 1e-9; }, true},
        {"point moved below", host.add_point({1, 2, 3}), KSV3_GT_POINT, [&](auto& g) { g.point[0] += below; }, false},
        {"line turned", host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE, [](auto& g) { g.direction[1] = 1e-7; },
         true},
        {"plane moved", host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE, [](auto& g) { g.point[2] = 1e-6; }, true},
        {"circle radius below", host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE,
         [&](auto& g) { g.radius += below; }, false},
        {"circle radius", host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE, [](auto& g) { g.radius = 3; },
         true},
        {"cylinder axis", host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER,
         [](auto& g) {
             g.direction = {0, 1, 0};
         },
         true},
        {"sphere radius", host.add_sphere({0, 0, 0}, 2), KSV3_GT_SPHERE, [](auto& g) { g.radius = 2.5; }, true},
        {"cone angle", host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE,
         [](auto& g) { g.half_angle += 1e-12; }, true},
        {"cone radius below", host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE,
         [&](auto& g) { g.radius += below; }, false},
        {"torus minor radius", host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS,
         [](auto& g) { g.minor_radius = 1.5; }, true},
        {"torus moved below", host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS,
         [&](auto& g) { g.point[1] += below; }, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto g = on(r.h, r.type);
        EXPECT_FALSE(g->cache()->update_cache(true, false));
        r.change(*r.h);
        EXPECT_EQ(g->cache()->update_cache(true, false), r.changed);
        EXPECT_FALSE(g->cache()->update_cache(true, false));
    }
}

// The host's values are kept in the host frame; moving the geometry does
// not count as a change of the host's data.
TEST_F(caches_fixture, SolvedTransformIsNoHostChange)
{
    auto g = on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(0, 0, 1));
    g->set_transform(shift);
    globals.set_apply_transforms(KSV3_AT_STATUS_2);
    EXPECT_EQ(g->cache()->point_value().z, 3.0);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    EXPECT_EQ(g->point_value().z, 4.0);
}

TEST_F(caches_fixture, CirclesAndConesArePeriodicOverAFullTurn)
{
    for (std::int32_t type : {KSV3_GT_CIRCLE, KSV3_GT_CONE, KSV3_GT_TORUS}) {
        auto g = on(type == KSV3_GT_CIRCLE ? host.add_circle({0, 0, 0}, {0, 0, 1}, 1)
                    : type == KSV3_GT_CONE ? host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5)
                                           : host.add_torus({0, 0, 0}, {0, 0, 1}, 2, 1),
                    type);
        double lower = -1;
        double upper = -1;
        EXPECT_EQ(g->cache()->parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
        EXPECT_EQ(lower, 0.0);
        EXPECT_DOUBLE_EQ(upper, 2 * pi);
    }
}

// The reference frame is made normal to the axis on the first read and
// follows the geometry when the host turns its axis.
TEST_F(caches_fixture, AxesFollowTheAxis)
{
    host::solid_geometry* h = host.add_circle({0, 0, 0}, {0, 0, 1}, 1);
    KSV3_geometry g(&globals, reinterpret_cast<KSV3_application_geometry*>(h), KSV3_GT_CIRCLE, &frustum);
    EXPECT_TRUE(std::isnan(g.cache()->x_axis().vec_3d().x));
    g.cache()->update_cache(false, false);
    const KSV3_vec_3d x0 = g.cache()->x_axis().vec_3d();
    EXPECT_NEAR(x0.z, 0.0, 1e-15);

    // A quarter turn about the x axis carries z onto -y.
    h->direction = {0, -1, 0};
    g.cache()->update_cache(false, false);
    const KSV3_vec_3d x1 = g.cache()->x_axis().vec_3d();
    const KSV3_vec_3d y1 = g.cache()->y_axis().vec_3d();
    EXPECT_NEAR(x1.y, 0.0, 1e-15); // normal to the new axis
    EXPECT_NEAR(y1.y, 0.0, 1e-15);
    // Turned by the smallest rotation: x's component along the turn axis is kept.
    EXPECT_NEAR(x1.x, x0.x, 1e-15);
    // Still right-handed about the new axis: x cross y = axis.
    EXPECT_NEAR(x1.z * y1.x - x1.x * y1.z, -1.0, 1e-15);

    // Once output, a frame turned about the unchanged axis is kept as the
    // untransformed frame.
    KSV3_transform_3d turn;
    turn.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), z_dir()); // about y, the axis
    g.set_transform(turn);
    bool transformed = false;
    int sizes = 0;
    g.apply_transform(&transformed, &sizes);
    const KSV3_vec_3d moved_x = g.x_axis().vec_3d();
    EXPECT_GT(std::fabs(moved_x.x - x1.x), 0.1); // the turn moved the frame
    g.cache()->update_cache(false, false);
    const KSV3_vec_3d x2 = g.cache()->x_axis().vec_3d();
    EXPECT_NEAR(x2.x, moved_x.x, 1e-12);
    EXPECT_NEAR(x2.y, moved_x.y, 1e-12);
    EXPECT_NEAR(x2.z, moved_x.z, 1e-12);
}

// A cylinder answers a right-handed orthonormal frame about its axis, and
// the frame turns with the geometry.
TEST_F(caches_fixture, CylinderFrameIsNormalToItsAxis)
{
    for (const KSV3_vec_3d& axis : {KSV3_vec_3d(0, 0, 1), KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(1, 2, -2) / 3.0}) {
        SCOPED_TRACE(axis.x);
        auto g = on(host.add_cylinder({1, 2, 3}, {axis.x, axis.y, axis.z}, 2), KSV3_GT_CYLINDER);
        const KSV3_vec_3d x = g->x_axis().vec_3d();
        const KSV3_vec_3d y = g->y_axis().vec_3d();
        EXPECT_NEAR(dot(x, x), 1.0, 1e-15);
        EXPECT_NEAR(dot(y, y), 1.0, 1e-15);
        EXPECT_NEAR(dot(x, y), 0.0, 1e-15);
        EXPECT_NEAR(dot(x, axis), 0.0, 1e-15);
        // x cross y is the axis itself, not its opposite.
        EXPECT_NEAR(dot(cross(x, y), axis), 1.0, 1e-15);
    }
    // A quarter turn about the z axis carries the frame with it.
    auto g = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CYLINDER);
    const KSV3_vec_3d x0 = g->x_axis().vec_3d();
    KSV3_transform_3d turn;
    turn.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), y_dir());
    g->set_transform(turn);
    const KSV3_vec_3d x1 = g->x_axis().vec_3d();
    EXPECT_NEAR(x1.x, -x0.y, 1e-15);
    EXPECT_NEAR(x1.y, x0.x, 1e-15);
}

// The ellipse cache keeps the host's frame and radii; a turn of the major
// axis alone, far below the linear accuracy, is a change.
TEST_F(caches_fixture, EllipseCache)
{
    host::solid_geometry* h = host.add_ellipse({1, 2, 3}, {0, 0, 2}, {0, 1, 0}, 3, 1);
    auto g = on(h, KSV3_GT_ELLIPSE);
    test_support::expect_vec(g->ellipse_centre(), {1, 2, 3});
    test_support::expect_vec(g->ellipse_axis().vec_3d(), {0, 0, 1});
    test_support::expect_vec(g->major_axis_dir().vec_3d(), {0, 1, 0});
    test_support::expect_vec(g->minor_axis_dir().vec_3d(), {-1, 0, 0}); // normal x major
    EXPECT_EQ(g->ellipse_major_radius(), 3.0);
    EXPECT_EQ(g->ellipse_minor_radius(), 1.0);
    test_support::expect_vec(g->cache()->pcurve_direction().vec_3d(), {0, 0, 1});
    test_support::expect_vec(g->cache()->pcurve_plane_point(), {1, 2, 3});
    double lower = -1;
    double upper = -1;
    EXPECT_EQ(g->cache()->parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_NEAR(upper - lower, 2 * pi, 1e-15);
    EXPECT_TRUE(g->cache()->periodic());

    EXPECT_FALSE(g->cache()->update_cache(true, false));
    h->minor_radius += 1e-13; // below the linear accuracy
    EXPECT_FALSE(g->cache()->update_cache(true, false));
    h->major_axis = {1e-12, 1, 0};
    EXPECT_TRUE(g->cache()->update_cache(true, false));
    EXPECT_FALSE(g->cache()->update_cache(true, false));
    h->radius = 3.1;
    EXPECT_TRUE(g->cache()->update_cache(true, false));

    // No discontinuities on a closed curve; the cone and torus answer one
    // empty set for both parameters.
    ASSERT_NE(g->cache()->discons(), nullptr);
    EXPECT_EQ(g->cache()->discons()->count(), 0);
    auto torus = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS);
    ASSERT_NE(torus->cache()->my_u_discons(), nullptr);
    EXPECT_EQ(torus->cache()->my_u_discons(), torus->cache()->my_v_discons());
    EXPECT_EQ(torus->cache()->my_u_discons()->type(), KSV3_PARAMETRIC_PERIODIC);
    auto cone = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE);
    ASSERT_NE(cone->cache()->my_v_discons(), nullptr);
    EXPECT_EQ(cone->cache()->my_v_discons()->count(), 0);

    // Rigid until the host says otherwise (its default answer).
    EXPECT_EQ(g->cache()->rigid_status(), KSV3_GEOMETRY_RIGID);
    EXPECT_FALSE(g->cache()->update_rigid_cache(true));
}

// The set's cache keeps the host's transform of the set; a change of it, or
// of the set's freedoms before the cache is locked, is a change.
TEST_F(caches_fixture, SetCacheFollowsTheHostTransformOfTheSet)
{
    host::solid_geometry* h = host.add_set();
    h->instance_given = true;
    h->instance[3] = 5; // a shift of 5 along x
    h->dof = KSV3_DOF_ALL;
    auto set = on(h, KSV3_GT_SET);
    ASSERT_EQ(typeid(*set->cache()), typeid(KSV3_set_geom));
    EXPECT_TRUE(set->cache()->set_full_dof());
    KSV3_transform_3d instance;
    ASSERT_TRUE(set->cache()->instance_transform(&instance));
    EXPECT_EQ(instance.translation().x, 5.0);
    ASSERT_NE(set->cache()->frustum_instance_transform(), nullptr);
    EXPECT_FALSE(set->cache()->update_cache(true, false));

    // The host stops giving a transform: a change.
    h->instance_given = false;
    EXPECT_TRUE(set->cache()->update_cache(true, false));
    EXPECT_EQ(set->cache()->frustum_instance_transform(), nullptr);
    EXPECT_FALSE(set->cache()->instance_transform(&instance));
    h->instance_given = true;
    EXPECT_TRUE(set->cache()->update_cache(true, false));

    // Freedoms are read again only once the cache is unlocked.
    h->dof = KSV3_DOF_GEOMETRIES_ONLY;
    EXPECT_FALSE(set->cache()->update_cache(true, false));
    set->cache()->unlock_immutable_cache();
    EXPECT_TRUE(set->cache()->update_cache(true, false));
    EXPECT_FALSE(set->cache()->set_full_dof());
}

// A member of a set seen in its instance position is carried by the set's
// instance transform after its own.
TEST_F(caches_fixture, MembersAreSeenInTheSetInstancePosition)
{
    host::solid_geometry* h = host.add_set();
    h->instance_given = true;
    h->instance[11] = 2; // a shift of 2 along z
    KSV3_set_g_node& set_node = make_node<KSV3_set_g_node>();
    set_node.set_geometry(on(h, KSV3_GT_SET));
    KSV3_g_node& node = make_node<KSV3_g_node>();
    node.set_geometry(on(host.add_point({1, 0, 0}), KSV3_GT_POINT));
    node.join_set(&set_node);
    EXPECT_EQ(node.geometry()->point_value().z, 2.0);
    globals.set_set_in_instance_position(false);
    EXPECT_EQ(node.geometry()->point_value().z, 0.0);
}

// A pattern's cache holds nothing until read; then the host's step value,
// base point and unit direction. Given by reference it reads only the start
// value, and a host that gives none leaves the value invalid.
TEST_F(caches_fixture, PatternCacheReadsTheHostPattern)
{
    host::solid_geometry* h = host.add_pattern(KSV3_LINEAR_PATTERN, {1, 2, 3}, {0, 0, 2}, 2.5);
    KSV3_geometry g(&globals, reinterpret_cast<KSV3_application_geometry*>(h), KSV3_GT_LINEAR_PATTERN, &frustum);
    KSV3_i_geom_data* cache = g.cache();
    EXPECT_FALSE(cache->pattern_periodic());
    EXPECT_EQ(cache->pattern_period(), -1);
    EXPECT_FALSE(cache->initial_frustum_value());
    EXPECT_TRUE(std::isnan(cache->pattern_base_point().x));
    EXPECT_TRUE(std::isnan(cache->pattern_direction().vec_3d().z));

    EXPECT_TRUE(cache->update_cache(false, false));
    EXPECT_EQ(host_calls("pattern_data"), 1);
    EXPECT_TRUE(cache->initial_frustum_value());
    test_support::expect_vec(cache->pattern_base_point(), {1, 2, 3});
    test_support::expect_vec(cache->pattern_direction().vec_3d(), {0, 0, 1});
    EXPECT_EQ(cache->initial_pattern_value(), 2.5);
    EXPECT_EQ(cache->pattern_value(), 2.5);
    cache->set_pattern_period(6);
    EXPECT_TRUE(cache->pattern_periodic());

    KSV3_geometry by_reference(&globals, reinterpret_cast<KSV3_application_geometry*>(h), KSV3_GT_CIRCULAR_PATTERN,
                               &frustum);
    by_reference.cache()->set_gref(true);
    EXPECT_TRUE(by_reference.cache()->update_cache(false, false));
    EXPECT_EQ(host_calls("pattern_data"), 1);
    EXPECT_FALSE(by_reference.cache()->initial_frustum_value());
    EXPECT_TRUE(std::isnan(by_reference.cache()->pattern_base_point().x));
}

// A relative transform is the identity until the host's transform is read.
TEST_F(caches_fixture, RelativeTransformCacheReadsTheHost)
{
    KSV3_zrk_frustum_functions zrk{};
    zrk.relative_transform_transform = [](double t[16], void*) {
        const double shifted[16] = {1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6, 0, 0, 0, 1};
        for (int i = 0; i < 16; ++i)
            t[i] = shifted[i];
    };
    frustum.set_zrk_functions(&zrk);
    KSV3_geometry g(&globals, reinterpret_cast<KSV3_application_geometry*>(host.add_set()),
                    KSV3_GT_RELATIVE_TRANSFORM, &frustum);
    KSV3_vec_3d v(1, 1, 1);
    g.cache()->relative_transform().apply(v);
    test_support::expect_vec(v, {1, 1, 1});
    EXPECT_FALSE(g.cache()->update_cache(true, false));
    v = KSV3_vec_3d(1, 1, 1);
    g.relative_transform().apply(v);
    test_support::expect_vec(v, {5, 6, 7});
}

} // namespace
