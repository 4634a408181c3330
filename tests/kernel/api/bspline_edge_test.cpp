// B-spline edges described by the reference host: the curve loads and checks
// the host's data and is evaluated here; a polygon becomes a compound edge of
// its spans; the host's tolerant ends reach the edge and its faces.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/geometry/bspline_curve.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/bspline_edge_solid.h"
#include "tests/kernel/api/host_world_fixture.h"
#include "tests/kernel/api/journal_capture.h"

#include <cmath>
#include <string>

namespace {

// The parabola (2t, 4t(1 - t), 0) over [0, 1] as a quadratic Bezier curve.
host::kernel_bspline parabola()
{
    host::kernel_bspline b;
    b.degree = 2;
    b.points = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    b.knots = {0, 1};
    b.multiplicities = {3, 3};
    return b;
}

class bspline_edge : public test_support::host_world {
protected:
    TPX_edge* add(const host::kernel_bspline& curve, TPX_OUTCOME expected = TPX_OUTCOME_OK)
    {
        host::kernel_solid& solid = model.add(test_support::bspline_edge_solid(curve));
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(solid.edges[0]), &node, TPX_EDGE_TYPE_UNKNOWN),
                  expected);
        return node ? static_cast<TPX_edge*>(cast_TPX_primitive(node)) : nullptr;
    }
    void journal()
    {
        file = capture.host_file();
        TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 3);
    }
    bool journal_has(const std::string& text) const { return capture.text.find(text) != std::string::npos; }

    journal_capture capture;
    TPX_FILE file{};
};

void expect_vec(const QV_vec3& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
    EXPECT_NEAR(v.z, z, 1e-12);
}

TEST_F(bspline_edge, a_polynomial_curve_evaluates_with_its_derivatives)
{
    TPX_edge* edge = add(parabola());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->identify(), TPX_GENERIC_EDGE);
    EXPECT_FALSE(edge->is_hierarchically_analytic());
    ASSERT_EQ(edge->curve()->identify(), QV_BSPLINE_CURVE);
    EXPECT_EQ(edge->start_t(), 0.0);
    EXPECT_EQ(edge->end_t(), 1.0);
    for (double t : {0.0, 0.25, 0.6, 1.0}) {
        QV_vec3 at[3];
        ASSERT_TRUE(edge->curve()->evaluate(t, 2, at));
        expect_vec(at[0], 2 * t, 4 * t * (1 - t), 0);
        expect_vec(at[1], 2, 4 - 8 * t, 0);
        expect_vec(at[2], 0, -8, 0);
    }
    QV_vec3 at[1];
    EXPECT_FALSE(edge->curve()->evaluate(1.5, 0, at));
}

TEST_F(bspline_edge, a_rational_quarter_circle_stays_on_the_circle)
{
    host::kernel_bspline b = parabola();
    b.points = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    b.weights = {1, std::sqrt(0.5), 1};
    TPX_edge* edge = add(b);
    ASSERT_NE(edge, nullptr);
    for (double t : {0.0, 0.2, 0.5, 0.9}) {
        QV_vec3 at[3];
        ASSERT_TRUE(edge->curve()->evaluate(t, 2, at));
        // |C| = 1, so C.C' = 0 and its derivative |C'|^2 + C.C'' = 0.
        EXPECT_NEAR(at[0].length(), 1.0, 1e-12) << t;
        EXPECT_NEAR(at[0] % at[1], 0.0, 1e-12) << t;
        EXPECT_NEAR(at[1] % at[1] + at[0] % at[2], 0.0, 1e-12) << t;
    }
    QV_vec3 mid[1];
    ASSERT_TRUE(edge->curve()->evaluate(0.5, 0, mid));
    expect_vec(mid[0], std::sqrt(0.5), std::sqrt(0.5), 0);
}

TEST_F(bspline_edge, a_polygon_becomes_a_compound_edge_of_its_spans)
{
    host::kernel_bspline b;
    b.degree = 1;
    b.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    b.knots = {0, 1, 2, 3};
    b.multiplicities = {2, 1, 1, 2};
    b.range[1] = 3.0;
    TPX_edge* edge = add(b);
    ASSERT_NE(edge, nullptr);
    ASSERT_EQ(edge->identify(), TPX_COMPOUND_EDGE);
    auto* compound = static_cast<TPX_compound_edge*>(edge);
    ASSERT_EQ(compound->piece_count(), 3);
    const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The children are straight edges between the corners, on no host
    // geometry and with tags of their own.
    for (int i = 0; i < 3; ++i) {
        TPX_edge* piece = compound->piece(i);
        EXPECT_EQ(piece->identify(), TPX_LINEAR_EDGE);
        EXPECT_EQ(piece->parent_edge(), compound);
        EXPECT_EQ(piece->get_ap(), nullptr);
        EXPECT_NE(piece->get_tag(), edge->get_tag());
        expect_vec(piece->local_start_cvec().pvec(), corners[i][0], corners[i][1], 0);
        expect_vec(piece->local_end_cvec().pvec(), corners[i + 1][0], corners[i + 1][1], 0);
    }
    EXPECT_TRUE(edge->is_hierarchically_analytic());
    // Cut to the edge's range: from half-way along the first span.
    b.range[0] = 0.5;
    auto* cut = static_cast<TPX_compound_edge*>(add(b));
    ASSERT_EQ(cut->piece_count(), 3);
    expect_vec(cut->piece(0)->local_start_cvec().pvec(), 0.5, 0, 0);
    // A polygon of one span stays one edge.
    b.points.resize(2);
    b.knots = {0, 1};
    b.multiplicities = {2, 2};
    b.range[1] = 1.0;
    b.range[0] = 0.0;
    EXPECT_EQ(add(b)->identify(), TPX_GENERIC_EDGE);
}

