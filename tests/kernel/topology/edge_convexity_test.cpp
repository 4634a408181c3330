// Convexity of an edge between two planar faces: a block edge along x,
// with the top face in z = 0 (material below) and the side face in y = 0
// (material at y > 0), so that the block lies in y >= 0, z <= 0.

#include "kernel/foundation/view.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using convexity = TPX_edge::QV_convexity;

class edge_convexity : public geometry_test_world {
protected:
    template <class T> T* keep(T* primitive)
    {
        owned.emplace_back(primitive, [](TPX_primitive* p) { TPX_delete(p); });
        return primitive;
    }
    template <class Edge> Edge* edge_along_x()
    {
        auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
        return keep(TPX_new<Edge>(nullptr, 1, line, QV_cvec(line, QV_vec3(0, 0, 0)), QV_cvec(line, QV_vec3(4, 0, 0)),
                                  world, nullptr));
    }
    // A planar face through the origin with the stored normal and sense code
    // (2 material normal along the surface normal, 3 opposite, 0 unknown).
    TPX_face* face(const QV_vec3& normal, int sense_code)
    {
        const QV_vec3 x(1, 0, 0);
        auto* plane = TPX_new<QV_plane>(nullptr, world, QV_vec3(0, 0, 0), normal, x);
        TPX_face* made = keep(TPX_new<TPX_planar_face>(nullptr, 2, plane, world, nullptr));
        made->set_sense(sense_code);
        return made;
    }
    static TPX_fin* attach(TPX_edge* edge, TPX_face* on, int sense)
    {
        auto* fin = TPX_new<TPX_fin>(on, edge, sense, 0, 0);
        on->add_fin(fin);
        return fin;
    }
    void TearDown() override
    {
        owned.clear();
        geometry_test_world::TearDown();
    }

    std::vector<std::unique_ptr<TPX_primitive, void (*)(TPX_primitive*)>> owned;
};

TEST_F(edge_convexity, two_planar_faces_answer_from_their_normals_and_fins)
{
    struct row {
        const char* what;
        QV_vec3 top_normal;
        int top_code, top_fin;
        QV_vec3 side_normal;
        int side_code, side_fin;
        convexity expected;
    };
    const QV_vec3 up(0, 0, 1), down(0, 0, -1), out(0, -1, 0), in(0, 1, 0);
    const row rows[] = {
        // (N1 x N2) . t = ((0,0,1) x (0,-1,0)) . (1,0,0) = 1 > 0.
        {"block edge", up, 2, 1, out, 2, -1, TPX_edge::QV_CONVEXITY_CONVEX},
        // Both fins reversed: the side face becomes the first, the sign turns.
        {"both fins reversed", up, 2, -1, out, 2, 1, TPX_edge::QV_CONVEXITY_CONCAVE},
        // A surface normal opposite the material, told by the face's sense.
        {"side surface turned round", up, 2, 1, in, 3, 1, TPX_edge::QV_CONVEXITY_CONVEX},
        {"both surfaces turned round", down, 3, -1, in, 3, 1, TPX_edge::QV_CONVEXITY_CONVEX},
        // The faces run the edge the same way.
        {"fins alike", up, 2, 1, out, 2, 1, TPX_edge::QV_CONVEXITY_UNKNOWN},
        {"unknown face sense", up, 0, 1, out, 2, -1, TPX_edge::QV_CONVEXITY_UNKNOWN},
        // Coplanar faces: parallel normals, no curvature to decide by.
        {"coplanar faces", up, 2, 1, up, 2, -1, TPX_edge::QV_CONVEXITY_UNKNOWN},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        TPX_edge* edge = edge_along_x<TPX_edge>();
        attach(edge, face(r.top_normal, r.top_code), r.top_fin);
        attach(edge, face(r.side_normal, r.side_code), r.side_fin);
        EXPECT_EQ(edge->get_convexity(), r.expected);
        EXPECT_EQ(edge->get_cached_convexity(), r.expected);
        EXPECT_EQ(edge->convex_convexity(), r.expected == TPX_edge::QV_CONVEXITY_CONVEX);
        EXPECT_EQ(edge->concave_convexity(), r.expected == TPX_edge::QV_CONVEXITY_CONCAVE);
    }
}

