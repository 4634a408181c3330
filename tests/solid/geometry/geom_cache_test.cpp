#include "solid/geometry/geom_cache.h"

#include "geometry_test_globals.h"
#include "host/solid_host.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

KSV3_application_geometry* host_pointer(host::solid_geometry* g)
{
    return reinterpret_cast<KSV3_application_geometry*>(g);
}

struct cache_fixture : ::testing::Test {
    cache_fixture() { frustum.set_functions(&table); }

    int count(const char* entry) const
    {
        int n = 0;
        for (const host::solid_call& call : host.calls())
            n += call.entry == entry;
        return n;
    }

    test_support::geometry_globals globals;
    int application = 0;
    int system = 0;
    KSV3_frustum_functions table = host::solid_host::geometry_functions();
    KSV3_application_frustum frustum{&globals, &application, &system};
    host::solid_host host;
};

void expect_zero(const KSV3_vec_3d& v)
{
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
}
void expect_z(const KSV3_dir_3d& d)
{
    EXPECT_EQ(d.x(), 0.0);
    EXPECT_EQ(d.y(), 0.0);
    EXPECT_EQ(d.z(), 1.0);
}

// Code 27 has no cache of its own: every question gets the neutral answer.
TEST_F(cache_fixture, AKindWithoutItsOwnCacheAnswersNeutrally)
{
    host::solid_geometry* frame = host.add_point({1, 2, 3});
    KSV3_geometry g(&globals, host_pointer(frame), KSV3_GT_POSITIONED_FRAME, &frustum);
    KSV3_i_geom_data& c = *g.cache();

    EXPECT_EQ(c.external(), host_pointer(frame));
    EXPECT_EQ(c.owner_geometry(), &g);
    EXPECT_EQ(c.original_geometry(), &g);
    EXPECT_FALSE(c.a_copy());
    EXPECT_FALSE(c.an_internal());
    EXPECT_EQ(c.internal().get(), nullptr);
    EXPECT_FALSE(c.update_cache(true, false));
    expect_zero(c.point_value());
    expect_zero(c.circle_centre());
    expect_zero(c.my_control_point(0, false));
    for (const KSV3_dir_3d& d : {c.line_direction(), c.plane_normal(), c.x_axis(), c.major_axis_dir(),
                                 c.sweep_direction(), c.pcurve_direction()})
        expect_z(d);
    for (double v : {c.circle_radius(), c.cone_half_angle(), c.torus_minor_radius(), c.pattern_value(), c.my_knot(2),
                     c.my_weight(1), c.my_weight(1, 2), c.parameter_scaling_factor()})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(c.pattern_period(), -1);
    EXPECT_EQ(c.n_knots(), 0);
    EXPECT_EQ(c.rigid_status(), KSV3_GEOMETRY_NON_RIGID);
    EXPECT_EQ(c.discons(), nullptr);
    EXPECT_EQ(c.my_curve(), nullptr);
    EXPECT_EQ(c.spline_curve(), nullptr);
    EXPECT_TRUE(c.knot_vector().empty());
    const KSV3_transform_3d relative = c.relative_transform();
    expect_zero(relative.translation());
    EXPECT_EQ(relative.rot()(0, 0), 1.0);
    EXPECT_EQ(relative.rot()(0, 1), 0.0);

    double lower = 7.0;
    double upper = 8.0;
    EXPECT_EQ(c.parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(lower, 7.0);
    EXPECT_EQ(upper, 8.0);
    EXPECT_EQ(count("point"), 0); // nothing was read from the host
}

TEST_F(cache_fixture, StatusChangesReachTheHostOnlyWhenTheyChange)
{
    struct row {
        bool with_host;
        KSV3_g_node_status old_status, new_status;
        int calls;
    } rows[] = {
        {true, KSV3_G_UNKNOWN, KSV3_G_WELL_DEFINED, 1},
        {true, KSV3_G_UNDER_DEFINED, KSV3_G_OVER_DEFINED, 1},
        {true, KSV3_G_FIXED, KSV3_G_FIXED, 0},
        {false, KSV3_G_UNKNOWN, KSV3_G_WELL_DEFINED, 0},
    };
    for (const row& r : rows) {
        host.clear_calls();
        host::solid_geometry* p = host.add_point({0, 0, 0});
        KSV3_geometry g(&globals, r.with_host ? host_pointer(p) : nullptr, KSV3_GT_POINT, &frustum);
        g.cache()->apply_changed_status(r.old_status, r.new_status);
        EXPECT_EQ(count("g_status"), r.calls);
        EXPECT_EQ(p->status, r.calls == 1 ? r.new_status : KSV3_G_UNKNOWN);
        if (r.calls == 1) {
            EXPECT_EQ(host.calls().back().application, &application);
        }
    }
}

TEST_F(cache_fixture, InstanceTransformOutsideAnySetLeavesTheOutputAlone)
{
    KSV3_geometry g(&globals, host_pointer(host.add_point({0, 0, 0})), KSV3_GT_POINT, &frustum);
    KSV3_transform_3d out;
    out.set_translation(KSV3_vec_3d(1, 2, 3));
    EXPECT_FALSE(g.cache()->instance_transform(&out));
    EXPECT_EQ(out.translation().y, 2.0);
}

// A cache that, like the freeform kinds, locks what it read at each update.
class locking_cache : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;
    bool update_cache(bool, bool) override
    {
        reset_internal_cache();
        set_last_cached(3);
        set_immutable();
        return true;
    }
};

TEST_F(cache_fixture, CacheStateFollowsUpdateLockDisableAndReset)
{
    KSV3_geometry g(&globals);
    locking_cache c(&g, nullptr);
    EXPECT_FALSE(c.immutable_cache());
    EXPECT_EQ(c.last_cached(), -1);
    EXPECT_FALSE(c.disabled());

    c.disable_cache();
    EXPECT_TRUE(c.update_cache(false, false));
    EXPECT_TRUE(c.immutable_cache());
    EXPECT_FALSE(c.disabled()); // the update's reset turned lookups on again
    EXPECT_EQ(c.last_cached(), 3);

    c.disable_cache();
    EXPECT_TRUE(c.disabled());
    c.reset_internal_cache();
    EXPECT_FALSE(c.disabled());
    EXPECT_EQ(c.last_cached(), -1);
    EXPECT_TRUE(c.immutable_cache()); // a reset does not unlock
    c.unlock_immutable_cache();
    EXPECT_FALSE(c.immutable_cache());
}

} // namespace
