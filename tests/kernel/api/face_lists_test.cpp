// The faces of a box hidden whole or seen whole, from its edges' stored
// hidden-line results, through the debug facade.

#include "tests/kernel/api/described_box_fixture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/enter_leave.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/geometry/face_data.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <set>

namespace {

using host::kernel_host;

class face_lists : public test_support::described_box {
protected:
    static std::set<TPX_edge*> edges_of(TPX_face* face)
    {
        std::set<TPX_edge*> edges;
        for (std::int32_t i = 0; i < face->get_fins().size(); ++i) {
            TPX_fin* fin = nullptr;
            face->get_fins().examine(&fin, i);
            edges.insert(fin->edge());
        }
        return edges;
    }
    // Every edge gets a result for the box: hidden all along when it bounds
    // the given face, seen all along otherwise.
    void hide_edges_of(TPX_face* face)
    {
        const std::set<TPX_edge*> hidden = edges_of(face);
        for (TPX_NODE* node : handles.edges) {
            TPX_edge* edge = cast_TPX_edge(node);
            QV_enter_leave* visible = edge->provide_qv_data_for_instance(instance)->provide(QV_edge_data::visible);
            visible->empty();
            visible->set_start_logical(hidden.count(edge) == 0, 0);
        }
    }
    // The face opposite: it shares no edge with the given one.
    TPX_face* opposite(TPX_face* face)
    {
        const std::set<TPX_edge*> mine = edges_of(face);
        for (TPX_NODE* node : handles.faces) {
            TPX_face* other = cast_TPX_face(node);
            const std::set<TPX_edge*> theirs = edges_of(other);
            if (std::none_of(theirs.begin(), theirs.end(), [&](TPX_edge* e) { return mine.count(e) != 0; }))
                return other;
        }
        return nullptr;
    }
};

TEST_F(face_lists, a_face_with_every_edge_hidden_is_hidden_and_its_opposite_seen)
{
    int count = -1;
    // Without results no face qualifies.
    ASSERT_EQ(TPX_DEB_get_all_hidden_faces(base, 6, nullptr, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 0);

    TPX_face* top = cast_TPX_face(handles.faces[0]);
    TPX_face* bottom = opposite(top);
    ASSERT_NE(bottom, nullptr);
    hide_edges_of(top);

    // Too little room: the count only.
    int face_tags[6] = {-1, -1, -1, -1, -1, -1};
    int set_tags[6] = {-1, -1, -1, -1, -1, -1};
    ASSERT_EQ(TPX_DEB_get_all_hidden_faces(base, 0, face_tags, set_tags, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(face_tags[0], -1);

    ASSERT_EQ(TPX_DEB_get_all_hidden_faces(base, 6, face_tags, set_tags, &count), TPX_OUTCOME_OK);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(face_tags[0], top->get_tag());
    EXPECT_EQ(set_tags[0], instance->get_tag());

    ASSERT_EQ(TPX_DEB_get_all_visible_faces(base, 6, face_tags, nullptr, &count), TPX_OUTCOME_OK);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(face_tags[0], bottom->get_tag());

    // By application pointer; an ordinary set is not named.
    TPX_AG* faces[6] = {};
    TPX_AG* sets[6] = {reinterpret_cast<TPX_AG*>(this)};
    ASSERT_EQ(TPX_DEB_get_all_hidden_faces_ptr(base, 6, faces, sets, &count), TPX_OUTCOME_OK);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(faces[0], top->get_ap());
    EXPECT_EQ(sets[0], nullptr);

    // A face marked invisible is not seen, though its edges are.
    auto* data = TPX_new<QV_face_data>();
    ASSERT_TRUE(bottom->establish_qv_table()->insert(instance, data));
    data->set_bit(QV_face_data::invisible_bit, true);
    ASSERT_EQ(TPX_DEB_get_all_visible_faces_ptr(base, 6, faces, sets, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 0);
}

} // namespace