TEST_F(edge_convexity, only_an_edge_of_two_fins_is_decided)
{
    const QV_vec3 up(0, 0, 1), out(0, -1, 0);
    TPX_edge* edge = edge_along_x<TPX_edge>();
    EXPECT_EQ(edge->convexity(), TPX_edge::QV_CONVEXITY_UNKNOWN);
    attach(edge, face(up, 2), 1);
    EXPECT_EQ(edge->convexity(), TPX_edge::QV_CONVEXITY_UNKNOWN);
    attach(edge, face(out, 2), -1);
    EXPECT_EQ(edge->convexity(), TPX_edge::QV_CONVEXITY_CONVEX);
    attach(edge, face(out, 2), -1);
    EXPECT_EQ(edge->convexity(), TPX_edge::QV_CONVEXITY_UNKNOWN);
}

TEST_F(edge_convexity, outputs_and_a_point_on_the_edge)
{
    TPX_edge* edge = edge_along_x<TPX_edge>();
    attach(edge, face(QV_vec3(0, 0, 1), 2), 1);
    attach(edge, face(QV_vec3(0, 1, 0), 3), 1);
    QV_vec3 n1, n2, t;
    const QV_vec3 point(3, 0, 0);
    EXPECT_EQ(edge->convexity(&point, &n1, &n2, &t), TPX_edge::QV_CONVEXITY_CONVEX);
    EXPECT_NEAR((n1 - QV_vec3(0, 0, 1)).length(), 0.0, 1e-12);
    EXPECT_NEAR((n2 - QV_vec3(0, -1, 0)).length(), 0.0, 1e-12); // the material normal
    EXPECT_NEAR((t - QV_vec3(1, 0, 0)).length(), 0.0, 1e-12);

    // Seen obliquely, the tangent is taken across the line of sight.
    QV_view view(world->res);
    view.set_view(QV_vec3(1, 0, 1), false);
    EXPECT_EQ(edge->convexity(nullptr, nullptr, nullptr, &t, &view), TPX_edge::QV_CONVEXITY_CONVEX);
    const double r = 1.0 / std::sqrt(2.0);
    EXPECT_NEAR((t - QV_vec3(r, 0, -r)).length(), 0.0, 1e-12);
    // Seen along the edge, the tangent stays as it is.
    view.set_view(QV_vec3(1, 0, 0), false);
    edge->convexity(nullptr, nullptr, nullptr, &t, &view);
    EXPECT_NEAR((t - QV_vec3(1, 0, 0)).length(), 0.0, 1e-12);
}

TEST_F(edge_convexity, a_straight_edge_keeps_its_first_answer)
{
    auto* straight = edge_along_x<TPX_linear_edge>();
    auto* plain = edge_along_x<TPX_edge>();
    TPX_fin* fins[4] = {attach(straight, face(QV_vec3(0, 0, 1), 2), 1),
                        attach(straight, face(QV_vec3(0, -1, 0), 2), -1),
                        attach(plain, face(QV_vec3(0, 0, 1), 2), 1), attach(plain, face(QV_vec3(0, -1, 0), 2), -1)};
    EXPECT_FALSE(straight->is_convexity_cached());
    EXPECT_EQ(straight->get_convexity(), TPX_edge::QV_CONVEXITY_CONVEX);
    EXPECT_TRUE(straight->is_convexity_cached());
    EXPECT_FALSE(plain->is_convexity_cached());
    EXPECT_EQ(plain->get_convexity(), TPX_edge::QV_CONVEXITY_CONVEX);
    for (TPX_fin* fin : fins)
        fin->set_sense(-fin->raw_sense());
    EXPECT_EQ(straight->get_convexity(), TPX_edge::QV_CONVEXITY_CONVEX);
    EXPECT_EQ(straight->get_cached_convexity(), TPX_edge::QV_CONVEXITY_CONVEX);
    EXPECT_EQ(plain->get_convexity(), TPX_edge::QV_CONVEXITY_CONCAVE);
}

} // namespace
