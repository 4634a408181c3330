// Edges added to faces: a compound edge's pieces lie on the face while the
// compound edge keeps its own arc with the loop information, and a face whose
// simplified surface runs against the host's takes the other side.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/geometry_base.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"

namespace {

class edge_to_face : public test_support::host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        // A square polygon of three spans, and a plane for it to bound.
        host::kernel_solid solid;
        solid.vertices = {{{0, 0, 0}}, {{0, 1, 0}}};
        host::kernel_edge polygon{0, 1};
        polygon.kind = host::kernel_edge_kind::bspline;
        polygon.bspline.degree = 1;
        polygon.bspline.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        polygon.bspline.knots = {0, 1, 2, 3};
        polygon.bspline.multiplicities = {2, 1, 1, 2};
        polygon.bspline.range[1] = 3.0;
        solid.edges.push_back(polygon);
        solid.faces.push_back(host::kernel_face{{0, 0, 0}, {0, 0, 1}, {0}});
        host::kernel_solid& held = model.add(solid);
        EXPECT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(held.edges[0]), &edge, TPX_EDGE_TYPE_BSPLINE),
                  TPX_OUTCOME_OK);
        EXPECT_EQ(TPX_MD_add_face(base, host::kernel_host::ag(held.faces[0]), &face, TPX_FACE_TYPE_PLANE),
                  TPX_OUTCOME_OK);
    }
    TPX_compound_edge* compound() const { return static_cast<TPX_compound_edge*>(cast_TPX_primitive(edge)); }

    TPX_NODE* edge = nullptr;
    TPX_NODE* face = nullptr;
};

TEST_F(edge_to_face, a_compound_edges_pieces_bound_the_face)
{
    ASSERT_EQ(compound()->identify(), TPX_COMPOUND_EDGE);
    ASSERT_EQ(compound()->piece_count(), 3);
    ASSERT_EQ(TPX_MD_add_edge_to_face(base, edge, face, TPX_EDGE_FACE_SENSE_LEFT_SIDED, 2, 5), TPX_OUTCOME_OK);
    TPX_face* bounded = cast_TPX_face(face);
    ASSERT_EQ(bounded->get_fins().size(), 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        TPX_fin* fin = compound()->piece(i)->first_fin();
        ASSERT_NE(fin, nullptr) << i;
        EXPECT_EQ(fin->face(), bounded) << i;
        EXPECT_EQ(fin->sense(), TPX_EDGE_FACE_SENSE_LEFT_SIDED) << i;
        EXPECT_EQ(fin->loop_number(), -1) << i;
    }
    // The compound edge's own fin carries the loop and is not the face's.
    TPX_fin* own = compound()->first_fin();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->loop_number(), 2);
    EXPECT_EQ(own->loop_position(), 5);
    for (std::int32_t i = 0; i < 3; ++i) {
        TPX_fin* listed = nullptr;
        bounded->get_fins().examine(&listed, i);
        EXPECT_NE(listed, own);
    }
}

TEST_F(edge_to_face, a_compound_edge_inside_a_face_gives_one_prop_per_piece_once)
{
    ASSERT_EQ(TPX_MD_add_edge_to_face(base, edge, face, TPX_EDGE_FACE_SENSE_INSIDE, -1, -1), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_edge_to_face(base, edge, face, TPX_EDGE_FACE_SENSE_INSIDE, -1, -1), TPX_OUTCOME_OK);
    EXPECT_EQ(cast_TPX_face(face)->get_props().size(), 3);
    EXPECT_NE(compound()->first_prop(), nullptr);
}

TEST_F(edge_to_face, a_reversed_simplified_face_takes_the_other_side)
{
    struct row {
        TPX_SURFACE_SIMPLIFICATION mode;
        TPX_EDGE_FACE_SENSE given, kept;
    } rows[] = {
        {TPX_SURFACE_SIMPLIFICATION_ON, TPX_EDGE_FACE_SENSE_LEFT_SIDED, TPX_EDGE_FACE_SENSE_RIGHT_SIDED},
        {TPX_SURFACE_SIMPLIFICATION_ON, TPX_EDGE_FACE_SENSE_RIGHT_SIDED, TPX_EDGE_FACE_SENSE_LEFT_SIDED},
        {TPX_SURFACE_SIMPLIFICATION_ON, TPX_EDGE_FACE_SENSE_UNKNOWN_SIDED, TPX_EDGE_FACE_SENSE_UNKNOWN_SIDED},
        {TPX_SURFACE_SIMPLIFICATION_OFF, TPX_EDGE_FACE_SENSE_LEFT_SIDED, TPX_EDGE_FACE_SENSE_LEFT_SIDED},
    };
    TPX_face* simplified = cast_TPX_face(face);
    ASSERT_TRUE(simplified->set_simplification_data(QV_BSPLINE_SURFACE, false));
    for (const row& r : rows) {
        world->surface_simplification = r.mode;
        ASSERT_EQ(TPX_MD_add_edge_to_face(base, edge, face, r.given, -1, -1), TPX_OUTCOME_OK);
        TPX_fin* fin = nullptr;
        simplified->get_fins().examine(&fin, 0); // the latest
        EXPECT_EQ(fin->sense(), r.kept) << r.given << " " << r.mode;
    }
}

TEST_F(edge_to_face, a_face_made_generic_again_takes_the_compound_edges_own_fin)
{
    ASSERT_EQ(TPX_MD_add_edge_to_face(base, edge, face, TPX_EDGE_FACE_SENSE_LEFT_SIDED, 0, 0), TPX_OUTCOME_OK);
    TPX_face* before = cast_TPX_face(face);
    ASSERT_TRUE(before->set_simplification_data(QV_GENSURFACE, true));
    TPX_face* after = before;
    ASSERT_TRUE(world->simplify_face(&after));
    ASSERT_NE(after, before);
    EXPECT_EQ(after, cast_TPX_face(face));
    EXPECT_EQ(after->identify(), TPX_GENERIC_FACE);
    EXPECT_EQ(after->get_fins().size(), 3);
    EXPECT_EQ(compound()->first_fin()->face(), after);
    EXPECT_EQ(compound()->piece(1)->first_fin()->face(), after);
    // Erasing the compound edge leaves the face no arc of its own.
    EXPECT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
}

} // namespace
