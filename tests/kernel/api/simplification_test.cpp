// Simpler geometry recognised in the host's free-form edges and faces: a
// B-spline or generic curve that is a line or a circular arc, and a B-spline
// surface that is a plane, exchanged for the analytic kind under the same
// handle and tag; a simplified primitive goes back to its generic form.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_records.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/bspline_edge_solid.h"
#include "tests/kernel/api/host_world_fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double root_half = std::sqrt(0.5);

host::kernel_bspline bezier(std::vector<host::point3> points, std::vector<double> weights = {})
{
    host::kernel_bspline b;
    b.degree = static_cast<int>(points.size()) - 1;
    b.points = std::move(points);
    b.weights = std::move(weights);
    b.knots = {0, 1};
    b.multiplicities = {b.degree + 1, b.degree + 1};
    return b;
}

// The host's surface: a Bezier patch of the given degree in u, linear in v,
// control points with u slowest.
struct patch {
    int u_degree = 1;
    std::vector<double> points;
} host_patch;

TPX_F_OUTCOME surface_info(TPX_AP*, TPX_AG*, TPX_BSPLINE_SURFACE_INFO* info)
{
    *info = {host_patch.u_degree, 1, static_cast<int>(host_patch.points.size() / 3), 0, 2, 2, 2, 2, 0, 0, 0};
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME surface_data(TPX_AP*, TPX_AG*, TPX_BSPLINE_SURFACE_INFO*, TPX_BSPLINE_SURFACE_DATA* data)
{
    std::copy(host_patch.points.begin(), host_patch.points.end(), data->vertices);
    data->u_knots[0] = data->v_knots[0] = 0.0;
    data->u_knots[1] = data->v_knots[1] = 1.0;
    data->u_multiplicities[0] = data->u_multiplicities[1] = host_patch.u_degree + 1;
    data->v_multiplicities[0] = data->v_multiplicities[1] = 2;
    return TPX_F_OUTCOME_OK;
}

void expect_vec(const QV_vec3& v, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v.x, x, 1e-9) << what;
    EXPECT_NEAR(v.y, y, 1e-9) << what;
    EXPECT_NEAR(v.z, z, 1e-9) << what;
}

// The host's generic surface over [0, 1]^2: the plane (u, v, 2u), or with
// curved set the cylinder (u, v, u^2).
bool curved = false;

TPX_F_OUTCOME generic_point(TPX_AP*, TPX_AG*, double u, double v, int wanted, int* given, double* values)
{
    const double point[9] = {u, v, curved ? u * u : 2 * u, 1, 0, curved ? 2 * u : 2, 0, 1, 0};
    *given = wanted;
    std::copy(point, point + 3 * (wanted + 1) * (wanted + 2) / 2, values);
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME generic_range(TPX_AP*, TPX_AG*, double* u0, double* u1, double* v0, double* v1)
{
    *u0 = *v0 = 0.0;
    *u1 = *v1 = 1.0;
    return TPX_F_OUTCOME_OK;
}

class simplification : public test_support::host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        TPX_MDF_register md = host::kernel_host::model_data_functions();
        md.bspline_surface_info = surface_info;
        md.bspline_surface_data = surface_data;
        TPX_MD_register_frustum_functions(base, &md);
    }
    TPX_NODE* add_edge(const host::kernel_bspline& curve)
    {
        host::kernel_solid& solid = model.add(test_support::bspline_edge_solid(curve));
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(solid.edges[0]), &node, TPX_EDGE_TYPE_BSPLINE),
                  TPX_OUTCOME_OK);
        return node;
    }
    TPX_NODE* add_face(const patch& surface)
    {
        host_patch = surface;
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_face(base, reinterpret_cast<TPX_AG*>(&host_face), &node, TPX_FACE_TYPE_BSPLINE),
                  TPX_OUTCOME_OK);
        return node;
    }
    static TPX_edge* edge_of(TPX_NODE* node) { return static_cast<TPX_edge*>(node->primitive); }
    static TPX_face* face_of(TPX_NODE* node) { return static_cast<TPX_face*>(node->primitive); }
    bool listed(TPX_edge* edge) const
    {
        for (std::int32_t i = 0; i < world->edges.size(); ++i) {
            TPX_edge* e = nullptr;
            if (world->edges.examine(&e, i) && e == edge)
                return true;
        }
        return false;
    }

    int host_face = 0;
};

