#include "geometry_host_fixture.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/superset_geom.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "test_internal_geometry.h"

#include <memory>
#include <string>
#include <utility>

namespace {

KSV3_transform_3d translation(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(x, y, z));
    return t;
}

struct transforms_fixture : test_support::geometry_host_fixture {};

// While a member moves rigidly with its set it reads the set's state and
// its own changes do nothing.
TEST_F(transforms_fixture, RigidMemberReadsItsSetAndIgnoresChanges)
{
    KSV3_set_g_node& set_node = make_node<KSV3_set_g_node>();
    set_node.set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_SET, nullptr));
    set_node.set_solved_as_rigid_body(true);
    KSV3_geometry& set = *set_node.geometry();
    set.set_transform(translation(0, 0, 5));
    set.set_intf_offset(0.5, 0);
    KSV3_g_node& node = make_node<KSV3_g_node>();
    node.set_geometry(on(host.add_circle({1, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE));
    node.join_set(&set_node);
    KSV3_geometry& g = *node.geometry();
    g.set_current_transformp_and_rigidity(false);
    ASSERT_TRUE(g.rigidity());

    g.set_transform(translation(9, 9, 9));
    g.concatenate_transform(translation(1, 0, 0), KSV3_REASON_CONCATENATED);
    g.concatenate_offset(3, 0);
    g.set_intf_offset(3, 1);
    g.set_at_identity();
    g.invert_transform();
    g.reset_all_transforms();
    EXPECT_EQ(g.transform().translation().z, 5.0);
    EXPECT_EQ(g.transform().translation().x, 0.0);
    EXPECT_EQ(g.circle_centre().z, 5.0);
    EXPECT_DOUBLE_EQ(g.circle_radius(), 2.5);

    // Free again, it has its own untouched state.
    g.set_current_transformp_and_rigidity(true);
    EXPECT_EQ(g.transform().translation().z, 0.0);
    EXPECT_DOUBLE_EQ(g.circle_radius(), 2.0);
}

TEST_F(transforms_fixture, NoTransformAppliesUnderStatusZero)
{
    auto g = on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    globals.set_apply_transforms(KSV3_AT_STATUS_0);
    g->set_transform(translation(1, 0, 0));
    g->concatenate_offset(1, 0);
    EXPECT_EQ(g->point_value().x, 1.0);
    EXPECT_EQ(g->intf_offset(0), nullptr);
    double r = 4;
    g->apply_intf_offset_to(r, 0);
    EXPECT_EQ(r, 4.0);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    EXPECT_EQ(g->point_value().x, 1.0); // nothing was stored
}

TEST_F(transforms_fixture, ConcatenationAppliesAfterTheCurrentTransform)
{
    auto g = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    KSV3_transform_3d turn;
    turn.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), y_dir());
    g->set_transform(translation(1, 0, 0));
    g->concatenate_transform(turn, KSV3_REASON_CONCATENATED);
    // (1, 0, 0) moved to (2, 0, 0), then turned to (0, 2, 0).
    EXPECT_NEAR(g->point_value().x, 0.0, 1e-15);
    EXPECT_NEAR(g->point_value().y, 2.0, 1e-15);
    EXPECT_EQ(g->transform_reasons(KSV3_AT_STATUS_1), KSV3_REASON_SET | KSV3_REASON_CONCATENATED);
    // The inverse of "shift by x, then turn": turn back, then shift back:
    // (1, 0, 0) -> (0, -1, 0) -> (-1, -1, 0).
    g->invert_transform();
    EXPECT_NEAR(g->point_value().x, -1.0, 1e-15);
    EXPECT_NEAR(g->point_value().y, -1.0, 1e-15);
}

TEST_F(transforms_fixture, OutputHandsTheHostItsTransformAsRows)
{
    host::solid_geometry* h = host.add_line({0, 0, 0}, {1, 0, 0});
    auto g = on(h, KSV3_GT_LINE);
    bool transformed = false;
    int sizes = 0;
    g->apply_transform(&transformed, &sizes);
    EXPECT_FALSE(transformed);
    EXPECT_EQ(host_calls("transform"), 0);

    KSV3_transform_3d t;
    t.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), y_dir());
    t.then_translate(KSV3_vec_3d(10, 0, 0));
    g->set_transform(t);
    g->apply_transform(&transformed, &sizes);
    EXPECT_TRUE(transformed);
    EXPECT_EQ(sizes, 0);
    const double rows[16] = {0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(h->transform[static_cast<std::size_t>(i)], rows[i], 1e-15) << i;

    // Nothing reaches the host while the partition rolls back.
    host.clear_calls();
    globals.partition.set_rollback_mode(true);
    g->apply_transform(&transformed, &sizes);
    EXPECT_EQ(host_calls("transform"), 0);
}

