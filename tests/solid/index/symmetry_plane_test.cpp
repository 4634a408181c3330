#include "solid/index/symmetry_plane.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/graph/bond_data.h"
#include "tests/solid/geometry/geometry_host_fixture.h"
#include "tests/solid/geometry/internal_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test_support::dir;
using test_support::expect_vec;

struct symmetry_plane : test_support::geometry_host_fixture {
    // A bond whose partner is a and whose third geometry is b, on the
    // default symmetry root.
    KSV3_bond_data bond(KSV3_geometry* a, KSV3_geometry* b, std::uint32_t components)
    {
        KSV3_bond_data result(b, a, AXIS_SYMMETRY);
        result.load_third(b);
        result.droot().symmetry_default();
        result.load_components_code(components);
        return result;
    }
};

// Two lines crossing at (1, 2, 3) along x and y: the symmetry plane has the
// normal (1, -1, 0) / sqrt 2; with components code 1 only the normal is set
// and the origin stays where it was.
TEST_F(symmetry_plane, ComponentsCodeOneSetsTheNormalOnly)
{
    auto a = on(host.add_line({1, 2, 3}, {1, 0, 0}), KSV3_GT_LINE);
    auto b = on(host.add_line({1, 2, 3}, {0, 1, 0}), KSV3_GT_LINE);
    const double r2 = std::sqrt(0.5);
    for (const std::uint32_t components : {0u, 1u}) {
        SCOPED_TRACE(components);
        KSV3_pla_3d plane(KSV3_vec_3d(5, 0, 0), dir(0, 0, 1));
        EXPECT_EQ(
            KSV3_symmetry_plane_of_lines(&globals, &plane, bond(a.get(), b.get(), components), KSV3_current_accuracy()),
            1);
        expect_vec(plane.dir()->vec_3d(), r2, -r2, 0);
        if (components == 1) {
            expect_vec(plane.point(), 5, 0, 0);
        } else {
            // (5, 0, 0) projected onto the plane x = y + (1 - 2) through (1, 2, 3).
            EXPECT_NEAR(plane.point().x - plane.point().y, -1.0, 1e-12);
            expect_vec(plane.point(), 2, 3, 0);
        }
    }
}

// Skew lines have no plane of symmetry.
TEST_F(symmetry_plane, SkewLinesHaveNone)
{
    auto a = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto b = on(host.add_line({0, 0, 1}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_pla_3d plane(KSV3_vec_3d(0, 0, 0), dir(0, 0, 1));
    EXPECT_EQ(KSV3_symmetry_plane_of_lines(&globals, &plane, bond(a.get(), b.get(), 0), KSV3_current_accuracy()), -6);
}

} // namespace
