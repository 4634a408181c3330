// The circle placement frame on the reference host: screening, bond
// classes, the split path through the line and plane placements, and the
// move it applies.

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/placement/cir_placement.h"
#include "solid/geometry/ray_3d.h"
#include "solid/graph/geo_data.h"
#include "solid/index/perpendicular_table.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>

namespace {

constexpr double tight = 1e-9;

void expect_near(const KSV3_vec_3d& v, const KSV3_vec_3d& expected)
{
    EXPECT_NEAR(v.x, expected.x, tight);
    EXPECT_NEAR(v.y, expected.y, tight);
    EXPECT_NEAR(v.z, expected.z, tight);
}

// A bond of the type given on a form of the circle, with n constraints.
KSV3_bond_data value_bond(dimension_type type, KSV3_geometry_type applies_to, std::int32_t n,
                          const KSV3_geo_3d& far = KSV3_pos_3d(0, 0, 0))
{
    KSV3_bond_data bond(KSV3_pos_3d(0, 0, 0), far, type, 0.0);
    bond.load_applies_to(applies_to);
    bond.load_n_constraints(n);
    return bond;
}

TEST(cir_bond_classes, WholeSplitImageAndOrder)
{
    const KSV3_pla_3d far_plane(KSV3_vec_3d(0, 0, 0), small_normal(KSV3_vec_3d(0, 0, 1)));
    struct row {
        const char* what;
        std::int32_t plane;  // constraints of a plane bond (0: none)
        std::int32_t axis;   // of an axis bond
        std::int32_t circle; // of a bond on the circle
        bool plane_image;    // a pattern bond on the plane
        bool whole;
        bool image;
        bool axis_first;
    } rows[] = {
        {"plane 3 and axis 2", 3, 2, 0, false, false, false, false},
        {"plane 1 and axis 2", 1, 2, 0, false, true, false, true},
        {"plane 1 alone", 1, 0, 0, false, false, false, false},
        {"axis 4 and plane 3", 3, 4, 0, false, false, false, true},
        {"a bond on the circle", 0, 0, 1, false, true, false, false},
        {"image plane, axis 2", 0, 2, 0, true, false, true, true},
        {"image plane, axis 1", 0, 1, 0, true, false, false, true},
        {"image plane, axis 3", 0, 3, 0, true, false, false, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_geo_data data(nullptr, nullptr);
        if (r.plane > 0)
            data.append(value_bond(COINCIDENT, KSV3_GT_PLANE, r.plane));
        if (r.axis > 0)
            data.append(value_bond(DISTANCE, KSV3_GT_LINE, r.axis));
        if (r.circle > 0)
            data.append(value_bond(DISTANCE, KSV3_GT_CIRCLE, r.circle));
        if (r.plane_image)
            data.append(value_bond(PATTERNED, KSV3_GT_PLANE, 3, far_plane));
        const KSV3_cir_bond_classes c = KSV3_classify_cir_bonds(data);
        EXPECT_EQ(c.plane, r.plane);
        EXPECT_EQ(c.axis, r.axis);
        EXPECT_EQ(c.circle, r.circle);
        EXPECT_EQ(c.plane_fixed, r.plane_image);
        EXPECT_EQ(c.whole(), r.whole);
        EXPECT_EQ(c.image(), r.image);
        EXPECT_EQ(c.axis_first(), r.axis_first);
    }
    // Angle bonds count towards both the plane and the axis.
    KSV3_geo_data angled(nullptr, nullptr);
    angled.append(value_bond(ANGLE, KSV3_GT_LINE, 2, far_plane));
    angled.append(value_bond(DISTANCE, KSV3_GT_PLANE, 1));
    const KSV3_cir_bond_classes c = KSV3_classify_cir_bonds(angled);
    EXPECT_EQ(c.angle, 2);
    EXPECT_EQ(c.axis, 0);
    EXPECT_FALSE(c.whole()); // A + P = 3 fixes the plane
}

struct cir_placement : test_support::geometry_host_fixture {
    // Radius 2 about (1, 2, 3), normal z.
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> plane = on(host.add_plane({0, 0, 10}, {0, 0, 1}), KSV3_GT_PLANE);
    KSV3_perpendicular_table table;
    std::int32_t level = 5;

    // The circle's axis coincident with the line and its plane with the plane.
    KSV3_geo_data axis_and_plane(KSV3_geometry* line)
    {
        KSV3_geo_data data(&globals, circle.get());
        KSV3_bond_data on_line(circle.get(), line, COINCIDENT);
        on_line.load_geometries(circle.get(), KSV3_GT_LINE, line, KSV3_GT_LINE, true);
        on_line.load_n_constraints(4);
        KSV3_bond_data on_plane(circle.get(), plane.get(), COINCIDENT);
        on_plane.load_geometries(circle.get(), KSV3_GT_PLANE, plane.get(), KSV3_GT_PLANE, true);
        on_plane.load_n_constraints(3);
        data.append(on_plane);
        data.append(on_line);
        return data;
    }
};

TEST_F(cir_placement, NoBonds)
{
    KSV3_geo_data data(&globals, circle.get());
    EXPECT_EQ(KSV3_cir_comp(table, data, KSV3_current_accuracy(&level)), 2);
    const KSV3_s_index_data index = KSV3_cir_index(table, false, data);
    EXPECT_EQ(index.index_case(), KSV3_S_INDEX_CASE_5);
    EXPECT_EQ(index.value(), 2.0);
    for (const bool radius_free : {false, true}) {
        data.set_internal_freedom_free(radius_free, 0);
        const KSV3_root root = KSV3_cir_root(table, data);
        EXPECT_EQ(root.number(), 0);
        EXPECT_EQ(root.nbits(), 0);
        EXPECT_EQ(data.free_freedoms(), radius_free ? 6 : 5);
    }
}

TEST_F(cir_placement, UnsupportedTypesAndTooManyBonds)
{
    KSV3_geo_data data(&globals, circle.get());
    data.append(value_bond(DISTANCE, KSV3_GT_PLANE, 1));
    data.append(value_bond(static_cast<dimension_type>(21), KSV3_GT_CIRCLE, 1));
    data.set_free_freedoms(3);
    EXPECT_EQ(KSV3_cir_comp(table, data, KSV3_current_accuracy(&level)), -4);
    EXPECT_EQ(KSV3_cir_index(table, false, data).index_case(), KSV3_S_INDEX_CASE_2);
    EXPECT_EQ(KSV3_cir_index(table, false, data).value(), -1.0);
    const KSV3_root root = KSV3_cir_root(table, data);
    EXPECT_EQ(root.number(), -3);
    EXPECT_EQ(root.nbits(), 1);
    EXPECT_EQ(data.free_freedoms(), 3);

    KSV3_geo_data six(&globals, circle.get());
    for (int i = 0; i < 6; ++i)
        six.append(value_bond(DISTANCE, KSV3_GT_POINT, 1));
    EXPECT_EQ(KSV3_cir_index(table, false, six).index_case(), KSV3_S_INDEX_CASE_0);
    EXPECT_EQ(KSV3_cir_index(table, false, six).value(), -3.0);
}

TEST_F(cir_placement, AxisOnALineAndPlaneOnAPlaneMeetAtTheCentre)
{
    // The line through (4, 0, 0) along (1, 0, 1) meets z = 10 at (14, 0, 10).
    auto line = on(host.add_line({4, 0, 0}, {1, 0, 1}), KSV3_GT_LINE);
    KSV3_geo_data data = axis_and_plane(line.get());
    const KSV3_cir_bond_classes classes = KSV3_classify_cir_bonds(data);
    ASSERT_FALSE(classes.whole());
    ASSERT_TRUE(classes.axis_first());

    EXPECT_EQ(KSV3_cir_index(table, false, data).index_case(), KSV3_S_INDEX_CASE_5);
    const KSV3_root root = KSV3_cir_root(table, data);
    EXPECT_EQ(root.nbits(), 2);          // the line's bit above the plane's
    EXPECT_EQ(data.free_freedoms(), -2); // seven constraints on five freedoms

    ASSERT_EQ(KSV3_cir_comp(table, data, KSV3_current_accuracy(&level)), 1);
    const KSV3_cir_3d placed(circle.get());
    const double h = std::sqrt(0.5);
    expect_near(placed.centre(), KSV3_vec_3d(14, 0, 10));
    expect_near(placed.direction().vec_3d(), KSV3_vec_3d(h, 0, h));
    EXPECT_NEAR(placed.radius(), 2.0, tight);
    // One rigid move: the in-plane axes stay a right-handed frame.
    expect_near(placed.y_axis().vec_3d(), cross(placed.direction().vec_3d(), placed.x_axis().vec_3d()));
}

TEST_F(cir_placement, AxisParallelToThePlaneHasNoSolution)
{
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_geo_data data = axis_and_plane(line.get());
    EXPECT_EQ(KSV3_cir_comp(table, data, KSV3_current_accuracy(&level)), -7);
    // The temporary moves are taken back.
    const KSV3_cir_3d unmoved(circle.get());
    expect_near(unmoved.centre(), KSV3_vec_3d(1, 2, 3));
    expect_near(unmoved.direction().vec_3d(), KSV3_vec_3d(0, 0, 1));
}

TEST_F(cir_placement, ARootWithoutBranchesStopsTheSplitPath)
{
    auto line = on(host.add_line({4, 0, 0}, {1, 0, 1}), KSV3_GT_LINE);
    KSV3_geo_data data = axis_and_plane(line.get());
    KSV3_root root;
    root.set_data(-3, 1, 0, 0, 0, 0, 0);
    data.set_root(root);
    EXPECT_EQ(KSV3_cir_comp(table, data, KSV3_current_accuracy(&level)), -4);
    root.set_data(-2, 1, 0, 0, 0, 0, 0);
    data.set_root(root);
    EXPECT_EQ(KSV3_cir_comp(table, data, KSV3_current_accuracy(&level)), -7);
    expect_near(KSV3_cir_3d(circle.get()).centre(), KSV3_vec_3d(1, 2, 3));
}

TEST_F(cir_placement, AWholeCircleGoesToItsFamily)
{
    // A bond on the circle itself: the family answers; the distance family
    // does not handle any configuration yet, and nothing moves.
    KSV3_geo_data data(&globals, circle.get());
    data.append(value_bond(DISTANCE, KSV3_GT_CIRCLE, 1));
    EXPECT_EQ(KSV3_cir_comp(table, data, KSV3_current_accuracy(&level)), -4);
    expect_near(KSV3_cir_3d(circle.get()).centre(), KSV3_vec_3d(1, 2, 3));
    data.set_dynamic_undo(false);
    EXPECT_EQ(KSV3_cir_root(table, data).number(), -3);
    EXPECT_TRUE(data.dynamic_undo());
}

} // namespace
