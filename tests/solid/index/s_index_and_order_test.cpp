#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/graph/geo_data.h"
#include "solid/index/order_bonds.h"
#include "solid/index/s_index_data.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

namespace {

TEST(s_index_data, CombiningTwoParts)
{
    test_support::geometry_globals globals;
    struct row {
        double a;
        double b;
        KSV3_s_index_case expected_case;
        double expected_value;
    } rows[] = {
        {2.0, 0.4, KSV3_S_INDEX_CASE_4, 0.4},                                            // case 5 yields the other
        {0.4, 2.0, KSV3_S_INDEX_CASE_4, 0.4},    {0.5, 0.4, KSV3_S_INDEX_CASE_4, 0.2},   // conditionings multiply
        {-0.3, 0.5, KSV3_S_INDEX_CASE_4, -0.3},                                          // a negative one stands
        {-3.0, 0.5, KSV3_S_INDEX_CASE_0, 0.0},                                           // not resolvable dominates
        {-1.0, 0.5, KSV3_S_INDEX_CASE_2, 0.0},                                           // then not analytic
        {-1.0, -3.0, KSV3_S_INDEX_CASE_0, 0.0},  {-1.5, 0.5, KSV3_S_INDEX_CASE_3, -1.5}, // otherwise the lower case
        {-1.0, -0.9, KSV3_S_INDEX_CASE_2, -0.9},                                         // equal cases yield the other
        {2.0, 3.0, KSV3_S_INDEX_CASE_5, 3.0},
    };
    for (const row& r : rows) {
        KSV3_s_index_data index(r.a);
        index.combine(&globals, KSV3_s_index_data(r.b));
        EXPECT_EQ(index.index_case(), r.expected_case) << r.a << ' ' << r.b;
        EXPECT_NEAR(index.value(), r.expected_value, 1e-15) << r.a << ' ' << r.b;
    }
}

TEST(order_bonds, SortsByTypeDimensionComputeTypeMinimumAndPosition)
{
    const KSV3_pos_3d own(0, 0, 0);
    const KSV3_pos_3d point(1, 0, 0);
    const KSV3_pla_3d plane(KSV3_vec_3d(0, 0, 0), small_normal(KSV3_vec_3d(0, 0, 1)));
    const KSV3_cyl_3d cylinder(KSV3_ray_3d(KSV3_vec_3d(0, 0, 0), small_normal(KSV3_vec_3d(0, 0, 1))), 1.0);
    const KSV3_sph_3d sphere(KSV3_vec_3d(0, 0, 0), 1.0);
    KSV3_geo_data data(nullptr, nullptr);
    // Each bond's value is its expected place.
    const auto add = [&](const KSV3_geo_3d& far, dimension_type type, double tag, bool minimum = false,
                         std::int32_t position = 0) {
        KSV3_bond_data bond(own, far, type, tag);
        bond.load_minimum(minimum);
        bond.load_list_position(position);
        ASSERT_TRUE(data.append(bond));
    };
    add(point, DISTANCE, 7, false, 3);
    add(cylinder, DISTANCE, 5);
    add(point, COINCIDENT, 2);
    add(point, DISTANCE, 8, false, 1);
    add(sphere, DISTANCE, 4); // a sphere ranks 0, as a point does
    add(point, CONCENTRIC, 1);
    add(plane, ANGLE, 0);
    add(plane, DISTANCE, 3);
    add(point, DISTANCE, 6, true, 0);
    KSV3_order_bonds(data);
    // ANGLE; CONCENTRIC before COINCIDENT; then the distances by compute
    // type (plane 4, cylinder 1, sphere and points 0); among those of rank 0
    // a minimum first, then the later position, and a tie keeps its order.
    const double expected[] = {0, 1, 2, 3, 5, 6, 7, 8, 4};
    ASSERT_EQ(data.numb(), 9);
    for (std::int32_t i = 0; i < data.numb(); ++i)
        EXPECT_EQ(data.cbond(i).value(), expected[i]) << i;
    EXPECT_EQ(data.cbond(0).gtype_f(), KSV3_GT_PLANE);
}

} // namespace