TEST_F(bspline_edge, invalid_data_creates_no_edge)
{
    struct row {
        const char* what;
        void (*spoil)(host::kernel_bspline&);
    } rows[] = {
        {"negative weight", [](host::kernel_bspline& b) { b.weights = {1, -1, 1}; }},
        {"weight count", [](host::kernel_bspline& b) { b.weights = {1, 1}; }},
        {"knot total", [](host::kernel_bspline& b) { b.multiplicities = {3, 2}; }},
        {"decreasing knots", [](host::kernel_bspline& b) {
             b.knots = {1, 0};
             b.range[0] = 1.0;
         }},
        {"degree", [](host::kernel_bspline& b) { b.degree = 0; }},
        {"range outside the knots", [](host::kernel_bspline& b) { b.range[1] = 2.0; }},
    };
    journal();
    for (const row& r : rows) {
        host::kernel_bspline b = parabola();
        r.spoil(b);
        const int before = world->edges.size();
        EXPECT_EQ(add(b, TPX_OUTCOME_ERROR), nullptr) << r.what;
        EXPECT_EQ(world->edges.size(), before) << r.what;
    }
    EXPECT_TRUE(journal_has("bspline curve ")) << capture.text;
}

TEST_F(bspline_edge, a_failing_host_answers_frustum_error)
{
    TPX_MDF_register md = host::kernel_host::model_data_functions();
    md.bspline_curve_data = [](TPX_AP*, TPX_AG*, TPX_BSPLINE_CURVE_INFO*, TPX_BSPLINE_CURVE_DATA*) {
        return TPX_F_OUTCOME_ERROR;
    };
    TPX_MD_register_frustum_functions(base, &md);
    EXPECT_EQ(add(parabola(), TPX_OUTCOME_FRUSTUM_ERROR), nullptr);
}

TEST_F(bspline_edge, data_checking_reports_ends_off_the_curve)
{
    journal();
    world->application_data_checking = 1;
    // The host's vertices are the end control points; moving the end vertex
    // puts it off the curve, a reversed range is reported before the ends.
    host::kernel_solid solid = test_support::bspline_edge_solid(parabola());
    solid.vertices[1].position = {2, 1, 0};
    host::kernel_solid& held = model.add(solid);
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(held.edges[0]), &node, TPX_EDGE_TYPE_BSPLINE),
              TPX_OUTCOME_OK);
    EXPECT_TRUE(journal_has(" bspline end point position is inconsistent with given parameter")) << capture.text;
    EXPECT_FALSE(journal_has(" bspline start point position")) << capture.text;
    capture.text.clear();
    host::kernel_bspline reversed = parabola();
    reversed.range[0] = 1.0;
    reversed.range[1] = 0.0;
    ASSERT_NE(add(reversed), nullptr);
    EXPECT_TRUE(journal_has(" bspline end parameter is not greater than start parameter")) << capture.text;
    EXPECT_FALSE(journal_has("position is inconsistent")) << capture.text;
}

TEST_F(bspline_edge, simplification_count_follows_the_mode)
{
    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_OFF;
    add(parabola());
    EXPECT_EQ(world->simplified_curve_count, 2);
    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_ALL;
    add(parabola());
    EXPECT_EQ(world->simplified_curve_count, 1);
}

using edge_tolerance = test_support::host_world;

TEST_F(edge_tolerance, tolerant_ends_reach_the_edge_and_mark_its_faces)
{
    host::kernel_solid box = host::kernel_host::box({0, 0, 0}, {1, 1, 1});
    box.edges[0].end_tolerances[1] = 1e-3;
    const host::kernel_handles handles = describe(box);
    auto* tolerant = static_cast<TPX_edge*>(cast_TPX_primitive(handles.edges[0]));
    EXPECT_FALSE(tolerant->is_start_tolerant());
    EXPECT_TRUE(tolerant->is_end_tolerant());
    EXPECT_EQ(tolerant->end_tolerance(), 1e-3);
    auto* exact = static_cast<TPX_edge*>(cast_TPX_primitive(handles.edges[1]));
    EXPECT_FALSE(exact->is_start_tolerant() || exact->is_end_tolerant());
    // Exactly the faces bounded by the tolerant edge are marked.
    for (std::size_t f = 0; f < box.faces.size(); ++f) {
        bool bounded = false;
        for (int e : box.faces[f].edges)
            bounded = bounded || e == 0;
        auto* face = static_cast<TPX_face*>(cast_TPX_primitive(handles.faces[f]));
        EXPECT_EQ((face->flags() & TPX_face::tolerant_edges_flag) != 0, bounded) << f;
    }
}

} // namespace