TEST_F(simplification, bspline_curves_that_are_lines_or_arcs_become_analytic_edges)
{
    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_ALL;
    struct row {
        const char* what;
        host::kernel_bspline curve;
        TPX_primitive_type kind;
    } rows[] = {
        {"line", bezier({{0, 0, 0}, {1, 1, 0}, {3, 3, 0}}), TPX_LINEAR_EDGE},
        {"quarter circle", bezier({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, root_half, 1}), TPX_CIRCULAR_EDGE},
        {"parabola", bezier({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}), TPX_GENERIC_EDGE},
        {"cubic in space", bezier({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}), TPX_GENERIC_EDGE},
    };
    for (const row& r : rows) {
        TPX_NODE* node = add_edge(r.curve);
        ASSERT_NE(node, nullptr) << r.what;
        TPX_edge* edge = edge_of(node);
        EXPECT_EQ(edge->identify(), r.kind) << r.what;
        EXPECT_EQ(edge->get_tpx_node_int(), node) << r.what;
        EXPECT_EQ(edge->get_tag(), world->tag_counter) << r.what;
        EXPECT_TRUE(listed(edge)) << r.what;
        EXPECT_EQ(edge->is_simplified(), r.kind != TPX_GENERIC_EDGE) << r.what;
        if (edge->is_simplified()) {
            EXPECT_EQ(edge->simplification_data()->original_type, QV_BSPLINE_CURVE) << r.what;
            EXPECT_EQ(edge->simplification_data()->start_t, 0.0) << r.what;
            EXPECT_EQ(edge->simplification_data()->end_t, 1.0) << r.what;
        }
    }
    EXPECT_EQ(world->edges.size(), 4);
    EXPECT_EQ(world->simplified_curve_count, 1);
}

TEST_F(simplification, the_line_and_circle_found_are_those_of_the_curve)
{
    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED;
    TPX_edge* line = edge_of(add_edge(bezier({{0, 0, 0}, {1, 1, 0}, {3, 3, 0}})));
    ASSERT_EQ(line->identify(), TPX_LINEAR_EDGE);
    const QV_ray3 ray = static_cast<QV_line*>(line->curve())->ray();
    expect_vec(ray.direction, root_half, root_half, 0, "line direction");
    expect_vec(line->local_end_cvec().pvec(), 3, 3, 0, "line end");

    // The arc from (0, 1) to (1, 0) runs clockwise about +z: the circle
    // turns about -z, starting at parameter 0 at the edge's start.
    TPX_edge* arc = edge_of(add_edge(bezier({{0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, {1, root_half, 1})));
    ASSERT_EQ(arc->identify(), TPX_CIRCULAR_EDGE);
    const QV_cir3 circle = static_cast<QV_circle*>(arc->curve())->local_cir();
    expect_vec(circle.centre(), 0, 0, 0, "centre");
    expect_vec(circle.axis(), 0, 0, -1, "axis");
    EXPECT_NEAR(circle.radius, 2.0, 1e-9);
    EXPECT_NEAR(arc->start_t(), 0.0, 1e-12);
    EXPECT_NEAR(arc->end_t(), M_PI / 2, 1e-9);
    QV_vec3 at[1];
    ASSERT_TRUE(arc->curve()->evaluate(M_PI / 4, 0, at));
    expect_vec(at[0], 2 * root_half, 2 * root_half, 0, "arc middle");
}

TEST_F(simplification, with_curve_simplification_off_the_edge_stays_generic)
{
    TPX_edge* edge = edge_of(add_edge(bezier({{0, 0, 0}, {1, 1, 0}, {3, 3, 0}})));
    EXPECT_EQ(edge->identify(), TPX_GENERIC_EDGE);
    EXPECT_FALSE(edge->is_simplified());
    EXPECT_EQ(world->simplified_curve_count, 2);
}

TEST_F(simplification, a_generic_edge_the_host_evaluates_as_a_line_becomes_linear)
{
    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_ALL;
    host::kernel_solid solid;
    solid.vertices = {{{1, 2, 3}}, {{4, 6, 3}}};
    solid.edges.push_back(host::kernel_edge{0, 1, host::kernel_edge_kind::generic});
    host::kernel_solid& held = model.add(solid);
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(held.edges[0]), &node, TPX_EDGE_TYPE_GENERIC),
              TPX_OUTCOME_OK);
    TPX_edge* edge = edge_of(node);
    ASSERT_EQ(edge->identify(), TPX_LINEAR_EDGE);
    EXPECT_EQ(edge->simplification_data()->original_type, QV_GENCURVE);
    expect_vec(static_cast<QV_line*>(edge->curve())->ray().direction, 0.6, 0.8, 0, "direction");
}