// A size changed by more than its threshold is told to the host.
TEST_F(transforms_fixture, OutputTellsTheHostChangedSizes)
{
    globals.g3_partition.set_linear_accuracy(1e-11);
    struct row {
        const char* what;
        host::solid_geometry* h;
        std::int32_t type;
        int index;
        double offset;
        const char* entry; // null: the host hears nothing
        double told;
    } rows[] = {
        {"circle below", host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE, 0, 5e-12, nullptr, 0},
        {"circle", host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE, 0, 0.5, "set_radius", 2.5},
        {"sphere", host.add_sphere({0, 0, 0}, 2), KSV3_GT_SPHERE, 0, -0.5, "set_radius", 1.5},
        {"cone angle", host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE, 0, 1e-12, "set_half_angle",
         0.5 + 1e-12},
        {"cone radius below", host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE, 1, 1e-12, nullptr, 0},
        {"cone radius", host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE, 1, 0.25, "set_radius", 1.25},
        {"torus minor", host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_GT_TORUS, 1, 0.5, "set_minor_radius", 1.5},
        {"circular pattern", host.add_point({0, 0, 0}), KSV3_GT_CIRCULAR_PATTERN, 0, 1e-12, "pattern_new_value", 1e-12},
        {"linear pattern", host.add_point({0, 0, 0}), KSV3_GT_LINEAR_PATTERN, 0, 1e-12, nullptr, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto g = on(r.h, r.type);
        g->concatenate_offset(r.offset, r.index);
        host.clear_calls();
        bool transformed = false;
        int sizes = 0;
        g->apply_transform(&transformed, &sizes);
        EXPECT_FALSE(transformed);
        if (r.entry == nullptr) {
            EXPECT_TRUE(host.calls().empty());
            EXPECT_EQ(sizes, 0);
            continue;
        }
        ASSERT_EQ(host.calls().size(), 1u);
        EXPECT_EQ(host.calls()[0].entry, r.entry);
        EXPECT_EQ(sizes, 1);
        const std::string entry = r.entry;
        const double told = entry == "set_half_angle"     ? r.h->half_angle
                            : entry == "set_minor_radius" ? r.h->minor_radius
                                                          : r.h->radius;
        EXPECT_NEAR(told, r.told, 1e-15);
    }
}

TEST_F(transforms_fixture, InternalGeometryTakesTheOutputItself)
{
    auto* internal = new test_support::internal_geometry(KSV3_GT_CIRCLE);
    KSV3_geometry g(&globals, nullptr, KSV3_internal_handle(internal), KSV3_GT_TO_IDENTIFY, nullptr);
    g.set_transform(translation(0, 0, 2));
    g.concatenate_offset(0.5, 0);
    bool transformed = false;
    int sizes = 0;
    g.apply_transform(&transformed, &sizes);
    EXPECT_FALSE(transformed);
    EXPECT_EQ(sizes, 0);
    ASSERT_EQ(internal->transforms.size(), 1u);
    EXPECT_EQ(internal->transforms[0].translation().z, 2.0);
    ASSERT_EQ(internal->freedom_moves.size(), 1u);
    EXPECT_EQ(internal->freedom_moves[0].first, 0);
    EXPECT_EQ(internal->freedom_moves[0].second, 0.5);
}

TEST_F(transforms_fixture, TranslationOnlyComparesDirections)
{
    auto line = on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto moved = on(host.add_line({0, 5, 0}, {1, 0, 0}), KSV3_GT_LINE);
    auto turned = on(host.add_line({0, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    auto point = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    moved->set_transform(translation(3, 0, 0));
    EXPECT_TRUE(line->is_translation_only(*moved));
    EXPECT_FALSE(line->is_translation_only(*turned));
    EXPECT_TRUE(point->is_translation_only(*turned));

    // Kinds without a single direction compare their rotations.
    KSV3_geometry set(&globals, nullptr, KSV3_GT_SET, nullptr);
    KSV3_geometry other(&globals, nullptr, KSV3_GT_SET, nullptr);
    other.set_transform(translation(1, 2, 3));
    EXPECT_TRUE(set.is_translation_only(other));
    KSV3_transform_3d turn;
    turn.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), y_dir());
    other.set_transform(turn);
    EXPECT_FALSE(set.is_translation_only(other));
}

TEST_F(transforms_fixture, ResetsForComputeAndResolve)
{
    auto g = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    g->set_transform(translation(1, 0, 0));
    g->concatenate_offset(0.5, 0);
    // A jiggled computation starts where the normal one stands.
    globals.set_apply_transforms(KSV3_AT_STATUS_3);
    g->reset_for_compute();
    EXPECT_EQ(g->transform().translation().x, 1.0);
    EXPECT_EQ(*g->intf_offset(0), 0.5);
    // Any other copy starts from the identity.
    globals.set_apply_transforms(KSV3_AT_STATUS_2);
    g->set_transform(translation(2, 0, 0));
    g->reset_for_compute();
    EXPECT_EQ(g->transform().translation().x, 0.0);
    EXPECT_EQ(g->transform_reasons(KSV3_AT_STATUS_2), 0);
    globals.set_apply_transforms(KSV3_AT_STATUS_1);
    EXPECT_EQ(g->transform().translation().x, 1.0);

    // A new resolve clears every copy and decides the rigidity again.
    KSV3_set_g_node& set_node = make_node<KSV3_set_g_node>();
    set_node.set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_SET, nullptr));
    set_node.set_solved_as_rigid_body(true);
    KSV3_g_node& node = make_node<KSV3_g_node>();
    node.set_geometry(std::move(g));
    node.join_set(&set_node);
    KSV3_geometry& member = *node.geometry();
    EXPECT_FALSE(member.rigidity());
    member.reset_for_resolve();
    EXPECT_TRUE(member.rigidity());
    EXPECT_EQ(member.transform_reasons(KSV3_AT_STATUS_1), 0);
    member.set_current_transformp_and_rigidity(true);
    EXPECT_EQ(member.transform().translation().x, 0.0);
    EXPECT_DOUBLE_EQ(member.circle_radius(), 1.0);
}

