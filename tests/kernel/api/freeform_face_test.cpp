// Faces on B-spline, facet and generic surfaces: the B-spline surface loads
// and checks the host's data and is evaluated here; facet and generic faces
// keep the host's surface for later questions.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_records.h"
#include "kernel/geometry/bspline_surface.h"
#include "kernel/topology/face.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"

#include <algorithm>
#include <vector>

namespace {

// The host's surface: S(u, v) = (2u, v, 4u(1 - u)), quadratic in u and
// linear in v over [0, 1]^2, control points with u slowest.
struct patch {
    int u_degree = 2;
    std::vector<double> points = {0, 0, 0, 0, 1, 0, 1, 0, 2, 1, 1, 2, 2, 0, 0, 2, 1, 0};
    std::vector<double> weights;
    std::vector<double> u_knots = {0, 1};
    std::vector<int> u_multiplicities = {3, 3};
} host_patch;

TPX_F_OUTCOME surface_info(TPX_AP*, TPX_AG*, TPX_BSPLINE_SURFACE_INFO* info)
{
    *info = {host_patch.u_degree, 1, static_cast<int>(host_patch.points.size() / 3),
             static_cast<int>(host_patch.weights.size()), static_cast<int>(host_patch.u_knots.size()),
             static_cast<int>(host_patch.u_multiplicities.size()), 2, 2, 0, 0,
             host_patch.weights.empty() ? 0 : 1};
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME surface_data(TPX_AP*, TPX_AG*, TPX_BSPLINE_SURFACE_INFO*, TPX_BSPLINE_SURFACE_DATA* data)
{
    std::copy(host_patch.points.begin(), host_patch.points.end(), data->vertices);
    std::copy(host_patch.weights.begin(), host_patch.weights.end(), data->weights);
    std::copy(host_patch.u_knots.begin(), host_patch.u_knots.end(), data->u_knots);
    std::copy(host_patch.u_multiplicities.begin(), host_patch.u_multiplicities.end(), data->u_multiplicities);
    data->v_knots[0] = 0.0;
    data->v_knots[1] = 1.0;
    data->v_multiplicities[0] = data->v_multiplicities[1] = 2;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME rolling_ball(TPX_AP*, TPX_AG*, int* flag, double* radius, TPX_AG** spine, TPX_F_SPINE_CURVE_TYPE*)
{
    *flag = 1;
    *radius = 0.5;
    *spine = nullptr;
    return TPX_F_OUTCOME_OK;
}

class freeform_face : public test_support::host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        host_patch = patch{};
        md = host::kernel_host::model_data_functions();
        md.bspline_surface_info = surface_info;
        md.bspline_surface_data = surface_data;
        TPX_MD_register_frustum_functions(base, &md);
    }
    TPX_face* add(TPX_FACE_TYPE type, TPX_OUTCOME expected = TPX_OUTCOME_OK)
    {
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_face(base, reinterpret_cast<TPX_AG*>(&host_face), &node, type), expected);
        return node ? cast_TPX_face(node) : nullptr;
    }

    TPX_MDF_register md{};
    int host_face = 0;
};

TEST_F(freeform_face, a_bspline_face_evaluates_its_surface)
{
    TPX_face* face = add(TPX_FACE_TYPE_BSPLINE);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->identify(), TPX_GENERIC_FACE);
    ASSERT_EQ(face->surface()->identify(), QV_BSPLINE_SURFACE);
    const double cases[][2] = {{0.0, 0.0}, {0.3, 0.8}, {1.0, 0.5}, {0.75, 1.0}};
    for (const auto& c : cases) {
        const double u = c[0], v = c[1];
        QV_vec3 at[3];
        ASSERT_TRUE(face->surface()->evaluate(u, v, 1, at));
        EXPECT_NEAR(at[0].x, 2 * u, 1e-12);
        EXPECT_NEAR(at[0].y, v, 1e-12);
        EXPECT_NEAR(at[0].z, 4 * u * (1 - u), 1e-12);
        EXPECT_NEAR(at[1].x, 2.0, 1e-12);
        EXPECT_NEAR(at[1].z, 4 - 8 * u, 1e-12);
        EXPECT_NEAR(at[2].y, 1.0, 1e-12);
        EXPECT_NEAR(at[2].z, 0.0, 1e-12);
    }
    QV_vec3 at[1];
    EXPECT_FALSE(face->surface()->evaluate(0.5, 1.5, 0, at));
}