TEST_F(simplification, a_simplified_edge_goes_back_to_its_bspline_when_simplification_is_off)
{
    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_ALL;
    TPX_NODE* node = add_edge(bezier({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, root_half, 1}));
    ASSERT_EQ(edge_of(node)->identify(), TPX_CIRCULAR_EDGE);
    TPX_edge* copy = nullptr;
    ASSERT_TRUE(world->generic_copy_of_edge(edge_of(node), &copy));
    ASSERT_NE(copy, edge_of(node));
    EXPECT_EQ(copy->curve()->identify(), QV_BSPLINE_CURVE);
    TPX_delete(copy);

    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_OFF;
    TPX_edge* edge = edge_of(node);
    EXPECT_TRUE(world->simplify_edge(&edge));
    EXPECT_EQ(edge, edge_of(node));
    EXPECT_EQ(edge->identify(), TPX_GENERIC_EDGE);
    EXPECT_FALSE(edge->is_simplified());
    EXPECT_TRUE(listed(edge));
    QV_vec3 at[1];
    ASSERT_TRUE(edge->curve()->evaluate(0.5, 0, at));
    expect_vec(at[0], root_half, root_half, 0, "rational middle");
    // An unsimplified edge has no generic copy.
    EXPECT_FALSE(world->generic_copy_of_edge(edge, &copy));
    EXPECT_EQ(copy, edge);
}

TEST_F(simplification, simplifying_a_described_solid_keeps_its_fins_and_set_lists)
{
    // A box whose bottom front edge the host gives as a straight B-spline.
    host::kernel_solid box = host::kernel_host::box({0, 0, 0}, {2, 1, 1});
    host::kernel_edge& spline = box.edges[0];
    spline.kind = host::kernel_edge_kind::bspline;
    spline.bspline = bezier({box.vertices[static_cast<std::size_t>(spline.start)].position,
                             box.vertices[static_cast<std::size_t>(spline.end)].position});
    spline.bspline.degree = 1;
    const host::kernel_handles handles = describe(box);
    TPX_edge* before = edge_of(handles.edges[0]);
    ASSERT_EQ(before->identify(), TPX_GENERIC_EDGE);
    ASSERT_NE(before->first_fin(), nullptr);
    TPX_set* set = before->set();
    ASSERT_NE(set, nullptr);

    world->curve_simplification = TPX_CURVE_SIMPLIFICATION_ALL;
    // Curves left out: the edge stays as the host gave it.
    EXPECT_TRUE(set->simplify_primitives(false, true));
    EXPECT_EQ(edge_of(handles.edges[0]), before);
    EXPECT_TRUE(world->simplify_all(true, true));
    TPX_edge* after = edge_of(handles.edges[0]);
    ASSERT_EQ(after->identify(), TPX_LINEAR_EDGE);
    EXPECT_EQ(after->set(), set);
    int fins = 0;
    for (TPX_fin* fin = after->first_fin(); fin && fins < 4;
         fin = fin->next() == after->first_fin() ? nullptr : fin->next()) {
        EXPECT_EQ(fin->edge(), after);
        ++fins;
    }
    EXPECT_EQ(fins, 2);
    bool in_set = false;
    for (std::int32_t i = 0; i < set->edges().size(); ++i) {
        TPX_edge* e = nullptr;
        set->edges().examine(&e, i);
        EXPECT_NE(e, before);
        in_set = in_set || e == after;
    }
    EXPECT_TRUE(in_set);
    EXPECT_TRUE(listed(after));
    EXPECT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
}

TEST_F(simplification, bspline_surfaces_that_are_planes_become_planar_faces)
{
    world->surface_simplification = TPX_SURFACE_SIMPLIFICATION_ON;
    struct row {
        const char* what;
        patch surface;
        TPX_primitive_type kind;
    } rows[] = {
        // S(u, v) = (u, v, 1 + u).
        {"bilinear plane", {1, {0, 0, 1, 0, 1, 1, 1, 0, 2, 1, 1, 2}}, TPX_PLANAR_FACE},
        // Unevenly spaced rows in z = 0.
        {"quadratic plane", {2, {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 3, 0, 0, 3, 1, 0}}, TPX_PLANAR_FACE},
        // z = 4u(1 - u).
        {"parabolic cylinder", {2, {0, 0, 0, 0, 1, 0, 1, 0, 2, 1, 1, 2, 2, 0, 0, 2, 1, 0}}, TPX_GENERIC_FACE},
    };
    std::vector<TPX_NODE*> nodes;
    for (const row& r : rows) {
        TPX_NODE* node = add_face(r.surface);
        ASSERT_NE(node, nullptr) << r.what;
        nodes.push_back(node);
        TPX_face* face = face_of(node);
        EXPECT_EQ(face->identify(), r.kind) << r.what;
        EXPECT_EQ(face->get_tpx_node_int(), node) << r.what;
        EXPECT_EQ(face->is_simplified(), r.kind == TPX_PLANAR_FACE) << r.what;
        EXPECT_FALSE(face->get_simp_reversed()) << r.what;
    }
    EXPECT_EQ(world->faces.size(), 3);
    // The first plane's normal runs as the patch's: (1, 0, 1) x (0, 1, 0).
    TPX_face* first = face_of(nodes[0]);
    QV_vec3 at[3];
    ASSERT_TRUE(first->surface()->evaluate(0.0, 0.0, 1, at));
    QV_vec3 normal = at[1] * at[2];
    ASSERT_TRUE(normal.normalise());
    expect_vec(normal, -root_half, 0, root_half, "plane normal");
    EXPECT_NEAR((at[0] - QV_vec3(0, 0, 1)) % normal, 0.0, 1e-12);
}