// A super set passes each change of its transform on to its members.
TEST_F(transforms_fixture, SuperSetMovesItsMembers)
{
    KSV3_superset_geom super(&globals);
    auto a = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    auto b = on(host.add_point({0, 1, 0}), KSV3_GT_POINT);
    b->set_transform(translation(0, 0, 1)); // b's own position is kept under the moves
    super.add_member(a.get());
    super.add_member(b.get());

    KSV3_transform_3d turn;
    turn.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), y_dir());
    super.set_transform(turn);
    EXPECT_NEAR(a->point_value().y, 1.0, 1e-15); // (1, 0, 0) turned to (0, 1, 0)
    EXPECT_NEAR(b->point_value().x, -1.0, 1e-15);
    EXPECT_NEAR(b->point_value().z, 1.0, 1e-15);

    super.set_transform(translation(2, 0, 0)); // replaces the turn: the change is shift after turn back
    EXPECT_NEAR(a->point_value().x, 3.0, 1e-15);
    EXPECT_NEAR(a->point_value().y, 0.0, 1e-15);

    super.concatenate_transform(translation(0, 0, 4), KSV3_REASON_CONCATENATED);
    super.concatenate_offset(0.5, 0);
    EXPECT_NEAR(a->point_value().z, 4.0, 1e-15);
    EXPECT_EQ(*a->intf_offset(0), 0.5);

    // Back at identity, every member is moved by the inverse of the former
    // super set transform: where it started.
    super.set_at_identity();
    EXPECT_NEAR(a->point_value().x, 1.0, 1e-15);
    EXPECT_NEAR(a->point_value().z, 0.0, 1e-15);
    EXPECT_NEAR(b->point_value().y, 1.0, 1e-15);
    EXPECT_NEAR(b->point_value().z, 1.0, 1e-15);
}

} // namespace
