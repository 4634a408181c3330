#include "g_node_test_fixture.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node_transforms.h"

#include <gtest/gtest.h>

namespace {

using set_transforms = graph_test::g_node_fixture;

constexpr double tol = 1e-12;

// A quarter turn about z followed by the translation (1, 2, 3):
// F(x, y, z) = (1 - y, 2 + x, 3 + z), F^-1(x, y, z) = (y - 2, 1 - x, z - 3).
KSV3_transform_3d quarter_turn()
{
    const double rows[4][4] = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    KSV3_transform_3d f;
    f.set_transform(rows);
    return f;
}

void expect_near(const KSV3_vec_3d& a, const KSV3_vec_3d& b)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(set_transforms, UndoingASetThatDidNotMoveLeavesTheValue)
{
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    const KSV3_temp_apply_transforms status(&globals, KSV3_AT_STATUS_1);
    KSV3_internal_point point(&globals, KSV3_vec_3d(4, 5, 6));
    point.undo_set_transform(&set);
    expect_near(point.point(), KSV3_vec_3d(4, 5, 6));
}

TEST_F(set_transforms, UndoTakesTheSetTransformBack)
{
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    const KSV3_temp_apply_transforms status(&globals, KSV3_AT_STATUS_1);
    const KSV3_transform_3d f = quarter_turn();
    set.geometry()->set_transform(f);
    // Check the closed form of F first.
    KSV3_vec_3d moved(4, 5, 6);
    f.apply(moved);
    expect_near(moved, KSV3_vec_3d(-4, 6, 9));

    KSV3_internal_point point(&globals, KSV3_vec_3d(4, 5, 6));
    point.undo_set_transform(&set);
    expect_near(point.point(), KSV3_vec_3d(3, -3, 3));
}

// While the host moves the set by M, the move is kept: the answer is
// (M^-1 F)^-1 = F^-1 M. With M the translation (0, 0, 10), (4, 5, 6) goes to
// F^-1(4, 5, 16) = (3, -3, 13).
TEST_F(set_transforms, TheHostsMoveIsKept)
{
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    const KSV3_temp_apply_transforms status(&globals, KSV3_AT_STATUS_1);
    set.geometry()->set_transform(quarter_turn());
    set.start_move();
    KSV3_transform_3d m;
    m.set_translation_only(KSV3_vec_3d(0, 0, 10));
    set.concatenate_to_move(m);
    KSV3_vec_3d p(4, 5, 6);
    set.automatic_applied_transform().apply(p);
    expect_near(p, KSV3_vec_3d(3, -3, 13));
    set.end_move();
}

} // namespace
