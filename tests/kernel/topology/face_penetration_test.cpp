// The penetration pre-test between two faces: which face answers, and that
// asking never bounces between two faces that pass the question on.

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/geometry_base.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/svec.h"
#include "kernel/topology/face.h"
#include "tests/kernel/topology/owning_test_world.h"

#include <vector>

namespace {

class face_penetration : public owning_test_world {
protected:
    void SetUp() override
    {
        geometry_test_world::SetUp();
        const QV_vec3 o(0, 0, 0), z(0, 0, 1), x(1, 0, 0);
        faces = {
            keep(TPX_new<TPX_planar_face>(nullptr, 1, TPX_new<QV_plane>(nullptr, world, o, z, x), world, nullptr)),
            keep(TPX_new<TPX_cylindrical_face>(nullptr, 2, TPX_new<QV_cylinder>(nullptr, world, o, z, 1.0, x), world,
                                               nullptr)),
            keep(TPX_new<TPX_spherical_face>(nullptr, 3, TPX_new<QV_sphere>(nullptr, world, o, 1.0, z, x), world,
                                             nullptr)),
            keep(TPX_new<TPX_conical_face>(nullptr, 4, TPX_new<QV_cone>(nullptr, world, o, 1.0, z, 0.5, 0.8, x),
                                           world, nullptr)),
            keep(TPX_new<TPX_toroidal_face>(nullptr, 5, TPX_new<QV_torus>(nullptr, world, o, z, 2.0, 0.5, x, false),
                                            world, nullptr)),
        };
    }
    // Asks the face about the other through the form for the other's kind;
    // kind 8 asks through the form for a face in general.
    static bool ask(TPX_face* face, TPX_face* other, int kind, QV_svec& p, QV_answer& a, QV_svec& q, QV_answer& b)
    {
        switch (kind) {
        case TPX_PLANAR_FACE:
            return face->may_penetrate_with(static_cast<TPX_planar_face*>(other), p, a, q, b);
        case TPX_CYLINDRICAL_FACE:
            return face->may_penetrate_with(static_cast<TPX_cylindrical_face*>(other), p, a, q, b);
        case TPX_SPHERICAL_FACE:
            return face->may_penetrate_with(static_cast<TPX_spherical_face*>(other), p, a, q, b);
        case TPX_CONICAL_FACE:
            return face->may_penetrate_with(static_cast<TPX_conical_face*>(other), p, a, q, b);
        case TPX_TOROIDAL_FACE:
            return face->may_penetrate_with(static_cast<TPX_toroidal_face*>(other), p, a, q, b);
        default:
            return face->may_penetrate_with(other, p, a, q, b);
        }
    }

    std::vector<TPX_face*> faces;
};

TEST_F(face_penetration, every_pair_may_penetrate_and_no_points_are_invented)
{
    // No face kind here measures its surfaces yet, so every pair may meet,
    // and an answer without points leaves both points and answers alone.
    // Pairs of kinds that pass the question on (sphere, cone, torus) must
    // still end: each hands it only to a plane or a cylinder.
    for (TPX_face* face : faces) {
        for (TPX_face* other : faces) {
            for (const int kind : {static_cast<int>(other->identify()), static_cast<int>(TPX_FACE)}) {
                QV_svec p, q;
                QV_answer a = QV_NO, b = QV_NO;
                EXPECT_TRUE(ask(face, other, kind, p, a, q, b)) << face->identify() << " " << kind;
                EXPECT_FALSE(p.valid());
                EXPECT_FALSE(q.valid());
                EXPECT_EQ(a, QV_NO);
                EXPECT_EQ(b, QV_NO);
            }
        }
    }
}

TEST_F(face_penetration, a_face_in_general_hides_nothing_of_an_edge)
{
    // The lists are not touched: a null list would crash a face that wrote.
    for (TPX_face* face : faces) {
        face->segment_bcurve_in_view(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
        bool stop = false;
        face->loop_segment_bcurve_in_view(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &stop, nullptr,
                                          nullptr);
        EXPECT_FALSE(stop);
    }
}

} // namespace
