// The debug facade's inspection of hidden-line results through the
// reference host: face against face in the view, the segmentation snapshot,
// and the verification of segments and outlines.

#include "tests/kernel/api/described_box_fixture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/enter_leave.h"
#include "kernel/foundation/vec3.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using host::kernel_host;

// Faces of the host's box: 4 is the one at low z, 5 the one at high z.
constexpr int low_z = 4;
constexpr int high_z = 5;

class face_face_in_view : public test_support::host_world {
protected:
    // The hidden answer of the back face of the first box against the
    // front face of the second, seen from +z (the eye at high z).
    int hidden(const host::point3& low, const host::point3& high, const QV_vec3& eye_direction)
    {
        const host::kernel_handles front = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
        const host::kernel_handles back = describe(kernel_host::box(low, high));
        world->set_view(&eye_direction, false);
        int answer = -1;
        EXPECT_EQ(TPX_DEB_segment_face_face_in_view(base, front.faces[low_z], back.faces[high_z], &answer),
                  TPX_OUTCOME_OK);
        return answer;
    }
};

TEST_F(face_face_in_view, a_face_behind_another_in_the_view_is_hidden)
{
    // The back box's top lies within the front box's bottom in the view and
    // 2 below it.
    EXPECT_EQ(hidden({0.25, 0.25, -3}, {0.75, 0.75, -2}, QV_vec3(0, 0, 1)), 1);
}

TEST_F(face_face_in_view, a_face_partly_behind_another_is_hidden_in_part)
{
    EXPECT_EQ(hidden({0.5, 0.25, -3}, {1.5, 0.75, -2}, QV_vec3(0, 0, 1)), 1);
}

TEST_F(face_face_in_view, faces_apart_in_the_view_hide_nothing)
{
    EXPECT_EQ(hidden({2, 0, -3}, {3, 1, -2}, QV_vec3(0, 0, 1)), 0);
}

TEST_F(face_face_in_view, seen_from_the_other_side_the_smaller_face_hides_nothing)
{
    // From -z the small face is in front, but within the large face's
    // outline: no edge of the large face lies behind it, and the small
    // face's edges lie in front of the large face.
    EXPECT_EQ(hidden({0.25, 0.25, -3}, {0.75, 0.75, -2}, QV_vec3(0, 0, -1)), 0);
}

TEST_F(face_face_in_view, valid_results_answer_at_once_and_the_state_is_kept)
{
    const host::kernel_handles front = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const host::kernel_handles back = describe(kernel_host::box({0.25, 0.25, -3}, {0.75, 0.75, -2}));
    const QV_vec3 eye(0, 0, 1);
    world->set_view(&eye, false);
    world->hidden_line_state = QV_RESULT_MODEL_CHANGED;
    int answer = -1;
    ASSERT_EQ(TPX_DEB_segment_face_face_in_view(base, front.faces[low_z], back.faces[high_z], &answer), TPX_OUTCOME_OK);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_MODEL_CHANGED);

    world->hidden_line_state = QV_RESULT_VALID;
    ASSERT_EQ(TPX_DEB_segment_face_face_in_view(base, front.faces[low_z], back.faces[high_z], &answer), TPX_OUTCOME_OK);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_VALID);

    // A node that is not a face.
    world->hidden_line_state = QV_RESULT_NEVER_COMPUTED;
    EXPECT_EQ(TPX_DEB_segment_face_face_in_view(base, front.edges[0], back.faces[high_z], &answer),
              TPX_OUTCOME_UNEXPECTED_ENTITY);
}

// A box whose edges carry stored results for its instance.
class stored_results : public test_support::described_box {
protected:
    TPX_edge* edge(int i) const { return cast_TPX_edge(handles.edges[static_cast<std::size_t>(i)]); }
    // The edge's list of the given kind holds everywhere, or nowhere.
    void set_list(int i, QV_edge_data::record kind, bool value)
    {
        QV_enter_leave* list = edge(i)->provide_qv_data_for_instance(instance)->provide(kind);
        list->empty();
        list->set_start_logical(value, 0);
    }
    void set_all(QV_edge_data::record kind, bool value)
    {
        for (std::size_t i = 0; i < handles.edges.size(); ++i)
            set_list(static_cast<int>(i), kind, value);
    }
    void view_the_box()
    {
        auto** sets = static_cast<TPX_instance_set**>(TPX_allocate_counted(1, sizeof(TPX_instance_set*)));
        ASSERT_NE(sets, nullptr);
        sets[0] = instance;
        world->view_instance_sets = sets;
        world->view_instance_set_count = 1;
    }
};

