// The summaries of the collision and initial-contacts checksums, over
// findings put into the world as a collision run leaves them, on boxes
// described by the reference host.

#include "host/kernel_host.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/diagnostics/ic_checksum.h"
#include "kernel/diagnostics/initial_contacts_checksum.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using host::kernel_host;

class checksum_summaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, h.ap()), TPX_OUTCOME_OK);
        TPX_MDF_register functions = kernel_host::model_data_functions();
        ASSERT_EQ(TPX_MD_register_frustum_functions(base, &functions), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
        ASSERT_EQ(kernel_host::describe(base, h.add(kernel_host::box({0, 0, 0}, {2, 3, 4})), box, true),
                  TPX_OUTCOME_OK);
        // A quarter turn about z, then a move by (1, 2, 3).
        double placed[4][4] = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
        ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, box.set, placed, &instance), TPX_OUTCOME_OK);
        // A face without fins.
        host::kernel_solid bare;
        bare.faces.push_back({{0, 0, 9}, {0, 0, 1}, {}});
        ASSERT_EQ(kernel_host::describe(base, h.add(bare), lone), TPX_OUTCOME_OK);
        found = world->get_collision_info();
        ASSERT_NE(found, nullptr);
    }
    void TearDown() override { TPX_BASE_delete(base); }

    void find_contacts(bool on) { world->collision_options[1] = on; }
    TPX_face* face(TPX_NODE* node) { return cast_TPX_face(node); }
    TPX_instance_set* placed() { return cast_TPX_instance_set(instance); }

    kernel_host h;
    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
    host::kernel_handles box;
    host::kernel_handles lone;
    TPX_NODE* instance = nullptr;
    TPX_collision_info* found = nullptr;
};

void expect_vec(const QV_vec3& v, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v.x, x, 1e-12) << what;
    EXPECT_NEAR(v.y, y, 1e-12) << what;
    EXPECT_NEAR(v.z, z, 1e-12) << what;
}

TEST_F(checksum_summaries, face_contacts_sum_the_mean_fin_starts_placed)
{
    // The top face's edges start at vertices 4, 4, 5 and 6: (0, 0, 4) twice,
    // (2, 0, 4) and (0, 3, 4), whose mean is (0.5, 0.75, 4). Placed, (x, y)
    // turns to (-y, x) and moves by (1, 2, 3): (0.25, 2.5, 7).
    found->face_contacts.push_back({face(box.faces[5]), nullptr});
    found->face_contacts.push_back({face(box.faces[5]), placed()});
    found->face_contacts.push_back({face(lone.faces[0]), nullptr});
    IC_checksum checksum;
    checksum.face_contact_count = 99;
    find_contacts(false);
    checksum.add_face_contacts(world);
    EXPECT_EQ(checksum.face_contact_count, 0);
    expect_vec(checksum.face_contact_sum, 0, 0, 0, "not asked for");

    find_contacts(true);
    checksum.add_face_contacts(world);
    EXPECT_EQ(checksum.face_contact_count, 3); // the bare face counts, adding nothing
    expect_vec(checksum.face_contact_sum, 0.5 + 0.25, 0.75 + 2.5, 4 + 7, "sum");
}

TEST_F(checksum_summaries, set_contacts_sum_the_placement_components)
{
    found->set_contacts.push_back(placed());
    found->set_contacts.push_back(placed());
    found->set_contacts.push_back(cast_TPX_instance_set(lone.set));
    IC_checksum checksum;
    find_contacts(false);
    checksum.add_set_contacts(world);
    EXPECT_EQ(checksum.set_contact_count, 0);

    find_contacts(true);
    checksum.add_set_contacts(world);
    EXPECT_EQ(checksum.set_contact_count, 3);
    // Twice the quarter turn about z moved by (1, 2, 3), once the identity
    // (whose axis is z).
    expect_vec(checksum.set_contact_translation_sum, 2, 4, 6, "translation");
    expect_vec(checksum.set_contact_axis_sum, 0, 0, 3, "axis");
    EXPECT_NEAR(checksum.set_contact_sine_sum, 2.0, 1e-12);
    EXPECT_NEAR(checksum.set_contact_cosine_sum, 1.0, 1e-12);
}

