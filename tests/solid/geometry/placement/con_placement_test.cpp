// Cone placement on the reference host: the configuration tree, the rules
// it decides itself and its finishing move.

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/placement/con_placement.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/geo_data.h"
#include "solid/index/perpendicular_table.h"
#include "solid/index/really_well_defined.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double tight = 1e-9;
constexpr double pi = std::numbers::pi;

void expect_near(const KSV3_vec_3d& v, const KSV3_vec_3d& expected)
{
    EXPECT_NEAR(v.x, expected.x, tight);
    EXPECT_NEAR(v.y, expected.y, tight);
    EXPECT_NEAR(v.z, expected.z, tight);
}

struct con_placement : test_support::geometry_host_fixture {
    // Reference radius 5 about (0, 0, 1), axis z, half angle 30 degrees.
    std::unique_ptr<KSV3_geometry> cone = on(host.add_cone({0, 0, 1}, {0, 0, 1}, 5, pi / 6), KSV3_GT_CONE);
    std::unique_ptr<KSV3_geometry> x_line = on(host.add_line({0, 3, 4}, {1, 0, 0}), KSV3_GT_LINE);
    std::unique_ptr<KSV3_geometry> y_line = on(host.add_line({0, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    std::unique_ptr<KSV3_geometry> point = on(host.add_point({7, 7, 7}), KSV3_GT_POINT);
    std::unique_ptr<KSV3_geometry> other_point = on(host.add_point({1, 7, 7}), KSV3_GT_POINT);
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    KSV3_perpendicular_table table;
    std::int32_t level = 5;
    KSV3_geo_data data{&globals, cone.get()};

    KSV3_bond_data& add(dimension_type type, KSV3_geometry_type own, KSV3_geometry* known,
                        KSV3_geometry_type known_type, std::int32_t n, double value = 0.0)
    {
        KSV3_bond_data bond(cone.get(), known, type, false, value);
        bond.load_geometries(cone.get(), own, known, known_type, true);
        bond.load_n_constraints(n);
        data.append(bond);
        return data.bond(data.numb() - 1);
    }
    std::int32_t comp() { return KSV3_con_comp(table, data, KSV3_current_accuracy(&level)); }
    KSV3_con_3d now() const { return KSV3_con_3d(cone.get()); }
};

TEST_F(con_placement, NoBonds)
{
    EXPECT_EQ(comp(), 2);
    EXPECT_EQ(KSV3_con_index(table, data).index_case(), KSV3_S_INDEX_CASE_5);
    EXPECT_EQ(KSV3_con_root(table, data).nbits(), 0);
    EXPECT_EQ(data.free_freedoms(), 5);
}

TEST_F(con_placement, BondsOnTheAxisGoToTheLinePlacement)
{
    add(CONCENTRIC, KSV3_GT_LINE, x_line.get(), KSV3_GT_LINE, 4).load_to(KSV3_ALIAS_CENTRE);
    EXPECT_EQ(KSV3_con_index(table, data).index_case(), KSV3_S_INDEX_CASE_5);
    EXPECT_EQ(KSV3_con_root(table, data).nbits(), 1);
    EXPECT_EQ(data.free_freedoms(), 1); // five less four
    ASSERT_EQ(comp(), 1);
    EXPECT_NEAR(std::fabs(now().direction().x()), 1.0, tight);
    EXPECT_NEAR(now().centre().y, 3.0, tight);
    EXPECT_NEAR(now().centre().z, 4.0, tight);
}

TEST_F(con_placement, PointsCirclesAndLinesAtTheHeadOfTheTree)
{
    struct row {
        const char* what;
        std::int32_t bonds; // 1: a COINCIDENT line; 2: two points; 3: a point and a circle
        double index;
        std::int32_t root_bits;
    } rows[] = {
        {"a coincident line", 1, -1.0, -3},
        {"two points", 2, 2.0, 0},
        {"a point and a circle (the circle sorts first)", 3, -1.0, -3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        data = KSV3_geo_data(&globals, cone.get());
        if (r.bonds == 1) {
            add(COINCIDENT, KSV3_GT_CONE, x_line.get(), KSV3_GT_LINE, 2);
        } else {
            add(DISTANCE, KSV3_GT_CONE, point.get(), KSV3_GT_POINT, 1, 1.0);
            if (r.bonds == 2)
                add(DISTANCE, KSV3_GT_CONE, other_point.get(), KSV3_GT_POINT, 1, 1.0);
            else
                add(DISTANCE, KSV3_GT_CONE, circle.get(), KSV3_GT_CIRCLE, 1, 1.0);
        }
        EXPECT_EQ(comp(), -4);
        EXPECT_EQ(KSV3_con_index(table, data).value(), r.index);
        EXPECT_EQ(KSV3_con_root(table, data).number(), r.root_bits);
        expect_near(now().centre(), KSV3_vec_3d(0, 0, 1));
    }
}

TEST_F(con_placement, AxisFromTwoAngles)
{
    // 60 degrees from x and from y: (1/2, 1/2, +-sqrt(1/2)). The second bond
    // is angle-like by type but fixes more than a direction, so the cone is
    // not seen as its axis.
    add(ANGLE, KSV3_GT_LINE, x_line.get(), KSV3_GT_LINE, 1, pi / 3);
    add(static_cast<dimension_type>(129), KSV3_GT_LINE, y_line.get(), KSV3_GT_LINE, 1, pi / 3);
    const KSV3_s_index_data index = KSV3_con_index(table, data);
    EXPECT_EQ(index.index_case(), KSV3_S_INDEX_CASE_4);
    EXPECT_NEAR(index.value(), 1.0, tight); // the axis z stands square to x and y
    EXPECT_EQ(KSV3_con_root(table, data).nbits(), 1);
    const std::int32_t status = comp();
    ASSERT_GE(status, 1);
    const KSV3_con_3d placed = now();
    EXPECT_NEAR(placed.direction().x(), 0.5, tight);
    EXPECT_NEAR(placed.direction().y(), 0.5, tight);
    EXPECT_NEAR(std::fabs(placed.direction().z()), std::sqrt(0.5), tight);
    expect_near(placed.centre(), KSV3_vec_3d(0, 0, 1));
    EXPECT_NEAR(placed.half_angle(), pi / 6, tight);

    // No direction is at 0 from both x and y: no solution, nothing turned.
    data = KSV3_geo_data(&globals, cone.get());
    add(ANGLE, KSV3_GT_LINE, x_line.get(), KSV3_GT_LINE, 1, 0.0);
    add(static_cast<dimension_type>(129), KSV3_GT_LINE, y_line.get(), KSV3_GT_LINE, 1, 0.0);
    const KSV3_con_3d before = now();
    EXPECT_EQ(comp(), -7);
    expect_near(now().direction().vec_3d(), before.direction().vec_3d());
}

TEST_F(con_placement, MirroredInASymmetryPlane)
{
    // The known cone about (4, 0, 0) with the same reference radius; the
    // plane x = 0 mirrors it about (-4, 0, 0).
    auto known = on(host.add_cone({4, 0, 0}, {0, 0, 1}, 5, pi / 6), KSV3_GT_CONE);
    auto mirror_plane = on(host.add_plane({0, 0, 0}, {1, 0, 0}), KSV3_GT_PLANE);
    add(SYMMETRY, KSV3_GT_CONE, known.get(), KSV3_GT_CONE, 3).load_third(mirror_plane.get());
    EXPECT_EQ(KSV3_con_index(table, data).value(), 2.0);
    EXPECT_EQ(KSV3_con_root(table, data).nbits(), 0);
    ASSERT_EQ(comp(), 1);
    expect_near(now().centre(), KSV3_vec_3d(-4, 0, 0));
    expect_near(now().direction().vec_3d(), KSV3_vec_3d(0, 0, 1));
    EXPECT_LE(level, 4);
}

TEST_F(con_placement, ASetCarriesTheCone)
{
    auto set = on(host.add_set(), KSV3_GT_SET);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(1, 2, 3));
    set->set_transform(shift);
    add(COINCIDENT, KSV3_GT_CONE, set.get(), KSV3_GT_SET, 6);
    EXPECT_EQ(KSV3_con_index(table, data).value(), 2.0);
    ASSERT_EQ(comp(), 1);
    expect_near(now().centre(), KSV3_vec_3d(1, 2, 4));
}

TEST_F(con_placement, ReallyWellDefined)
{
    KSV3_rwd_record record;
    add(PARALLEL, KSV3_GT_LINE, x_line.get(), KSV3_GT_LINE, 2).load_gtype_f(static_cast<KSV3_geometry_type>(25));
    EXPECT_TRUE(KSV3_con_really_well_defined(data, &record));
    auto parallel_line = on(host.add_line({0, 9, 9}, {-1, 0, 0}), KSV3_GT_LINE);
    add(PARALLEL, KSV3_GT_LINE, parallel_line.get(), KSV3_GT_LINE, 2).load_gtype_f(static_cast<KSV3_geometry_type>(25));
    EXPECT_FALSE(KSV3_con_really_well_defined(data, &record));
    EXPECT_TRUE(record.degenerate);

    // An angle, a line and two coincident circles.
    data = KSV3_geo_data(&globals, cone.get());
    KSV3_rwd_record circles;
    auto same_circle = on(host.add_circle({1, 2, 3}, {0, 0, -1}, 2), KSV3_GT_CIRCLE);
    add(PARALLEL, KSV3_GT_LINE, x_line.get(), KSV3_GT_LINE, 2).load_gtype_f(static_cast<KSV3_geometry_type>(25));
    add(CONCENTRIC, KSV3_GT_LINE, y_line.get(), KSV3_GT_LINE, 4);
    add(DISTANCE, KSV3_GT_CONE, circle.get(), KSV3_GT_CIRCLE, 1);
    add(DISTANCE, KSV3_GT_CONE, same_circle.get(), KSV3_GT_CIRCLE, 1);
    EXPECT_TRUE(KSV3_con_really_well_defined(data, &circles));
    EXPECT_TRUE(circles.degenerate);
    EXPECT_EQ(circles.redundant, 0);
}

} // namespace