TEST_F(freeform_face, weights_make_the_surface_rational)
{
    // Equal weights leave the surface as it is; a heavier middle row pulls
    // it towards that row.
    host_patch.weights = {3, 3, 3, 3, 3, 3};
    TPX_face* same = add(TPX_FACE_TYPE_BSPLINE);
    host_patch.weights = {1, 1, 2, 2, 1, 1};
    TPX_face* pulled = add(TPX_FACE_TYPE_BSPLINE);
    ASSERT_TRUE(same && pulled);
    QV_vec3 a[1], b[1];
    ASSERT_TRUE(same->surface()->evaluate(0.5, 0.5, 0, a));
    ASSERT_TRUE(pulled->surface()->evaluate(0.5, 0.5, 0, b));
    EXPECT_NEAR(a[0].z, 1.0, 1e-12);
    // Basis 1/4, 1/2, 1/4 at u = 1/2: z = (2 * 2 * 1/2) / (1/4 + 1 + 1/4).
    EXPECT_NEAR(b[0].z, 2.0 / 1.5, 1e-12);
    EXPECT_NEAR(b[0].x, (2 * 0.5 + 2 * 0.25) / 1.5, 1e-12);
}

TEST_F(freeform_face, invalid_data_creates_no_face)
{
    struct row {
        const char* what;
        void (*spoil)(patch&);
    } rows[] = {
        {"point count", [](patch& p) { p.points.resize(12); }},
        {"weight", [](patch& p) { p.weights = {1, 1, 0, 1, 1, 1}; }},
        {"multiplicity", [](patch& p) { p.u_multiplicities = {4, 3}; }},
        {"degree", [](patch& p) { p.u_degree = 0; }},
    };
    for (const row& r : rows) {
        host_patch = patch{};
        r.spoil(host_patch);
        const int before = world->faces.size();
        EXPECT_EQ(add(TPX_FACE_TYPE_BSPLINE, TPX_OUTCOME_ERROR), nullptr) << r.what;
        EXPECT_EQ(world->faces.size(), before) << r.what;
    }
    md.bspline_surface_data = nullptr;
    TPX_MD_register_frustum_functions(base, &md);
    EXPECT_EQ(add(TPX_FACE_TYPE_BSPLINE, TPX_OUTCOME_FRUSTUM_ERROR), nullptr);
}

TEST_F(freeform_face, facet_and_generic_faces_keep_the_hosts_surface)
{
    TPX_face* facets = add(TPX_FACE_TYPE_FACET);
    ASSERT_NE(facets, nullptr);
    EXPECT_EQ(facets->identify(), TPX_FACETTED_FACE);
    EXPECT_EQ(facets->surface()->identify(), QV_NETSURFACE);
    TPX_face* generic = add(TPX_FACE_TYPE_GENERIC);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->identify(), TPX_GENERIC_FACE);
    EXPECT_EQ(generic->surface()->identify(), QV_GENSURFACE);
    EXPECT_EQ(world->faces.size(), 2);
}

TEST_F(freeform_face, simplification_count_follows_the_mode)
{
    const TPX_FACE_TYPE types[] = {TPX_FACE_TYPE_BSPLINE, TPX_FACE_TYPE_GENERIC};
    for (TPX_FACE_TYPE type : types) {
        world->surface_simplification = TPX_SURFACE_SIMPLIFICATION_OFF;
        add(type);
        EXPECT_EQ(world->simplified_surface_count, 2) << type;
        world->surface_simplification = TPX_SURFACE_SIMPLIFICATION_ON;
        add(type);
        EXPECT_EQ(world->simplified_surface_count, 1) << type;
    }
}

TEST_F(freeform_face, a_rolling_ball_whose_spine_cannot_be_read_is_kept_corrupt)
{
    // The host names no spine edge: its data cannot be read.
    md.generic_surface_is_rolling_ball = rolling_ball;
    TPX_MD_register_frustum_functions(base, &md);
    TPX_face* face = add(TPX_FACE_TYPE_GENERIC);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->identify(), TPX_GENERIC_FACE);
    EXPECT_EQ(face->corrupt_flags(), TPX_CORRUPT_FACE_DATA);
    EXPECT_EQ(world->faces.size(), 1);
    EXPECT_EQ(world->edges.size(), 0);
}

} // namespace
