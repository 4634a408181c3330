// The silhouette curve of a generic face: its kinds, its recorded deviation
// and the approximation scope; span classification on such a curve judges
// spans by their chordal error once the march is known to be close; edge
// segmentation runs with the curve's approximation on.

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/fspan.h"
#include "kernel/foundation/fval.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/cvec.h"
#include "kernel/api/qv_world.h"
#include "kernel/hidden_line/generic_sil_output.h"
#include "kernel/hidden_line/gensil.h"
#include "kernel/topology/edge.h"

#include "../geometry/geometry_test_world.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A silhouette curve that runs round the unit circle in the z = 0 plane,
// with the angle as its parameter. It notes the approximation flag each
// time it is asked whether it is periodic.
class circle_gensil final : public QV_gensil {
public:
    using QV_gensil::QV_gensil;

    bool evaluate(double t, int order, QV_vec3* out) const override
    {
        out[0] = QV_vec3(std::cos(t), std::sin(t), 0);
        if (order >= 1)
            out[1] = QV_vec3(-std::sin(t), std::cos(t), 0);
        if (order >= 2)
            out[2] = QV_vec3(-std::cos(t), -std::sin(t), 0);
        return true;
    }
    bool parameterise_cvec(QV_cvec& point) const override
    {
        double t = std::atan2(point.pvec().y, point.pvec().x);
        if (t < 0)
            t += 2 * std::numbers::pi;
        point.t(t);
        return true;
    }
    bool periodic(double* period) const override
    {
        seen_approximate.push_back(approximate());
        *period = 2 * std::numbers::pi;
        return true;
    }

    mutable std::vector<bool> seen_approximate;
};

class gensil_test : public geometry_test_world {};

// The world's silhouette output owns its curves: the leak checker fails the
// test when destroying the world leaves one behind.
TEST_F(gensil_test, the_world_frees_its_silhouette_output_with_its_curves)
{
    world->generic_sil_output = TPX_new<QV_generic_sil_output>();
    ASSERT_NE(world->generic_sil_output, nullptr);
    world->generic_sil_output->add(TPX_new<circle_gensil>(world));
    world->generic_sil_output->add(TPX_new<QV_gensil>(world));
    EXPECT_EQ(world->generic_sil_output->count(), 2);
}

TEST_F(gensil_test, answers_the_kinds_of_a_silhouette_track)
{
    const QV_gensil curve(world);
    EXPECT_EQ(curve.identify(), QV_GENSIL);
    for (int kind = QV_GEOMETRY; kind <= QV_GENSURFACE; ++kind) {
        SCOPED_TRACE(kind);
        const bool expected = kind == QV_GEOMETRY || kind == QV_CURVE || kind == QV_TRACK || kind == QV_GENSIL;
        EXPECT_EQ(curve.am_i_a(static_cast<QV_geometry_type>(kind)), expected);
    }
    EXPECT_EQ(curve.recorded_deviation(), -1.0);
    EXPECT_FALSE(curve.approximate());
}

TEST_F(gensil_test, deviation_counts_only_when_recorded_and_twenty_times_below_the_chordal_error)
{
    struct deviation_case {
        double deviation;
        double chordal_error;
        bool below;
    };
    const deviation_case cases[] = {
        // Not recorded.
        {-1.0, 1.0, false},
        {0.0, 1.0, true},
        {0.04, 1.0, true},
        // Twenty times the deviation equals the chordal error.
        {0.05, 1.0, false},
        {0.1, 1.0, false},
    };
    const double steps[] = {0.0, 1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviation);
        QV_gensil curve(world);
        ASSERT_TRUE(curve.set_march_steps(steps, 2, c.chordal_error));
        curve.record_deviation(c.deviation);
        EXPECT_EQ(curve.deviation_below_chordal_error(), c.below);
    }
}

TEST_F(gensil_test, approximation_scope_sets_the_flag_and_restores_it)
{
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before);
        QV_gensil curve(world);
        curve.set_approximate(before);
        {
            const QV_gensil_approximation_scope scope(&curve);
            EXPECT_TRUE(curve.approximate());
        }
        EXPECT_EQ(curve.approximate(), before);
    }
    // Other geometry and no geometry pass through untouched.
    QV_line line(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
    const QV_gensil_approximation_scope on_line(&line);
    const QV_gensil_approximation_scope on_nothing(nullptr);
}

// f = x(t) - offset along the curve; notes every tolerance a span is judged
// with.
class x_fval final : public QV_cvec_fval {
public:
    x_fval(const QV_cvec& point, std::vector<double>* tolerances) : QV_cvec_fval(point, 1), m_tolerances(tolerances) {}
    QV_fval* copy(QV_fval*) const override { return TPX_new<x_fval>(*this); }
    QV_fval* fval_from_cvec(const QV_cvec& point, QV_fval*) override { return TPX_new<x_fval>(point, m_tolerances); }
    bool evaluate(std::int32_t n, double* value, double* derivative) override
    {
        QV_cvec point = cvec();
        *value = point.pvec().x - 0.5;
        if (n >= 1)
            *derivative = point.deriv(1).x;
        return true;
    }
    bool may_hold_root(const QV_fval*, double tolerance) const override
    {
        m_tolerances->push_back(tolerance);
        return true;
    }

private:
    std::vector<double>* m_tolerances;
};

TEST_F(gensil_test, spans_of_a_close_march_are_judged_by_their_chordal_error)
{
    // One span from angle 0 to 1: its chord misses the arc's middle by
    // 1 - cos(1/2).
    const double sagitta = 1.0 - std::cos(0.5);
    const double given = 0.125;
    struct option_case {
        const char* what;
        double deviation;
        double expected;
    };
    const option_case cases[] = {
        {"close march", 0.001, sagitta},
        {"deviation not recorded", -1.0, given},
        {"deviation too large", 0.05, given},
    };
    const double steps[] = {0.0, 1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        circle_gensil curve(world);
        ASSERT_TRUE(curve.set_march_steps(steps, 2, 1.0));
        curve.record_deviation(c.deviation);
        std::vector<double> tolerances;
        x_fval lower(QV_cvec(&curve, 0.0, 1), &tolerances);
        x_fval upper(QV_cvec(&curve, 1.0, 1), &tolerances);
        QV_fspan_list list;
        TPX_new<QV_fspan>(&list, nullptr, lower.copy(nullptr), upper.copy(nullptr));
        std::int32_t state = 0;
        ASSERT_TRUE(lower.classify_spans(&upper, list, given, &state));
        EXPECT_EQ(state, -1);
        ASSERT_FALSE(tolerances.empty());
        EXPECT_NEAR(tolerances.front(), c.expected, 1e-12);
        while (list.head())
            static_cast<QV_fspan*>(list.head())->erase();
    }
}

TEST_F(gensil_test, edge_segmentation_cuts_a_silhouette_edge_with_its_approximation_on)
{
    auto* curve = TPX_new<circle_gensil>(world);
    auto* edge = TPX_new<TPX_generic_edge>(nullptr, 1, curve, QV_cvec(curve, 0.0, 0),
                                           QV_cvec(curve, 2 * std::numbers::pi, 0), world, nullptr);
    curve->seen_approximate.clear();
    auto* instance = reinterpret_cast<TPX_instance_set*>(0x10);
    ASSERT_NE(world->segment_edge(edge, instance), nullptr);
    // The closed edge asks its curve for the period while it is cut.
    ASSERT_FALSE(curve->seen_approximate.empty());
    EXPECT_TRUE(curve->seen_approximate.back());
    EXPECT_FALSE(curve->approximate());
    TPX_delete(edge);
}

} // namespace
