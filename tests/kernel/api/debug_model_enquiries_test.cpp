// The debug facade's model enquiries on a box described by the reference
// host: tags, simplification and suppression, and point containment.

#include "host/kernel_host.h"
#include "journal_capture.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/topology/edge.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using host::kernel_host;

class debug_model_enquiries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, h.ap()), TPX_OUTCOME_OK);
        TPX_MDF_register functions = kernel_host::model_data_functions();
        ASSERT_EQ(TPX_MD_register_frustum_functions(base, &functions), TPX_OUTCOME_OK);
        solid = &h.add(kernel_host::box({0, 0, 0}, {2, 3, 4}));
        ASSERT_EQ(kernel_host::describe(base, *solid, handles), TPX_OUTCOME_OK);
    }
    void TearDown() override { TPX_BASE_delete(base); }

    int tag_of(TPX_NODE* node)
    {
        int tag = -1;
        EXPECT_EQ(TPX_DEB_core_tag(base, node, &tag), TPX_OUTCOME_OK);
        return tag;
    }

    kernel_host h;
    TPX_BASE* base = nullptr;
    host::kernel_solid* solid = nullptr;
    host::kernel_handles handles;
};

TEST_F(debug_model_enquiries, current_tags_list_sets_then_edges_then_faces)
{
    // One set, twelve edges and six faces.
    std::vector<int> tags(19, -7);
    int* array = tags.data();
    int count = 0;
    EXPECT_EQ(TPX_DEB_show_all_current_tags(base, 18, &array, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 19);
    EXPECT_EQ(tags[0], -7); // no room: nothing written
    EXPECT_EQ(TPX_DEB_show_all_current_tags(base, 19, &array, &count), TPX_OUTCOME_OK);
    ASSERT_EQ(count, 19);
    EXPECT_EQ(tags[0], tag_of(handles.set));
    // Each group holds the tags of its kind, in the world's list order.
    auto group = [&tags](std::size_t from, std::size_t count) {
        std::vector<int> part(tags.begin() + static_cast<long>(from), tags.begin() + static_cast<long>(from + count));
        std::sort(part.begin(), part.end());
        return part;
    };
    auto tags_of = [this](const std::vector<TPX_NODE*>& nodes) {
        std::vector<int> part;
        for (TPX_NODE* node : nodes)
            part.push_back(tag_of(node));
        std::sort(part.begin(), part.end());
        return part;
    };
    EXPECT_EQ(group(1, 12), tags_of(handles.edges));
    EXPECT_EQ(group(13, 6), tags_of(handles.faces));
    EXPECT_EQ(TPX_DEB_show_all_current_tags(base, 19, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 19);
}

TEST_F(debug_model_enquiries, current_tags_without_an_array_or_a_count)
{
    captured_journal journal;
    TPX_FILE file = journal.capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);
    QV_world* world = base->api_world()->qvworld();
    // A capacity large enough for every tag, but no array to hold them.
    int count = -1;
    EXPECT_EQ(world->DBG_show_all_current_tags(100, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 19);
    int* no_array = nullptr;
    count = -1;
    EXPECT_EQ(TPX_DEB_show_all_current_tags(base, 100, &no_array, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 19);
    // Without a count there is nothing to answer in.
    std::vector<int> tags(19, -7);
    int* array = tags.data();
    EXPECT_EQ(world->DBG_show_all_current_tags(19, array, nullptr), TPX_OUTCOME_ERROR);
    EXPECT_EQ(TPX_DEB_show_all_current_tags(base, 19, &array, nullptr), TPX_OUTCOME_ERROR);
    EXPECT_EQ(tags[0], -7);
    TPX_MISC_stop_journalling(base);
    const std::string& text = journal.capture.text;
    EXPECT_NE(text.find("TPX_DEB__show_all_current_tags ( 100 &NULL &19 ) : TPX_OUTCOME_OK"), std::string::npos)
        << text;
    EXPECT_NE(text.find("TPX_DEB__show_all_current_tags ( 19 &[ ] NULL ) : TPX_OUTCOME_ERROR"), std::string::npos)
        << text;
}

TEST_F(debug_model_enquiries, simplified_and_suppressed_answer_for_their_kinds_only)
{
    struct kind_case {
        const char* what;
        TPX_NODE* node;
        TPX_OUTCOME simplified;
        TPX_OUTCOME suppressed;
        int suppressed_out;
    } cases[] = {
        {"vertex", handles.vertices[0], TPX_OUTCOME_UNEXPECTED_ENTITY, TPX_OUTCOME_UNEXPECTED_ENTITY, 0},
        // A described edge has not been asked about yet: unknown, not suppressed.
        {"edge", handles.edges[0], TPX_OUTCOME_OK, TPX_OUTCOME_OK, 0},
        {"face", handles.faces[0], TPX_OUTCOME_OK, TPX_OUTCOME_UNEXPECTED_ENTITY, 0},
        {"set", handles.set, TPX_OUTCOME_UNEXPECTED_ENTITY, TPX_OUTCOME_UNEXPECTED_ENTITY, 0},
    };
    for (const auto& c : cases) {
        int out = 7;
        EXPECT_EQ(TPX_DEB_simplified(base, c.node, &out), c.simplified) << c.what;
        EXPECT_EQ(out, 0) << c.what; // nothing here is simplified
        out = 7;
        EXPECT_EQ(TPX_DEB_suppressed(base, c.node, &out), c.suppressed) << c.what;
        EXPECT_EQ(out, c.suppressed_out) << c.what;
    }
    // The host's suppression field 0 means "suppressed", 1 "not suppressed".
    for (const int field : {0, 1}) {
        cast_TPX_edge(handles.edges[0])->set_app_suppressed(field);
        int out = 7;
        EXPECT_EQ(TPX_DEB_suppressed(base, handles.edges[0], &out), TPX_OUTCOME_OK);
        EXPECT_EQ(out, field == 0 ? 1 : 0) << field;
    }
}

TEST_F(debug_model_enquiries, points_are_classified_against_a_face_and_the_set)
{
    struct point_case {
        const char* what;
        double point[3];
        TPX_DEB_CONTAINMENT_STATUS face; // against the face at z = 4
        TPX_DEB_CONTAINMENT_STATUS set;
    } cases[] = {
        {"centre", {1, 1.5, 2}, TPX_DEB_CONTAINMENT_STATUS_OUTSIDE, TPX_DEB_CONTAINMENT_STATUS_INSIDE},
        {"on the top", {1, 1, 4}, TPX_DEB_CONTAINMENT_STATUS_INSIDE, TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY},
        {"on a top edge", {0, 1, 4}, TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY, TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY},
        {"at a corner", {2, 3, 4}, TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY, TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY},
        {"on a side", {2, 1, 1}, TPX_DEB_CONTAINMENT_STATUS_OUTSIDE, TPX_DEB_CONTAINMENT_STATUS_ON_BOUNDARY},
        {"above", {1, 1, 6}, TPX_DEB_CONTAINMENT_STATUS_OUTSIDE, TPX_DEB_CONTAINMENT_STATUS_OUTSIDE},
        {"beside, in the top's plane",
         {5, 1, 4},
         TPX_DEB_CONTAINMENT_STATUS_OUTSIDE,
         TPX_DEB_CONTAINMENT_STATUS_OUTSIDE},
        {"below a corner", {0, 0, -1}, TPX_DEB_CONTAINMENT_STATUS_OUTSIDE, TPX_DEB_CONTAINMENT_STATUS_OUTSIDE},
        {"just inside", {1e-3, 1e-3, 1e-3}, TPX_DEB_CONTAINMENT_STATUS_OUTSIDE, TPX_DEB_CONTAINMENT_STATUS_INSIDE},
    };
    for (auto& c : cases) {
        TPX_DEB_CONTAINMENT_STATUS status = TPX_DEB_CONTAINMENT_STATUS_UNKNOWN;
        EXPECT_EQ(TPX_DEB_point_in_face(base, handles.faces[5], nullptr, c.point, &status), TPX_OUTCOME_OK) << c.what;
        EXPECT_EQ(status, c.face) << c.what;
        EXPECT_EQ(TPX_DEB_point_in_set(base, handles.set, c.point, &status), TPX_OUTCOME_OK) << c.what;
        EXPECT_EQ(status, c.set) << c.what;
        // A face of the set names the set as well.
        EXPECT_EQ(TPX_DEB_point_in_set(base, handles.faces[0], c.point, &status), TPX_OUTCOME_OK) << c.what;
        EXPECT_EQ(status, c.set) << c.what;
    }
    // A vertex belongs to no set that the test can use.
    double point[3] = {1, 1, 1};
    TPX_DEB_CONTAINMENT_STATUS status = TPX_DEB_CONTAINMENT_STATUS_INSIDE;
    EXPECT_EQ(TPX_DEB_point_in_set(base, handles.vertices[0], point, &status), TPX_OUTCOME_ERROR);
    EXPECT_EQ(status, TPX_DEB_CONTAINMENT_STATUS_UNKNOWN);
}

TEST_F(debug_model_enquiries, world_lists_and_transmit_options)
{
    host::kernel_handles reference;
    ASSERT_EQ(kernel_host::describe(base, h.add(kernel_host::box({5, 0, 0}, {6, 1, 1})), reference, true),
              TPX_OUTCOME_OK);
    QV_world* w = base->api_world()->qvworld();
    EXPECT_EQ(w->get_all_edges().size(), 24);
    EXPECT_EQ(w->get_all_faces().size(), 12);
    EXPECT_EQ(w->get_all_vertices().size(), 16);
    ASSERT_EQ(w->get_sets().size(), 1);
    TPX_set* listed = nullptr;
    w->get_sets().examine(&listed, 0);
    EXPECT_EQ(cast_tpx_node(listed), reference.set);
    ASSERT_EQ(w->get_instance_sets().size(), 1);
    TPX_instance_set* placed = nullptr;
    w->get_instance_sets().examine(&placed, 0);
    EXPECT_EQ(cast_tpx_node(placed), handles.set);
    EXPECT_FALSE(w->get_use_only_facets());

    EXPECT_EQ(TPX_MISC_debug_xmit_options(base, TPX_DEBUG_XMIT_OPTIONS{3, 50}), TPX_OUTCOME_OK);
    EXPECT_EQ(w->debug_xmit_option_values[0], 3);
    EXPECT_EQ(w->debug_xmit_option_values[1], 50);
}

} // namespace
