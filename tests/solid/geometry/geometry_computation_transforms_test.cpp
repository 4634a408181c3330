#include "geometry_host_fixture.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/internal_set.h"
#include "solid/geometry/superset_geom.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

#include <memory>
#include <vector>

namespace {

KSV3_transform_3d translation(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(x, y, z));
    return t;
}

void expect_translation(const KSV3_transform_3d& t, double x, double y, double z)
{
    EXPECT_NEAR(t.translation().x, x, 1e-12);
    EXPECT_NEAR(t.translation().y, y, 1e-12);
    EXPECT_NEAR(t.translation().z, z, 1e-12);
}

struct computation_fixture : test_support::geometry_host_fixture {
    // A circle at (1, 0, 0), radius 2, whose computation moved it up by 5
    // and grew it by 0.5, gathered into the intermediate transform.
    std::unique_ptr<KSV3_geometry> circle_after_a_computation()
    {
        auto g = on(host.add_circle({1, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
        g->concatenate_transform(translation(0, 0, 5), KSV3_REASON_CONCATENATED);
        g->concatenate_offset(0.5, 0);
        g->set_inter_from_current();
        g->reset_for_compute();
        return g;
    }
};

TEST_F(computation_fixture, IntermediateTransformGathersAndUndoesComputations)
{
    auto g = circle_after_a_computation();
    expect_translation(g->inter(), 0, 0, 5);
    EXPECT_DOUBLE_EQ(g->inter_offsets()[0], 0.5);
    expect_translation(g->transform(), 0, 0, 0);

    // The next computation moves by (1, 0, 0); from the start that is both.
    g->concatenate_transform(translation(1, 0, 0), KSV3_REASON_CONCATENATED);
    expect_translation(g->transform_from_start(), 1, 0, 5);
    // Undone: the intermediate change taken off the copy and its offsets.
    g->apply_computation_undo();
    expect_translation(g->transform(), 1, 0, -5);
    EXPECT_DOUBLE_EQ(g->circle_radius(), 1.5);
    EXPECT_TRUE(g->source_of_transform(KSV3_REASON_AT_FIRST));

    // At the first position: the inverse of the intermediate transform.
    g->set_at_first();
    expect_translation(g->transform(), 0, 0, -5);
    EXPECT_DOUBLE_EQ(g->circle_radius(), 1.5);
    EXPECT_NEAR(g->circle_centre().z, -5.0, 1e-12);

    // A second gathering composes with the first.
    g->reset_for_compute();
    g->concatenate_transform(translation(0, 2, 0), KSV3_REASON_CONCATENATED);
    g->set_inter_from_current();
    expect_translation(g->inter(), 0, 2, 5);
    g->update_inter(translation(3, 0, 0));
    expect_translation(g->inter(), 3, 2, 5);
}

TEST_F(computation_fixture, TogglesAreTheirOwnInverse)
{
    auto g = circle_after_a_computation();
    g->concatenate_transform(translation(1, 0, 0), KSV3_REASON_CONCATENATED);
    g->toggle_with_inter();
    expect_translation(g->transform(), -1, 0, 0);
    g->toggle_with_inter();
    expect_translation(g->transform(), 1, 0, 0);
    // The movement from the start, (1, 0, 5), is inverted.
    g->toggle_with_start();
    expect_translation(g->transform_from_start(), -1, 0, -5);
    g->toggle_with_start();
    expect_translation(g->transform(), 1, 0, 0);
    EXPECT_EQ(g->bits_for_export() & KSV3_UNDOABLE_INVERT, 0);

    // Gathered while inverted, the copy counts backwards.
    g->toggle_with_inter();
    g->set_inter_from_current();
    expect_translation(g->inter(), 1, 0, 5);
}

TEST_F(computation_fixture, RigidStepKeepsThePositionBeforeItForDynamicUndo)
{
    auto g = circle_after_a_computation();
    g->concatenate_transform(translation(1, 0, 0), KSV3_REASON_CONCATENATED);
    g->concatenate_rigid(translation(0, 1, 0));
    EXPECT_EQ(g->current_before_rigid(), nullptr); // no dynamic undo
    expect_translation(g->transform(), 1, 1, 0);
    EXPECT_TRUE(g->source_of_transform(KSV3_REASON_RIGID));

    g->import_bits(g->bits_for_export() | KSV3_UNDOABLE_DYNAMIC_UNDO);
    g->concatenate_rigid(translation(0, 1, 0));
    g->concatenate_rigid(translation(0, 1, 0));
    ASSERT_NE(g->current_before_rigid(), nullptr);
    expect_translation(*g->current_before_rigid(), 1, 1, 0); // the first capture stays
    expect_translation(g->transform(), 1, 3, 0);
    // A drag with dynamic undo is corrected by the intermediate transform.
    g->set_drag_transform(translation(0, 0, 1), KSV3_REASON_CONCATENATED);
    expect_translation(g->transform(), 1, 3, -4);
    KSV3_transform_3d out = translation(7, 7, 7);
    g->get_transform_for_dynamic_undo(translation(0, 0, 0), &out);
    expect_translation(out, 0, 0, -5);
    // Undo returns to where the intermediate transform started.
    g->apply_computation_undo();
    expect_translation(g->transform(), 1, 3, -9);
    g->set_rigid(nullptr);
    EXPECT_EQ(g->current_before_rigid(), nullptr);
}

TEST_F(computation_fixture, PropagationStartsFromTheFirstPositionOrTheDynamicUndo)
{
    auto g = circle_after_a_computation(); // intermediate (0, 0, 5)
    auto other = circle_after_a_computation();
    other->concatenate_transform(translation(0, 1, 0), KSV3_REASON_CONCATENATED);
    // A quarter turn about z with a shift loses only its shift.
    const double rows[4][4] = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    KSV3_transform_3d turn;
    turn.set_transform(rows);
    g->set_transform(turn);
    g->set_at_zero_translation();
    expect_translation(g->transform(), 0, 0, 0);
    EXPECT_NEAR((g->transform().rot() * KSV3_vec_3d(1, 0, 0)).y, 1.0, 1e-12);
    EXPECT_TRUE(g->source_of_transform(KSV3_REASON_ZERO_TRANSLATION));

    // Without dynamic undo on the other side: from the first position, and
    // the whole movement from the start is propagated.
    g->set_for_propagation_calc(other.get());
    expect_translation(g->transform(), 0, 0, -5);
    KSV3_transform_3d out;
    other->transform_for_propagation_onto_set(g.get(), &out);
    expect_translation(out, 0, 1, 5);
    // With it: from the identity, and the intermediate transform of the side
    // with dynamic undo is taken off what is propagated.
    g->import_bits(g->bits_for_export() | KSV3_UNDOABLE_DYNAMIC_UNDO);
    g->set_for_propagation_calc(g.get());
    expect_translation(g->transform(), 0, 0, 0);
    other->transform_for_propagation_onto_set(g.get(), &out);
    expect_translation(out, 0, 1, -5);
    other->no_set_transform_for_propagation_onto(g.get(), &out);
    expect_translation(out, 0, 1, 0);
}

TEST_F(computation_fixture, RigidMemberIgnoresComputationsAndReadsItsSet)
{
    KSV3_set_g_node& set_node = make_node<KSV3_set_g_node>();
    set_node.set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_SET, nullptr));
    set_node.set_solved_as_rigid_body(true);
    KSV3_geometry& set = *set_node.geometry();
    set.concatenate_transform(translation(0, 0, 2), KSV3_REASON_CONCATENATED);
    set.set_inter_from_current();
    set.reset_for_compute();
    set.concatenate_transform(translation(0, 3, 0), KSV3_REASON_CONCATENATED);
    KSV3_g_node& node = make_node<KSV3_g_node>();
    node.set_geometry(on(host.add_point({1, 0, 0}), KSV3_GT_POINT));
    node.join_set(&set_node);
    KSV3_geometry& g = *node.geometry();
    g.set_current_transformp_and_rigidity(false);
    ASSERT_TRUE(g.rigidity());

    g.set_at_first();
    g.apply_computation_undo();
    g.toggle_with_inter();
    g.toggle_with_start();
    g.set_inter_from_current();
    g.concatenate_rigid(translation(9, 0, 0));
    g.set_drag_transform(translation(9, 0, 0), KSV3_REASON_CONCATENATED);
    g.set_for_propagation_calc(&set);
    expect_translation(g.transform(), 0, 3, 0);
    expect_translation(g.transform_from_start(), 0, 3, 2);
    KSV3_transform_3d out;
    g.no_set_transform_for_propagation_onto(&set, &out);
    expect_translation(out, 0, 3, 2);

    g.set_current_transformp_and_rigidity(true);
    expect_translation(g.transform(), 0, 0, 0);
    expect_translation(g.inter(), 0, 0, 0);
}

TEST_F(computation_fixture, SnapSolvedGeometryTakesBackItsNormalSolve)
{
    auto g = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    g->set_transform(translation(0, 4, 0));
    g->set_intf_offset(1.0, 0);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    g->set_transform(translation(8, 0, 0));
    g->store_pre_snap_position();
    g->set_transform(translation(0, 0, 9));

    // Not solving snaps: the stored position comes back.
    g->impose_snapping_pre_solve_position();
    expect_translation(g->transform(), 8, 0, 0);

    // Snaps solved in mode 2 and the geometry solved for them: the normal
    // solve's position and radius.
    globals.partition.set_solving_snaps(KSV3_SNAP_SOLVING_DBR);
    g->set_solved_for_snaps(true);
    g->set_drag_transform(translation(5, 5, 5), KSV3_REASON_CONCATENATED); // ignored
    expect_translation(g->transform(), 8, 0, 0);
    g->impose_snapping_pre_solve_position();
    expect_translation(g->transform(), 0, 4, 0);
    EXPECT_DOUBLE_EQ(g->circle_radius(), 3.0);
    globals.partition.set_solving_snaps(KSV3_SNAP_SOLVING_NONE);
}

TEST_F(computation_fixture, SuperSetPassesComputationsToItsMembers)
{
    KSV3_superset_geom super(&globals);
    auto member = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    super.add_member(member.get());
    super.set_transform(translation(0, 0, 2));
    expect_translation(member->transform(), 0, 0, 2);
    // At the first position (no intermediate transform): the identity, the
    // member moved by the change.
    super.set_at_first();
    expect_translation(super.transform(), 0, 0, 0);
    expect_translation(member->transform(), 0, 0, 0);
    super.concatenate_rigid(translation(1, 0, 0));
    super.set_drag_transform(translation(0, 1, 0), KSV3_REASON_CONCATENATED);
    expect_translation(member->transform(), 1, 1, 0);

    super.set_inter_from_current();
    member->set_inter_from_current();
    super.reset_for_compute();
    member->reset_for_compute();
    super.concatenate_transform(translation(0, 0, 4), KSV3_REASON_CONCATENATED);
    super.apply_computation_undo();
    expect_translation(super.transform(), -1, -1, 4);
    expect_translation(member->transform(), -1, -1, 4);
}

TEST_F(computation_fixture, SuperSetOnAnInternalSet)
{
    KSV3_superset_geom super(&globals, KSV3_internal_handle(new KSV3_internal_set(&globals)));
    EXPECT_EQ(super.type(), KSV3_GT_SET);
    EXPECT_TRUE(super.a_superset());
    EXPECT_TRUE(super.an_internal());
    EXPECT_EQ(super.internal()->identify(), KSV3_GT_SET);
    EXPECT_EQ(super.member_count(), 0u);
}

TEST_F(computation_fixture, RelocatedInternalGeometryMovesTheIntermediateTransforms)
{
    auto base = on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    auto internal = new KSV3_internal_point(&globals);
    internal->construct(base.get(), nullptr, nullptr);
    KSV3_geometry g(&globals, nullptr, KSV3_internal_handle(internal), KSV3_GT_TO_IDENTIFY, nullptr);
    auto other = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    EXPECT_NEAR(g.value().z, 3.0, 1e-12);

    // The point it is built on moved: so do the intermediate transforms.
    base->concatenate_transform(translation(0, 0, 5), KSV3_REASON_CONCATENATED);
    g.relocate_internal({other.get()}, KSV3_transform_3d());
    EXPECT_NEAR(g.value().z, 8.0, 1e-12);
    expect_translation(g.inter(), 0, 0, 5);
    expect_translation(other->inter(), 0, 0, 5);

    // Host geometry is not relocated.
    other->relocate_internal({}, KSV3_transform_3d());
    expect_translation(other->inter(), 0, 0, 5);
}

} // namespace
