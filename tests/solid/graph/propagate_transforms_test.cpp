#include "g_node_test_fixture.h"
#include "solid/geometry/dir_3d.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/propagate_transforms.h"
#include "solid/graph/v_node_list.h"

#include <cmath>

namespace {

// The end code that presents a geometry as itself.
constexpr std::uint8_t whole_code = 32;

struct propagation : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    propagation() { globals.set_apply_transforms(KSV3_AT_STATUS_1); }
    ~propagation() override { dimensions.erase_list_members(); }

    // A turn by angle about the axis (0, 0, 1) through (1, 2, 0), then a
    // slide of slide along that axis.
    KSV3_transform_3d screw(double angle, double slide)
    {
        KSV3_transform_3d t;
        t.set_rotation(&globals.resolutions(), KSV3_vec_3d(1, 2, 0), z_dir(), std::sin(angle), std::cos(angle));
        t.then_translate(KSV3_vec_3d(0, 0, slide));
        return t;
    }
    // The node being placed, bonded to a neighbour of type far_type.
    KSV3_g_node& placed_with(std::int32_t far_type, KSV3_g_node** far_out = nullptr)
    {
        KSV3_g_node& own = node(KSV3_GT_POINT);
        KSV3_g_node& far = node(far_type);
        auto* d = new KSV3_d_node(&globals, &own, &far, &dimensions, COINCIDENT);
        d->set_end_alias_codes(0, whole_code); // the neighbour is bonded as itself
        if (far_out != nullptr)
            *far_out = &far;
        return own;
    }
};

// Where the screw of angle and slide about (1, 2, 0) takes (3, 2, 5); the
// (sin, cos) form of a rotation turns from +x towards -y.
KSV3_vec_3d screwed_point(double angle, double slide)
{
    return {1 + 2 * std::cos(angle), 2 - 2 * std::sin(angle), 5 + slide};
}

void expect_near(const KSV3_vec_3d& a, const KSV3_vec_3d& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-12);
    EXPECT_NEAR(a.y, b.y, 1e-12);
    EXPECT_NEAR(a.z, b.z, 1e-12);
}

TEST_F(propagation, FractionTurnsAndSlidesAboutTheSameAxis)
{
    KSV3_g_node& own = node(KSV3_GT_POINT);
    const KSV3_propagate_transforms state(own);
    for (const std::int32_t n : {1, 2, 3, 7}) {
        const KSV3_transform_3d part = state.fraction_of_transform(screw(1.2, 0.6), n);
        KSV3_vec_3d p(3, 2, 5);
        part.apply(p);
        expect_near(p, screwed_point(1.2 / n, 0.6 / n));
        // n parts make the whole.
        KSV3_vec_3d q(3, 2, 5);
        for (std::int32_t i = 0; i < n; ++i)
            part.apply(q);
        expect_near(q, screwed_point(1.2, 0.6));
    }
    // A pure slide is cut into equal slides.
    KSV3_transform_3d slide;
    slide.set_translation_only(KSV3_vec_3d(4, 0, -2));
    KSV3_vec_3d p(0, 0, 0);
    state.fraction_of_transform(slide, 4).apply(p);
    expect_near(p, KSV3_vec_3d(1, 0, -0.5));
}

TEST_F(propagation, StepLimitsComeFromTheResolutions)
{
    KSV3_g_node& own = node(KSV3_GT_POINT);
    const KSV3_propagate_transforms state(own);
    EXPECT_EQ(state.max_step_angle(), std::max(0.25091725991296476, 10 * globals.resnor()));
    EXPECT_EQ(state.max_step_move(),
              std::max(globals.resabs() / globals.resnor() / 10000, 10 * globals.resabs()));
    EXPECT_TRUE(state.stepping());
}

TEST_F(propagation, StepCountByMotionOfTheMovedSets)
{
    const double move_step = KSV3_propagate_transforms(node(KSV3_GT_POINT)).max_step_move();
    struct row {
        std::int32_t far_type;
        double angle;
        double slide;
        std::int32_t passes;
        const char* why;
    };
    const row rows[] = {
        {KSV3_GT_SPLINE_CURVE, 0.2, 0.0, 1, "within one step"},
        {KSV3_GT_SPLINE_CURVE, 1.0, 0.0, 4, "floor(1 / 0.2509...) + 1"},
        {KSV3_GT_SWEEP_SURFACE, 3.0, 0.0, 12, "floor(3 / 0.2509...) + 1"},
        {KSV3_GT_SPLINE_CURVE, 0.0, 5.5 * move_step, 6, "slide of 5.5 steps"},
        {KSV3_GT_SPLINE_CURVE, 0.0, 1000 * move_step, 30, "capped"},
        {KSV3_GT_LINE, 1.0, 0.0, 1, "analytic neighbour: no stepping"},
    };
    for (const row& r : rows) {
        KSV3_g_node* far = nullptr;
        KSV3_g_node& own = placed_with(r.far_type, &far);
        KSV3_propagate_transforms state(own);
        state.add_bond(static_cast<KSV3_h_node*>(own.h_list()->head()));
        far->geometry()->set_transform(screw(r.angle, r.slide));
        state.add_moved_set(far);
        state.add_moved_set(far); // a set is kept once
        EXPECT_EQ(state.moved_sets().size(), 1u);
        EXPECT_EQ(state.count_steps(), r.passes) << r.why;
        EXPECT_EQ(state.stepping(), r.passes > 1) << r.why;
    }
    // Without moved sets nothing steps.
    KSV3_g_node& alone = placed_with(KSV3_GT_SPLINE_CURVE);
    KSV3_propagate_transforms state(alone);
    state.add_bond(static_cast<KSV3_h_node*>(alone.h_list()->head()));
    EXPECT_EQ(state.count_steps(), 1);
    EXPECT_FALSE(state.stepping());
}

TEST_F(propagation, MovedSetsReplayTheirMotionStepByStep)
{
    KSV3_g_node* far = nullptr;
    KSV3_g_node& own = placed_with(KSV3_GT_SPLINE_CURVE, &far);
    KSV3_propagate_transforms state(own);
    state.add_bond(static_cast<KSV3_h_node*>(own.h_list()->head()));
    const double slide = 0.5 * state.max_step_move();
    far->geometry()->set_transform(screw(1.0, slide));
    state.add_moved_set(far);
    const std::int32_t n = state.count_steps();
    ASSERT_EQ(n, 4);
    // Counting the steps took the set back to where it started.
    KSV3_vec_3d start(3, 2, 5);
    far->geometry()->transform().apply(start);
    expect_near(start, KSV3_vec_3d(3, 2, 5));
    for (std::int32_t k = 0; k < n; ++k) {
        state.move_sets_for_step(k, n);
        KSV3_vec_3d p(3, 2, 5);
        far->geometry()->transform().apply(p);
        expect_near(p, screwed_point(1.0 * (k + 1) / n, slide * (k + 1) / n));
    }
}

} // namespace
