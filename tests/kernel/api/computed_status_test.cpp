// Whether the hidden-line result held for an instance set, and for one of
// its faces or edges, is current: the world's result state, the run having
// treated the instance inside the compute volumes, and the data stored on
// the face or edge for that instance.

#include "tests/kernel/api/host_world_fixture.h"
#include "host/kernel_host.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/geometry/face_data.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

namespace {

using host::kernel_host;

class computed_status : public test_support::host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), handles),
                  TPX_OUTCOME_OK);
        set = cast_TPX_set(handles.set);
        ASSERT_NE(set, nullptr);
        set->set_changed_by_qv_compute(true);
        world->hidden_line_state = QV_RESULT_VALID;
    }
    void TearDown() override
    {
        world->regional_boxes.clear();
        TPX_BASE_delete(base);
    }
    int status_of(TPX_primitive* primitive, TPX_OUTCOME expected = TPX_OUTCOME_OK)
    {
        int status = -1;
        EXPECT_EQ(world->get_computed_status(set, primitive, &status), expected);
        return status;
    }

    host::kernel_handles handles;
    TPX_set* set = nullptr;
};

TEST_F(computed_status, follows_the_result_state_and_the_treated_instance)
{
    struct state_case {
        int state;
        int status;
    } cases[] = {
        {QV_RESULT_NEVER_COMPUTED, 0}, {QV_RESULT_RUNNING, 1},          {QV_RESULT_VALID, 1},
        {QV_RESULT_MODEL_CHANGED, 1},  {QV_RESULT_SETTING_CHANGED, 0},
    };
    for (const auto& c : cases) {
        world->hidden_line_state = c.state;
        EXPECT_EQ(status_of(nullptr), c.status) << c.state;
    }
    // An instance the run did not treat has no current result.
    world->hidden_line_state = QV_RESULT_VALID;
    set->set_changed_by_qv_compute(false);
    EXPECT_EQ(status_of(nullptr), 0);

    int status = -1;
    EXPECT_EQ(world->get_computed_status(nullptr, nullptr, &status), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(world->get_computed_status(set, nullptr, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
    // A vertex carries no hidden-line result.
    EXPECT_EQ(world->get_computed_status(set, cast_TPX_primitive(handles.vertices[0]), &status),
              TPX_OUTCOME_UNEXPECTED_ENTITY);
}

TEST_F(computed_status, an_instance_outside_the_compute_volumes_is_not_current)
{
    // The set's box, as the run finds it, and a volume far from it.
    *set->my_box() = QV_box3(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1));
    const QV_box3 far_box(QV_vec3(10, 10, 10), QV_vec3(11, 11, 11));
    const QV_transform3 identity;
    ASSERT_EQ(world->set_compute_volume(1, &far_box, &identity, true), TPX_OUTCOME_OK);
    world->hidden_line_state = QV_RESULT_VALID;
    // Without regional boxes the volumes do not decide.
    EXPECT_EQ(status_of(nullptr), 1);
    TPX_view_region regional(QV_box2(), 0.0, 1.0);
    world->regional_boxes.push(&regional);
    EXPECT_EQ(status_of(nullptr), 0);
    // A volume around the box takes it in again.
    const QV_box3 near_box(QV_vec3(-1, -1, -1), QV_vec3(2, 2, 2));
    ASSERT_EQ(world->set_compute_volume(1, &near_box, &identity, true), TPX_OUTCOME_OK);
    world->hidden_line_state = QV_RESULT_VALID;
    EXPECT_EQ(status_of(nullptr), 1);
    // Volumes that do not restrict decide nothing.
    ASSERT_EQ(world->set_compute_volume(1, &far_box, &identity, false), TPX_OUTCOME_OK);
    world->hidden_line_state = QV_RESULT_VALID;
    EXPECT_EQ(status_of(nullptr), 1);
}

TEST_F(computed_status, an_edge_needs_data_computed_for_the_instance)
{
    TPX_edge* edge = cast_TPX_edge(handles.edges[0]);
    EXPECT_EQ(status_of(edge), 0); // no data
    QV_edge_data* data = edge->provide_qv_data_for_instance(set);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(status_of(edge), 0); // data not computed
    data->set_computed(true);
    EXPECT_EQ(status_of(edge), 1);
    // The computed bit stands beside the two answers of the word.
    data->set_suppressed(1);
    data->set_voi_computable(0);
    EXPECT_TRUE(data->computed());
    EXPECT_EQ(data->suppressed(), 1);
    EXPECT_EQ(data->voi_computable(), 0);
    data->set_computed(false);
    EXPECT_EQ(data->suppressed(), 1);
    EXPECT_EQ(status_of(edge), 0);
    // A result no longer held wins over the data.
    data->set_computed(true);
    world->hidden_line_state = QV_RESULT_SETTING_CHANGED;
    EXPECT_EQ(status_of(edge), 0);
}

TEST_F(computed_status, a_compound_edge_needs_every_piece_computed)
{
    auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
    auto* compound = TPX_new<TPX_compound_edge>(nullptr, world->new_tag(), line, QV_cvec(line, QV_vec3(0, 0, 0)),
                                                QV_cvec(line, QV_vec3(2, 0, 0)), world, nullptr);
    QV_edge_data* pieces[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* own = TPX_new<QV_line>(world, QV_vec3(i, 0, 0), QV_vec3(1, 0, 0));
        compound->add_piece(TPX_new<TPX_linear_edge>(nullptr, world->new_tag(), own, QV_cvec(own, QV_vec3(i, 0, 0)),
                                                     QV_cvec(own, QV_vec3(i + 1, 0, 0)), world, nullptr));
        pieces[i] = compound->piece(i)->provide_qv_data_for_instance(set);
        ASSERT_NE(pieces[i], nullptr);
        pieces[i]->set_computed(true);
    }
    QV_edge_data* own = compound->provide_qv_data_for_instance(set);
    ASSERT_NE(own, nullptr);
    own->set_computed(true);
    EXPECT_EQ(status_of(compound), 1);
    // A piece without a current result makes the whole edge not current,
    // though the edge's own data is computed.
    pieces[1]->set_computed(false);
    EXPECT_EQ(status_of(compound), 0);
    pieces[1]->set_computed(true);
    own->set_computed(false);
    EXPECT_EQ(status_of(compound), 0);
    TPX_delete(compound);
}

TEST_F(computed_status, a_face_outside_the_volume_of_interest_is_not_current)
{
    TPX_face* face = cast_TPX_face(handles.faces[0]);
    EXPECT_EQ(status_of(face), 1); // no data: nothing excludes it
    auto* data = TPX_new<QV_face_data>();
    ASSERT_TRUE(face->establish_qv_table()->insert(set, data));
    EXPECT_EQ(status_of(face), 1);
    data->set_bit(QV_face_data::outside_voi_bit, true);
    EXPECT_EQ(status_of(face), 0);
    data->set_bit(QV_face_data::outside_voi_bit, false);
    world->hidden_line_state = QV_RESULT_NEVER_COMPUTED;
    EXPECT_EQ(status_of(face), 0);
}

} // namespace