TEST_F(simplification, a_planar_face_goes_back_to_its_bspline_and_keeps_its_fins)
{
    TPX_NODE* node = add_face({1, {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0}});
    ASSERT_EQ(face_of(node)->identify(), TPX_GENERIC_FACE);
    host::kernel_solid& solid = model.add(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_NODE* edge_node = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(solid.edges[0]), &edge_node, TPX_EDGE_TYPE_UNKNOWN),
              TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_edge_to_face(base, edge_node, node, TPX_EDGE_FACE_SENSE_LEFT_SIDED, -1, -1), TPX_OUTCOME_OK);

    world->surface_simplification = TPX_SURFACE_SIMPLIFICATION_ON;
    TPX_face* face = face_of(node);
    ASSERT_TRUE(world->simplify_face(&face));
    ASSERT_EQ(face, face_of(node));
    EXPECT_EQ(face->identify(), TPX_PLANAR_FACE);
    ASSERT_EQ(face->get_fins().size(), 1);
    TPX_fin* fin = nullptr;
    face->get_fins().examine(&fin, 0);
    EXPECT_EQ(fin->face(), face);
    EXPECT_EQ(fin->sense(), TPX_EDGE_FACE_SENSE_LEFT_SIDED);

    world->surface_simplification = TPX_SURFACE_SIMPLIFICATION_OFF;
    ASSERT_TRUE(world->simplify_face(&face));
    EXPECT_EQ(face, face_of(node));
    EXPECT_EQ(face->identify(), TPX_GENERIC_FACE);
    EXPECT_EQ(face->surface()->identify(), QV_BSPLINE_SURFACE);
    EXPECT_EQ(fin->face(), face);
    EXPECT_EQ(world->faces.size(), 1);
}

TEST_F(simplification, resimplifying_asks_only_generic_and_bspline_primitives)
{
    host::kernel_solid& solid = model.add(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(solid.edges[0]), &node, TPX_EDGE_TYPE_UNKNOWN),
              TPX_OUTCOME_OK);
    TPX_edge* line = edge_of(node);
    EXPECT_FALSE(world->resimplify_edge(&line, nullptr, nullptr, false));
    EXPECT_FALSE(world->simplify_edge(&line)); // analytic already

    TPX_edge* spline = edge_of(add_edge(bezier({{0, 0, 0}, {1, 1, 0}, {3, 3, 0}})));
    ASSERT_EQ(spline->identify(), TPX_GENERIC_EDGE);
    EXPECT_TRUE(world->resimplify_edge(&spline, nullptr, nullptr, false));
    EXPECT_EQ(spline->identify(), TPX_LINEAR_EDGE);
}

TEST_F(simplification, a_generic_surface_the_host_evaluates_as_a_plane_becomes_planar)
{
    world->surface_simplification = TPX_SURFACE_SIMPLIFICATION_ON;
    auto add_generic = [this] {
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_face(base, reinterpret_cast<TPX_AG*>(&host_face), &node, TPX_FACE_TYPE_GENERIC),
                  TPX_OUTCOME_OK);
        return face_of(node);
    };
    // Without the host's parameter range nothing is sampled.
    EXPECT_EQ(add_generic()->identify(), TPX_GENERIC_FACE);

    TPX_MDF_register md = host::kernel_host::model_data_functions();
    md.generic_surface_point_of_parameters = generic_point;
    md.generic_face_parameter_range = generic_range;
    TPX_MD_register_frustum_functions(base, &md);
    curved = false;
    TPX_face* plane = add_generic();
    ASSERT_EQ(plane->identify(), TPX_PLANAR_FACE);
    EXPECT_EQ(plane->simplification_data()->original_type, QV_GENSURFACE);
    // (1, 0, 2) x (0, 1, 0) = (-2, 0, 1).
    QV_vec3 at[3];
    ASSERT_TRUE(plane->surface()->evaluate(0.0, 0.0, 1, at));
    QV_vec3 normal = at[1] * at[2];
    ASSERT_TRUE(normal.normalise());
    expect_vec(normal, -2 / std::sqrt(5.0), 0, 1 / std::sqrt(5.0), "normal");
    curved = true;
    EXPECT_EQ(add_generic()->identify(), TPX_GENERIC_FACE);
}

} // namespace