TEST_F(checksum_summaries, colliding_data_sums_depend_on_the_order_of_the_records)
{
    const int a = cast_TPX_primitive(box.faces[0])->get_tag();
    const int b = cast_TPX_primitive(box.faces[1])->get_tag();
    const int c = cast_TPX_primitive(box.edges[0])->get_tag();
    ASSERT_GT(a, 0);
    auto record = [](TPX_NODE* first, TPX_NODE* second, unsigned int type, double x) {
        return TPX_IFR_collision_info{first,   nullptr, nullptr, nullptr, second,
                                      nullptr, nullptr, nullptr, type,    {x, 1, 0}};
    };
    found->colliding_data = {record(box.faces[0], box.faces[1], 1, 1.0), record(box.faces[1], nullptr, 0, 2.0),
                             record(box.edges[0], box.faces[0], 2, 4.0)};
    IC_checksum checksum;
    find_contacts(false); // not needed for collisions
    checksum.add_colliding_data(world);
    EXPECT_EQ(checksum.colliding_data_count, 3);
    expect_vec(checksum.colliding_point_sum, 7, 3, 0, "points");
    EXPECT_EQ(checksum.colliding_positive_tags, 2);
    EXPECT_EQ(checksum.colliding_type_sum, 3.0);
    // Record 0 gives S1 its first tag and S2 its second scaled; record 1
    // S2 and S3; record 2 S3 and S1.
    EXPECT_DOUBLE_EQ(checksum.colliding_s1, a + a * 1e-6);
    EXPECT_DOUBLE_EQ(checksum.colliding_s2, b * 1e-6 + b);
    EXPECT_DOUBLE_EQ(checksum.colliding_s3, 0.0 + c);

    const double s1 = checksum.colliding_s1, s2 = checksum.colliding_s2, s3 = checksum.colliding_s3;
    std::swap(found->colliding_data[0], found->colliding_data[2]);
    checksum.add_colliding_data(world);
    expect_vec(checksum.colliding_point_sum, 7, 3, 0, "points, swapped");
    EXPECT_TRUE(checksum.colliding_s1 != s1 || checksum.colliding_s2 != s2 || checksum.colliding_s3 != s3);

    // No findings at all: every sum back to 0.
    found->colliding_data.clear();
    checksum.add_colliding_data(world);
    EXPECT_EQ(checksum.colliding_data_count, 0);
    EXPECT_EQ(checksum.colliding_s1, 0.0);
}

TEST_F(checksum_summaries, reset_zeroes_the_summaries_and_restores_the_defaults)
{
    found->face_contacts.push_back({face(box.faces[5]), nullptr});
    found->set_contacts.push_back(placed());
    find_contacts(true);
    IC_checksum checksum;
    checksum.add_face_contacts(world);
    checksum.add_set_contacts(world);
    checksum.index = 4;
    checksum.collision_settings[0] = 7;
    checksum.collision_settings[1] = 8;
    checksum.reset_summaries();
    EXPECT_EQ(checksum.face_contact_count, 0);
    expect_vec(checksum.face_contact_sum, 0, 0, 0, "face sum");
    EXPECT_EQ(checksum.set_contact_count, 0);
    EXPECT_EQ(checksum.set_contact_sine_sum, 0.0);
    EXPECT_EQ(checksum.index, -1);
    EXPECT_EQ(checksum.collision_settings[0], 3);
    EXPECT_EQ(checksum.collision_settings[1], 8);
}

TEST_F(checksum_summaries, findings_are_enquired_in_two_calls)
{
    found->face_contacts.push_back({face(box.faces[5]), placed()});
    found->face_contacts.push_back({face(box.faces[4]), nullptr});
    TPX_NODE* faces[2] = {};
    TPX_NODE* instances[2] = {};
    int count = -1;
    find_contacts(false);
    EXPECT_EQ(world->get_all_face_contacts(2, faces, instances, &count), TPX_OUTCOME_NOT_COMPUTED);
    EXPECT_EQ(count, 0);
    find_contacts(true);
    EXPECT_EQ(world->get_all_face_contacts(0, nullptr, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(world->get_all_face_contacts(1, faces, instances, &count), TPX_OUTCOME_ERROR);
    EXPECT_EQ(faces[0], nullptr); // too little room: nothing written
    EXPECT_EQ(world->get_all_face_contacts(2, faces, instances, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(faces[0], box.faces[5]);
    EXPECT_EQ(instances[0], instance);
    EXPECT_EQ(faces[1], box.faces[4]);
    EXPECT_EQ(instances[1], nullptr);
    EXPECT_EQ(world->get_all_face_contacts(2, faces, instances, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
}

TEST(initial_contacts_checksum, means_of_the_contact_positions)
{
    TPX_DEB_SOLUTION_DATA solutions[2] = {};
    solutions[0].first.point[0] = 1;
    solutions[0].second.point[2] = 4;
    solutions[1].first.point[0] = 3;
    solutions[1].first.point[1] = 2;
    solutions[1].second.point[2] = -2;
    const TPX_initial_contacts_checksum two(1e-6, 1000, 2, solutions);
    EXPECT_EQ(two.solution_count, 2);
    expect_vec(two.first_mean, 2, 1, 0, "first");
    expect_vec(two.second_mean, 0, 0, 1, "second");
    EXPECT_EQ(two.size, 1000);

    const TPX_initial_contacts_checksum none(1e-6, 1000, 0, nullptr);
    EXPECT_EQ(none.solution_count, 0);
    expect_vec(none.first_mean, 0, 0, 0, "none");
}

} // namespace
