#include "solid/geometry/copy_geom_data.h"
#include "solid/geometry/copy_geometry.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geom_data.h"

#include "geometry_host_fixture.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/gtype_classes.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "test_internal_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

KSV3_application_geometry* host_pointer(host::solid_geometry* g)
{
    return reinterpret_cast<KSV3_application_geometry*>(g);
}

KSV3_internal_handle internal_of(KSV3_geometry_type type)
{
    return KSV3_internal_handle(new test_support::internal_geometry(type));
}

KSV3_transform_3d translation(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(x, y, z));
    return t;
}

struct copies_fixture : test_support::geometry_host_fixture {};

// The cache follows what the geometry stands on: an internal geometry wins
// over a host pointer, a source makes a host geometry's cache a copy.
TEST_F(copies_fixture, CacheIsChosenByWhatTheGeometryStandsOn)
{
    KSV3_geometry source(&globals, host_pointer(host.add_point({1, 2, 3})), KSV3_GT_POINT, &frustum);
    struct row {
        const char* what;
        bool host, internal, source;
        const std::type_info& cache;
    } rows[] = {
        {"host", true, false, false, typeid(KSV3_base_geom_data)},
        {"nothing", false, false, false, typeid(KSV3_base_geom_data)},
        {"internal", false, true, false, typeid(KSV3_internal_geom_data)},
        {"host and internal", true, true, false, typeid(KSV3_internal_geom_data)},
        {"internal copy", false, true, true, typeid(KSV3_internal_geom_data)},
        {"host copy", true, false, true, typeid(KSV3_copy_geom_data)},
        {"source alone", false, false, true, typeid(KSV3_base_geom_data)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_application_geometry* h = r.host ? host_pointer(host.add_line({0, 0, 0}, {0, 0, 1})) : nullptr;
        KSV3_geometry g(&globals);
        g.initialise_cache(h, r.internal ? internal_of(KSV3_GT_CIRCLE) : KSV3_internal_handle(),
                           r.source ? &source : nullptr);
        ASSERT_NE(g.cache(), nullptr);
        EXPECT_EQ(typeid(*g.cache()), r.cache);
        EXPECT_EQ(g.cache()->an_internal(), r.internal);
        EXPECT_EQ(g.cache()->original_geometry(), r.source && (r.internal || r.host) ? &source : &g);
    }
}

TEST_F(copies_fixture, InternalGeometryGivesItsType)
{
    KSV3_geometry identified(&globals, nullptr, internal_of(KSV3_GT_TORUS), KSV3_GT_TO_IDENTIFY, nullptr);
    EXPECT_EQ(identified.type(), KSV3_GT_TORUS);
    EXPECT_EQ(identified.type_bp(), 0x2000);
    EXPECT_TRUE(identified.internal());

    // The internal geometry's type wins even over a type given.
    KSV3_geometry given(&globals, nullptr, internal_of(KSV3_GT_LINE), KSV3_GT_PLANE, nullptr);
    EXPECT_EQ(given.type(), KSV3_GT_LINE);

    KSV3_geometry rebound(&globals, host_pointer(host.add_point({0, 0, 0})), KSV3_GT_POINT, &frustum);
    EXPECT_FALSE(rebound.internal());
    rebound.setup_internal(internal_of(KSV3_GT_CYLINDER));
    EXPECT_EQ(rebound.type(), KSV3_GT_CYLINDER);
    EXPECT_EQ(rebound.type_bp(), 0x10);
    EXPECT_TRUE(rebound.cache()->an_internal());
}

// A copy of a copy reads the first geometry's data directly.
TEST_F(copies_fixture, CopyOfACopyReadsTheFirstGeometry)
{
    host::solid_geometry* h = host.add_circle({0, 0, 0}, {0, 0, 1}, 2);
    KSV3_geometry first(&globals, host_pointer(h), KSV3_GT_CIRCLE, &frustum);
    KSV3_copy_geometry copy(&first);
    KSV3_copy_geometry copy_of_copy(&copy);
    for (const KSV3_geometry* g :
         {static_cast<const KSV3_geometry*>(&copy), static_cast<const KSV3_geometry*>(&copy_of_copy)}) {
        ASSERT_TRUE(g->cache()->a_copy());
        EXPECT_EQ(g->cache()->original_geometry(), &first);
        EXPECT_EQ(g->cache()->external(), host_pointer(h));
        EXPECT_EQ(g->type(), KSV3_GT_CIRCLE);
    }
    // The copy's data does not change the source's.
    copy.cache()->set_external_pointer(nullptr);
    copy.cache()->disable_cache();
    EXPECT_EQ(first.cache()->external(), host_pointer(h));
    EXPECT_EQ(copy.cache()->external(), host_pointer(h));
}

TEST_F(copies_fixture, CopyDataWithoutSourceAnswersNeutrally)
{
    KSV3_geometry g(&globals);
    KSV3_copy_geom_data data(&g);
    EXPECT_TRUE(data.a_copy());
    EXPECT_EQ(data.external(), nullptr);
    EXPECT_EQ(data.original_geometry(), nullptr);
    EXPECT_EQ(data.circle_radius(), 0.0);
}

TEST_F(copies_fixture, CopyTakesClassNumbersCoplanarDataAndTransformState)
{
    KSV3_geometry original(&globals, host_pointer(host.add_line({0, 0, 0}, {1, 0, 0})), KSV3_GT_LINE, &frustum);
    original.set_identity_class(3);
    original.set_centre_class(4);
    original.set_parallel_class(5);
    original.set_internal_freedom_1_class(6);
    original.set_internal_freedom_2_class(7);
    const std::int32_t classes[] = {8, 9};
    original.set_coplanar_data(2, classes, 10);
    original.set_line_class(2, 11);
    original.set_transform(translation(1, 2, 3));
    original.set_intf_offset(0.5, 1);

    KSV3_geometry copy(&original);
    EXPECT_EQ(copy.type(), KSV3_GT_LINE);
    EXPECT_EQ(copy.type_bp(), 0x2);
    EXPECT_EQ(copy.frustum(), &frustum);
    EXPECT_EQ(copy.identity_class(), 3);
    EXPECT_EQ(copy.centre_class(), 4);
    EXPECT_EQ(copy.parallel_class(), 5);
    EXPECT_EQ(copy.internal_freedom_1_class(), 6);
    EXPECT_EQ(copy.internal_freedom_2_class(), 7);
    ASSERT_EQ(copy.coplanar_class_count(), 2);
    EXPECT_EQ(copy.coplanar_classes()[1], 9);
    EXPECT_EQ(copy.coplanar_classes()[2], 0);
    EXPECT_EQ(copy.plane_coplanar_class(), 10);
    EXPECT_EQ(copy.line_class(2), 11);
    EXPECT_NE(copy.type_classes(2), original.type_classes(2)); // its own records
    EXPECT_EQ(copy.transform().translation().x, 1.0);
    EXPECT_EQ(copy.transform().translation().z, 3.0);
    EXPECT_EQ(*copy.intf_offset(1), 0.5);
    EXPECT_EQ(copy.cache()->original_geometry(), &original);
    EXPECT_EQ(copy.current_transformp(), &copy);
}

// A member that moves rigidly with its set is copied where the set stands.
TEST_F(copies_fixture, CopyOfARigidMemberTakesTheSetTransform)
{
    KSV3_set_g_node& set_node = make_node<KSV3_set_g_node>();
    set_node.set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_SET, nullptr));
    set_node.set_solved_as_rigid_body(true);
    set_node.geometry()->set_transform(translation(0, 0, 7));
    KSV3_g_node& node = make_node<KSV3_g_node>();
    node.set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_POINT, nullptr));
    node.geometry()->set_transform(translation(1, 0, 0));
    node.join_set(&set_node);
    node.geometry()->set_current_transformp_and_rigidity(false);
    ASSERT_TRUE(node.geometry()->rigidity());

    KSV3_geometry copy(&globals);
    copy.copy_most(node.geometry());
    EXPECT_FALSE(copy.rigidity());
    EXPECT_EQ(copy.transform().translation().z, 7.0);
    EXPECT_EQ(copy.transform().translation().x, 0.0);
}

TEST_F(copies_fixture, SetOriginalTurnsTheCacheIntoACopy)
{
    host::solid_geometry* h = host.add_sphere({0, 0, 0}, 1);
    KSV3_geometry original(&globals, host_pointer(h), KSV3_GT_SPHERE, &frustum);
    original.set_sphere_class(0, 12);
    KSV3_geometry g(&globals, nullptr, KSV3_GT_POINT, nullptr);
    g.set_original(&original);
    ASSERT_TRUE(g.cache()->a_copy());
    EXPECT_EQ(g.cache()->external(), host_pointer(h));
    EXPECT_EQ(g.type(), KSV3_GT_SPHERE);
    EXPECT_EQ(g.sphere_class(0), 12);
    const KSV3_i_geom_data* data = g.cache();
    g.set_original(&original); // a copy cache is kept
    EXPECT_EQ(g.cache(), data);
}

} // namespace
