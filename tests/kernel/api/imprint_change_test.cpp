// A set or instance that changes lists the edges of the interpenetration
// records on its faces among the world's interpenetration edges, once each,
// and marks its imprint changed; erasing the set takes its edges off that
// list again. A set whose geometry changed in place ends the edges its
// self-interpenetration made.

#include "host/kernel_host.h"
#include "kernel/api/tpx_callback_registry.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"

#include <vector>

namespace {

std::vector<const void*> erased_edges;

TPX_F_OUTCOME record_edge_erase(TPX_AP*, TPX_AG* edge)
{
    erased_edges.push_back(edge);
    return TPX_F_OUTCOME_OK;
}

class imprint_change : public test_support::host_world {
protected:
    static TPX_face* face(TPX_NODE* node) { return static_cast<TPX_face*>(cast_TPX_primitive(node)); }
    static TPX_edge* edge(TPX_NODE* node) { return static_cast<TPX_edge*>(cast_TPX_primitive(node)); }
    static TPX_set* set(TPX_NODE* node) { return static_cast<TPX_set*>(cast_TPX_primitive(node)); }
    void record(TPX_face* on, TPX_edge* along)
    {
        world->interpenetration_records.push(
            TPX_new<TPX_interpenetration_record>(TPX_interpenetration_record{on, along}));
    }
    int listed(const TPX_edge* wanted) const
    {
        int count = 0;
        for (std::int32_t i = 0; i < world->interpenetration_edges.size(); ++i) {
            TPX_edge* e = nullptr;
            count += world->interpenetration_edges.examine(&e, i) && e == wanted ? 1 : 0;
        }
        return count;
    }
};

TEST_F(imprint_change, a_changed_set_lists_the_edges_on_its_faces_once)
{
    const host::kernel_handles a = describe(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const host::kernel_handles b = describe(host::kernel_host::box({5, 0, 0}, {6, 1, 1}));
    record(face(a.faces[0]), edge(b.edges[0]));
    record(face(a.faces[1]), edge(b.edges[0]));
    record(face(b.faces[0]), edge(b.edges[1]));

    EXPECT_EQ(TPX_MD_set_has_changed(base, a.set, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_MD_set_has_changed(base, a.set, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(world->interpenetration_edges.size(), 1);
    EXPECT_EQ(listed(edge(b.edges[0])), 1);
    EXPECT_TRUE(set(a.set)->imprint_changed());
    EXPECT_FALSE(set(b.set)->imprint_changed());

    // A set whose faces carry no record logs nothing.
    const host::kernel_handles c = describe(host::kernel_host::box({9, 0, 0}, {10, 1, 1}));
    EXPECT_EQ(TPX_MD_set_has_changed(base, c.set, nullptr), TPX_OUTCOME_OK);
    EXPECT_FALSE(set(c.set)->imprint_changed());
    EXPECT_EQ(world->interpenetration_edges.size(), 1);
}

TEST_F(imprint_change, erasing_a_set_takes_its_listed_edges_off)
{
    const host::kernel_handles a = describe(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const host::kernel_handles b = describe(host::kernel_host::box({5, 0, 0}, {6, 1, 1}));
    record(face(a.faces[0]), edge(b.edges[0]));
    record(face(b.faces[0]), edge(a.edges[0]));
    EXPECT_EQ(TPX_MD_set_has_changed(base, a.set, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_MD_set_has_changed(base, b.set, nullptr), TPX_OUTCOME_OK);
    ASSERT_EQ(world->interpenetration_edges.size(), 2);

    EXPECT_EQ(TPX_MD_erase_set(base, b.set), TPX_OUTCOME_OK);
    ASSERT_EQ(world->interpenetration_edges.size(), 1);
    EXPECT_EQ(listed(edge(a.edges[0])), 1);
    // Erasing everything walks the list: no edge on it may be gone.
    world->interpenetration_computed = 1;
    EXPECT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_EQ(world->interpenetration_edges.size(), 0);
}

TEST_F(imprint_change, a_set_changed_in_place_ends_its_self_interpenetration_edges)
{
    erased_edges.clear();
    TPX_QVF_register qv{};
    qv.edge_erase = record_edge_erase;
    world->qvf_registry->register_me(qv, nullptr);
    const host::kernel_handles a = describe(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
    set(a.set)->self_interpenetration_edges().push(edge(a.edges[2]));

    // Moved by a transform (here one that keeps it in place), the set keeps
    // them.
    double move[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(TPX_MD_set_has_changed(base, a.set, move), TPX_OUTCOME_OK);
    EXPECT_EQ(set(a.set)->self_interpenetration_edges().size(), 1);
    EXPECT_TRUE(erased_edges.empty());

    EXPECT_EQ(TPX_MD_set_has_changed(base, a.set, nullptr), TPX_OUTCOME_OK);
    EXPECT_TRUE(set(a.set)->self_interpenetration_edges().empty());
    ASSERT_EQ(erased_edges.size(), 1u);
    EXPECT_EQ(erased_edges[0], edge(a.edges[2])->get_ap());
}

TEST_F(imprint_change, a_set_changed_in_place_drops_its_cached_vertices)
{
    const host::kernel_handles a = describe(host::kernel_host::box({0, 0, 0}, {1, 1, 1}));
    ASSERT_FALSE(a.vertices.empty());
    TPX_vertex* vertex = cast_TPX_vertex(a.vertices[0]);
    set(a.set)->add_vertex(vertex);
    // A move keeps them: the vertices move with the set.
    double moved[4][4] = {{1, 0, 0, 2}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(TPX_MD_set_has_changed(base, a.set, moved), TPX_OUTCOME_OK);
    EXPECT_TRUE(set(a.set)->has_vertex_cache());
    EXPECT_EQ(TPX_MD_set_has_changed(base, a.set, nullptr), TPX_OUTCOME_OK);
    EXPECT_FALSE(set(a.set)->has_vertex_cache());
}

} // namespace
