#include "solid/geometry/parameters.h"
#include "solid/graph/help_point.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// What every query of a set answers.
struct answers {
    double parameter, u, v, scale, u_scale, v_scale;
    KSV3_discontinuity_side side, u_side, v_side;
    int count;
};

void expect_answers(KSV3_parameters& p, const answers& a)
{
    EXPECT_EQ(p.parameter(), a.parameter);
    EXPECT_EQ(p.u_parameter(), a.u);
    EXPECT_EQ(p.v_parameter(), a.v);
    EXPECT_EQ(p.scale(), a.scale);
    EXPECT_EQ(p.u_scale(), a.u_scale);
    EXPECT_EQ(p.v_scale(), a.v_scale);
    EXPECT_EQ(p.side(), a.side);
    EXPECT_EQ(p.u_side(), a.u_side);
    EXPECT_EQ(p.v_side(), a.v_side);
    EXPECT_EQ(p.n_parameters(), a.count);
    EXPECT_EQ(p.as_0_parameters() != nullptr, a.count == 0);
    EXPECT_EQ(p.as_1_parameter() != nullptr, a.count == 1);
    EXPECT_EQ(p.as_2_parameters() != nullptr, a.count == 2);
}

constexpr KSV3_discontinuity_side none = KSV3_DS_NO_DISCONTINUITY;
constexpr KSV3_discontinuity_side lower = KSV3_DS_LOWER;
constexpr KSV3_discontinuity_side upper = KSV3_DS_UPPER;

TEST(HelpParameterSets, EachKindAnswersItsOwnParameters)
{
    KSV3_0_parameters zero;
    KSV3_1_parameter one(0.3, upper);
    KSV3_2_parameters two(0.4, 0.6, lower, upper);
    expect_answers(zero, {0, 0, 0, 0, 0, 0, none, none, none, 0});
    expect_answers(one, {0.3, 0.3, 0, 1, 1, 0, upper, upper, none, 1});
    // Nothing active: parameter 0; scale and side answer u's.
    expect_answers(two, {0, 0.4, 0.6, 1, 1, 1, lower, lower, upper, 2});

    // Setters through the interface; a no-parameter set ignores them all.
    for (KSV3_parameters* p : {static_cast<KSV3_parameters*>(&zero), static_cast<KSV3_parameters*>(&one),
                               static_cast<KSV3_parameters*>(&two)}) {
        p->set_parameter(5.0);
        p->set_v_parameter(7.0);
        p->set_v_side(lower);
        p->set_side(upper);
    }
    expect_answers(zero, {0, 0, 0, 0, 0, 0, none, none, none, 0});
    expect_answers(one, {5, 5, 0, 1, 1, 0, upper, upper, none, 1});
    // With nothing active set_parameter and set_side change nothing.
    expect_answers(two, {0, 0.4, 7, 1, 1, 1, lower, lower, lower, 2});

    two.select_v();
    two.set_parameter(8.0);
    two.set_side(upper);
    *two.u_scale_ref() = 3.0;
    *two.v_scale_ref() = 4.0;
    expect_answers(two, {8, 0.4, 8, 3, 3, 4, lower, lower, upper, 2});
    two.select_u();
    two.set_parameter(9.0);
    two.set_side(upper);
    expect_answers(two, {9, 9, 8, 3, 3, 4, upper, upper, upper, 2});
    double us = 0;
    double vs = 0;
    two.get_scales(&us, &vs);
    EXPECT_EQ(us, 3.0);
    EXPECT_EQ(vs, 4.0);

    *one.u_scale_ref() = 2.5;
    EXPECT_EQ(one.scale(), 2.5);
    EXPECT_EQ(one.v_scale_ref(), nullptr);
    EXPECT_EQ(zero.u_scale_ref(), nullptr);
    one.set_u_side(lower);
    one.set_u_parameter(1.5);
    expect_answers(one, {1.5, 1.5, 0, 2.5, 2.5, 0, lower, lower, none, 1});
}

TEST(HelpParameterSets, CopiesOnlyBetweenSetsOfOneKind)
{
    KSV3_1_parameter one(0.3, upper);
    *one.u_scale_ref() = 2.0;
    KSV3_2_parameters two(0.4, 0.6, lower, upper);
    two.select_v();
    KSV3_0_parameters zero;

    KSV3_1_parameter target1(0.9, lower);
    target1.copy_from(two);
    target1.copy_from(zero);
    expect_answers(target1, {0.9, 0.9, 0, 1, 1, 0, lower, lower, none, 1});
    target1.copy_from(one);
    expect_answers(target1, {0.3, 0.3, 0, 2, 2, 0, upper, upper, none, 1});
    target1.copy_from(target1);
    EXPECT_EQ(target1.parameter(), 0.3);

    KSV3_2_parameters target2(1, 2, upper, lower);
    target2.copy_from(one);
    expect_answers(target2, {0, 1, 2, 1, 1, 1, upper, upper, lower, 2});
    target2.copy_from(two); // the active choice comes too
    expect_answers(target2, {0.6, 0.4, 0.6, 1, 1, 1, lower, lower, upper, 2});

    // Clones are independent copies of the same kind.
    const std::unique_ptr<KSV3_parameters> c1(one.clone());
    const std::unique_ptr<KSV3_parameters> c2(two.clone());
    const std::unique_ptr<KSV3_parameters> c0(zero.clone());
    one.set_parameter(7.0);
    expect_answers(*c1, {0.3, 0.3, 0, 2, 2, 0, upper, upper, none, 1});
    expect_answers(*c2, {0.6, 0.4, 0.6, 1, 1, 1, lower, lower, upper, 2});
    expect_answers(*c0, {0, 0, 0, 0, 0, 0, none, none, none, 0});
}

// A help point kind on a surface at fixed (u, v).
class surface_help : public KSV3_help_point {
public:
    surface_help(KSV3_g3_globals* g, double u, double v) : KSV3_help_point(g), m_u(u), m_v(v) {}
    void uv_parameters(double* u, double* v) const override
    {
        *u = m_u;
        *v = m_v;
    }

private:
    double m_u;
    double m_v;
};

TEST(HelpParameterSets, SurfaceParametersFromAHelpPoint)
{
    test_support::geometry_globals g;
    const surface_help help(&g, 0.125, -2.5);
    KSV3_2_parameters two(0, 0, lower, lower);
    two.set_from_help_point(help);
    EXPECT_EQ(two.u_parameter(), 0.125);
    EXPECT_EQ(two.v_parameter(), -2.5);
    two.set_uv_parameters(3.0, 4.0);
    EXPECT_EQ(two.u_parameter(), 3.0);
    EXPECT_EQ(two.v_parameter(), 4.0);
    // Curve and empty sets take nothing from either.
    KSV3_1_parameter one(0.5, lower);
    one.set_from_help_point(help);
    one.set_uv_parameters(3.0, 4.0);
    EXPECT_EQ(one.parameter(), 0.5);
}

} // namespace
