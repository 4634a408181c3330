// Facetted faces whose boundary cannot be split: without fins, or with fins
// whose edges do not close into loops, they are flagged before hidden-line
// work; closed boundaries and faces of other kinds are left alone.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/topology/face.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"

#include <vector>

namespace {

class unsplittable_faces : public test_support::host_world {
protected:
    // A facetted face bounded by the given edges of a unit box.
    TPX_face* facetted(const std::vector<int>& box_edges)
    {
        TPX_NODE* node = nullptr;
        faces.push_back(0);
        EXPECT_EQ(TPX_MD_add_face(base, reinterpret_cast<TPX_AG*>(&faces.back()), &node, TPX_FACE_TYPE_FACET),
                  TPX_OUTCOME_OK);
        for (int index : box_edges) {
            TPX_NODE* edge = nullptr;
            EXPECT_EQ(TPX_MD_add_edge(base, host::kernel_host::ag(box->edges[static_cast<std::size_t>(index)]), &edge,
                                      TPX_EDGE_TYPE_LINE),
                      TPX_OUTCOME_OK);
            TPX_MD_add_edge_to_face(base, edge, node, TPX_EDGE_FACE_SENSE_LEFT_SIDED, 0, -1);
        }
        return cast_TPX_face(node);
    }
    void SetUp() override
    {
        host_world::SetUp();
        box = &model.add(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
        faces.reserve(8);
    }

    host::kernel_solid* box = nullptr;
    // The host's facetted faces, at stable addresses.
    std::vector<int> faces;
};

TEST_F(unsplittable_faces, open_or_empty_facetted_boundaries_are_flagged)
{
    // The box's first face gives a closed loop of four edges.
    const std::vector<int> loop = box->faces[0].edges;
    ASSERT_EQ(loop.size(), 4u);
    TPX_face* closed = facetted(loop);
    TPX_face* open = facetted({loop[0], loop[1], loop[2]});
    TPX_face* bare = facetted({});
    const host::kernel_handles planar = describe(host::kernel_host::box({2, 0, 0}, {3, 1, 1}));
    world->flag_unsplittable_faces();
    EXPECT_EQ(closed->corrupt_flags(), 0);
    EXPECT_EQ(open->corrupt_flags(), TPX_CORRUPT_UNSPLITTABLE_FACE);
    EXPECT_EQ(bare->corrupt_flags(), TPX_CORRUPT_UNSPLITTABLE_FACE);
    for (TPX_NODE* node : planar.faces)
        EXPECT_EQ(cast_TPX_face(node)->corrupt_flags(), 0);
}

} // namespace
