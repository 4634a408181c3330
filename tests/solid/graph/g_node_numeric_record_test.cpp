#include "g_node_host_fixture.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/numerical/numeric_g.h"
#include "solid/splines/spline_g_node_data.h"

#include <cmath>

namespace {

struct numeric_record : graph_test::g_node_host_fixture {
    KSV3_node_list records{"numeric_records", -1};
    ~numeric_record() override { records.erase_list_members(); }

    KSV3_numeric_g& record_for(KSV3_g_node& g)
    {
        auto* r = new KSV3_numeric_g(&graph_globals, &records);
        r->set_g_node(&g);
        g.set_numeric_g(r);
        return *r;
    }
    // A quarter turn about z.
    KSV3_transform_3d quarter_turn()
    {
        KSV3_transform_3d t;
        t.set_rotation(&graph_globals, KSV3_vec_3d(0, 0, 0), small_normal(KSV3_vec_3d(1, 0, 0)), small_normal(KSV3_vec_3d(0, 1, 0)), nullptr);
        return t;
    }
};

// The numeric frame turns with the solve's transform and the geometry
// follows, but a set's own transform moves only the frame of a set.
TEST_F(numeric_record, CanonicalTransformTurnsTheNumericFrame)
{
    KSV3_g_node& point = node_on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    KSV3_numeric_g& r = record_for(point);
    r.numeric_geometry().set_directions(KSV3_AT_STATUS_1, small_normal(KSV3_vec_3d(1, 0, 0)), small_normal(KSV3_vec_3d(0, 0, 1)));
    point.canonical_transform(quarter_turn(), nullptr, nullptr, false);
    // (1, 0, 0) turned a quarter about z is (0, 1, 0).
    EXPECT_NEAR(length(point.geometry()->value() - KSV3_vec_3d(0, 1, 0)), 0.0, 1e-12);
    EXPECT_NEAR(r.numeric_geometry().first_direction().y(), 1.0, 1e-12);
    EXPECT_NEAR(r.numeric_geometry().second_direction().z(), 1.0, 1e-12);

    // For a set: a member's geometry still follows, the set's does not.
    point.canonical_transform(quarter_turn(), nullptr, nullptr, true);
    EXPECT_NEAR(length(point.geometry()->value() - KSV3_vec_3d(-1, 0, 0)), 0.0, 1e-12);
    KSV3_g_node& set = node_on(host.add_set(), KSV3_GT_SET);
    KSV3_numeric_g& set_record = record_for(set);
    set_record.numeric_geometry().set_directions(KSV3_AT_STATUS_1, small_normal(KSV3_vec_3d(1, 0, 0)), small_normal(KSV3_vec_3d(0, 0, 1)));
    set.canonical_transform(quarter_turn(), nullptr, nullptr, true);
    EXPECT_NEAR(set_record.numeric_geometry().first_direction().y(), 1.0, 1e-12);
    EXPECT_NEAR(length(set.geometry()->transform().translation()), 0.0, 1e-12);

    // Without a record, a set's transform moves nothing.
    KSV3_g_node& plain = node_on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    plain.canonical_transform(quarter_turn(), nullptr, nullptr, true);
    EXPECT_NEAR(length(plain.geometry()->value() - KSV3_vec_3d(1, 0, 0)), 0.0, 1e-12);
}

TEST_F(numeric_record, MarkedRecordLetsAFlexibleSplineMove)
{
    KSV3_g_node& spline = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    spline.set_geometry_type(KSV3_GT_SPLINE_CURVE);
    spline.initialise_spline(KSV3_spline_g_node_data(&spline, graph_globals.resabs(), nullptr));
    spline.spline_g_node()->set_rigidity(1);
    KSV3_numeric_g& r = record_for(spline);
    KSV3_transform_3d shift_x = shift(1);
    spline.canonical_transform(shift_x, nullptr, nullptr, false);
    EXPECT_NEAR(length(spline.geometry()->value()), 0.0, 1e-12) << "no subdiagram takes it";
    r.set_marker(-1);
    spline.canonical_transform(shift_x, nullptr, nullptr, false);
    EXPECT_NEAR(length(spline.geometry()->value() - KSV3_vec_3d(1, 0, 0)), 0.0, 1e-12);
}

} // namespace
