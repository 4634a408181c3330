#include "g_node_test_fixture.h"
#include "solid/freedom/gen_surf_data.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node_kinds.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

namespace {

using kind_data = graph_test::g_node_fixture;

TEST_F(kind_data, ChosenByGeometryTypeAndReachedThroughTheNode)
{
    struct row {
        std::int32_t type;
        bool spline, surface, generated;
    } rows[] = {
        {KSV3_GT_SPLINE_CURVE, true, false, false},     {KSV3_GT_SPLINE_SURFACE, false, true, false},
        {KSV3_GT_SWEEP_SPLINE_SURFACE, false, false, true}, {KSV3_GT_SPIN_SPLINE_SURFACE, false, false, true},
        {KSV3_GT_PARAMETRIC_CURVE, false, false, false}, {KSV3_GT_POINT, false, false, false},
        {KSV3_GT_LINEAR_PATTERN, false, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        KSV3_g_node& n = node(r.type);
        EXPECT_EQ(n.node_data().gnode(), &n);
        EXPECT_EQ(n.spline_g_node() != nullptr, r.spline);
        EXPECT_EQ(n.spline_surface_g_node() != nullptr, r.surface);
        EXPECT_EQ(n.generated_surface_data() != nullptr, r.generated);
        if (r.spline) {
            EXPECT_EQ(n.spline_g_node()->gnode(), &n);
        }
        EXPECT_EQ(n.pattern_node_data(), nullptr);
        EXPECT_EQ(n.pattern_ref_node(), nullptr);
        EXPECT_FALSE(n.patterned_across_equivalence(true));
    }
}

TEST_F(kind_data, MultipliersMatchInAbsoluteValue)
{
    const KSV3_g_node& n = node(KSV3_GT_POINT);
    EXPECT_TRUE(n.multipliers_match(3, -3));
    EXPECT_TRUE(n.multipliers_match(-2, -2));
    EXPECT_FALSE(n.multipliers_match(2, 3));
}

TEST_F(kind_data, SplineDataIsCopiedForTheNode)
{
    KSV3_g_node& source = node(KSV3_GT_SPLINE_CURVE);
    KSV3_spline_g_node_data& data = *source.spline_g_node();
    data.set_rigidity(1);
    data.set_periodic(true);
    data.control_points().resize(4);
    data.control_points()[2].point_node = &source;

    KSV3_g_node& target = node(KSV3_GT_SPLINE_CURVE);
    target.initialise_spline(data);
    const KSV3_spline_g_node_data* copy = target.spline_g_node();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &data);
    EXPECT_EQ(copy->gnode(), &target);
    EXPECT_EQ(copy->rigidity(), 1);
    EXPECT_TRUE(copy->periodic());
    ASSERT_EQ(copy->control_points().size(), 4u);
    EXPECT_EQ(copy->control_points()[2].point_node, &source);

    // Re-initialised from its own data, the node keeps what it had.
    target.initialise_spline(*target.spline_g_node());
    EXPECT_EQ(target.spline_g_node()->rigidity(), 1);
    EXPECT_EQ(target.spline_g_node()->control_points().size(), 4u);
}

TEST_F(kind_data, SurfaceDataReplaceWhatTheNodeHad)
{
    KSV3_g_node& generator = node(KSV3_GT_SPLINE_CURVE);
    KSV3_g_node& surface = node(KSV3_GT_SPIN_SPLINE_SURFACE);
    const KSV3_gen_surf_data spin(&generator, &generator, generator.spline_g_node(), true);
    surface.initialise_generated_surface(spin);
    const KSV3_gen_surf_data* copy = surface.generated_surface_data();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gnode(), &surface);
    EXPECT_EQ(copy->generator(), &generator);
    EXPECT_EQ(copy->generator_data(), generator.spline_g_node());
    EXPECT_TRUE(copy->own_generator());

    // A point given spline-surface data answers as that kind from then on.
    KSV3_g_node& point = node(KSV3_GT_POINT);
    KSV3_spline_surface_g_node_data patch(&surface);
    patch.set_rigidity(3);
    point.initialise_spline_surface(patch);
    ASSERT_NE(point.spline_surface_g_node(), nullptr);
    EXPECT_EQ(point.spline_surface_g_node()->rigidity(), 3);
    EXPECT_EQ(point.spline_surface_g_node()->gnode(), &point);
    EXPECT_EQ(point.spline_g_node(), nullptr);
}

TEST_F(kind_data, NodeMadeWithItsGeometryHasCopyAndKindData)
{
    // A marker is made with its geometry in one step; it still knows it is no copy.
    auto* marker = new KSV3_marker_g_node(&globals, &list);
    EXPECT_EQ(marker->copy_data().original(), marker);
    marker->initialise(1);
    EXPECT_EQ(marker->node_data().gnode(), marker);
}

} // namespace