TEST_F(stored_results, the_snapshot_names_changed_edges_and_suspect_faces)
{
    int count = -1;
    // Without a snapshot every enquiry fails and writes nothing.
    EXPECT_EQ(TPX_DEB_compare_segmentation_to_cached(base), TPX_OUTCOME_ERROR);
    EXPECT_EQ(TPX_DEB_number_of_changed_edges(base, &count), TPX_OUTCOME_ERROR);
    EXPECT_EQ(TPX_DEB_number_of_suspect_faces_vis_hints(base, &count), TPX_OUTCOME_ERROR);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(TPX_DEB_track_suspect_faces_vis_hints(base), TPX_OUTCOME_ERROR);

    // Every face seen whole, then the top face's four edges hidden.
    set_all(QV_edge_data::visible, true);
    ASSERT_EQ(TPX_DEB_cache_segmentation_for_inspection(base), TPX_OUTCOME_OK);
    // Before a comparison the snapshot has no counts.
    EXPECT_EQ(TPX_DEB_number_of_changed_edges(base, &count), TPX_OUTCOME_ERROR);
    EXPECT_EQ(TPX_DEB_number_of_suspect_faces_vis_hints(base, &count), TPX_OUTCOME_ERROR);
    EXPECT_EQ(count, 0);

    EXPECT_EQ(TPX_DEB_compare_segmentation_to_cached(base), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_DEB_number_of_changed_edges(base, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 0);

    std::vector<int> top_tags;
    for (int e : solid->faces[high_z].edges) {
        set_list(e, QV_edge_data::visible, false);
        top_tags.push_back(edge(e)->get_tag());
    }
    EXPECT_EQ(TPX_DEB_compare_segmentation_to_cached(base), TPX_OUTCOME_ERROR);
    ASSERT_EQ(TPX_DEB_number_of_changed_edges(base, &count), TPX_OUTCOME_OK);
    ASSERT_EQ(count, 4);
    std::vector<int> tags(4, 0);
    ASSERT_EQ(TPX_DEB_get_changed_edges_tags(base, tags.data()), TPX_OUTCOME_OK);
    std::sort(tags.begin(), tags.end());
    std::sort(top_tags.begin(), top_tags.end());
    EXPECT_EQ(tags, top_tags);

    // The top face and the four sides share a changed edge; the bottom not.
    ASSERT_EQ(TPX_DEB_number_of_suspect_faces_vis_hints(base, &count), TPX_OUTCOME_OK);
    ASSERT_EQ(count, 5);
    std::vector<TPX_AG*> faces(5, nullptr);
    ASSERT_EQ(TPX_DEB_get_suspect_faces_vis_hints_ptr(base, faces.data()), TPX_OUTCOME_OK);
    EXPECT_EQ(std::count(faces.begin(), faces.end(), kernel_host::ag(solid->faces[low_z])), 0);
    EXPECT_EQ(std::count(faces.begin(), faces.end(), kernel_host::ag(solid->faces[high_z])), 1);

    // Tracking takes the hints over; nothing stays suspect.
    ASSERT_EQ(TPX_DEB_track_suspect_faces_vis_hints(base), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_DEB_number_of_suspect_faces_vis_hints(base, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 0);
}

TEST_F(stored_results, a_model_erased_after_the_snapshot_leaves_nothing_to_name)
{
    set_all(QV_edge_data::visible, true);
    ASSERT_EQ(TPX_DEB_cache_segmentation_for_inspection(base), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_erase_set(base, handles.set), TPX_OUTCOME_OK);
    // No edge is left to have changed, and no erased face is read.
    EXPECT_EQ(TPX_DEB_compare_segmentation_to_cached(base), TPX_OUTCOME_OK);
    int count = -1;
    ASSERT_EQ(TPX_DEB_number_of_suspect_faces_vis_hints(base, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(TPX_DEB_track_suspect_faces_vis_hints(base), TPX_OUTCOME_OK);
}

TEST_F(stored_results, verification_checks_the_segments_of_the_view_instance_sets)
{
    char text[256];
    EXPECT_EQ(TPX_DEB_verify_qv(base, 1, text, sizeof text), 1);

    set_all(QV_edge_data::visible, true);
    view_the_box();
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(TPX_DEB_verify_qv(base, 0, text, sizeof text), 0);
    EXPECT_EQ(std::string(text).rfind("QVL verification results", 0), 0u);

    // An edge seen over (0, 0.5) only has two segments that meet: still fine.
    QV_enter_leave* half = edge(0)->provide_qv_data_for_instance(instance)->provide(QV_edge_data::visible);
    half->set_start_logical(true, 0);
    half->add_crossing_point(0.5 * (edge(0)->start_t() + edge(0)->end_t()));
    EXPECT_EQ(TPX_DEB_verify_qv(base, 0, text, 8), 0);
    EXPECT_EQ(std::strlen(text), 7u);
}

TEST_F(stored_results, outline_verification_requires_the_outline_seen)
{
    EXPECT_EQ(TPX_DEB_outline_verification(base), TPX_OUTCOME_NO_SOLUTION);
    view_the_box();
    world->global_outline_mode = TPX_GLOBAL_OUTLINE_MODE_MODEL;
    // No outline segment to verify.
    set_all(QV_edge_data::visible, true);
    EXPECT_EQ(TPX_DEB_outline_verification(base), TPX_OUTCOME_ERROR);

    set_all(QV_edge_data::outline, true);
    EXPECT_EQ(TPX_DEB_outline_verification(base), TPX_OUTCOME_OK);

    set_list(3, QV_edge_data::visible, false);
    EXPECT_EQ(TPX_DEB_outline_verification(base), TPX_OUTCOME_ERROR);
    // An outline that ignores hidden parts may be hidden.
    world->global_outline_mode = TPX_GLOBAL_OUTLINE_MODE_MODEL_IGNORE_HIDDEN;
    EXPECT_EQ(TPX_DEB_outline_verification(base), TPX_OUTCOME_OK);
}

} // namespace
