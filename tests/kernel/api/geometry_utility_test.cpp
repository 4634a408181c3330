// The geometry-utility facade: boxes, point containment and ray firing on a
// box described by the reference host as a reference set and looked at
// through an instance.

#include "host/kernel_host.h"
#include "journal_capture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/box3.h"
#include "kernel/topology/primitive.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::kernel_host;

class geometry_utility : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, h.ap()), TPX_OUTCOME_OK);
        TPX_MDF_register functions = kernel_host::model_data_functions();
        ASSERT_EQ(TPX_MD_register_frustum_functions(base, &functions), TPX_OUTCOME_OK);
        solid = &h.add(kernel_host::box({0, 0, 0}, {2, 3, 4}));
        ASSERT_EQ(kernel_host::describe(base, *solid, handles, true), TPX_OUTCOME_OK);
        ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, handles.set, shifted, &instance), TPX_OUTCOME_OK);
        // The boxes that the topology keeps: the top face's, the vertex's.
        top()->set_box(QV_box3(QV_vec3(0, 0, 4), QV_vec3(2, 3, 4)));
        cast_TPX_primitive(handles.vertices[7])->set_box(QV_box3(QV_vec3(2, 3, 4), QV_vec3(2, 3, 4)));
    }
    void TearDown() override { TPX_BASE_delete(base); }

    // The face at z = 4.
    TPX_NODE* top_node() const { return handles.faces[5]; }
    TPX_primitive* top() const { return cast_TPX_primitive(top_node()); }

    kernel_host h;
    TPX_BASE* base = nullptr;
    host::kernel_solid* solid = nullptr;
    host::kernel_handles handles;
    TPX_NODE* instance = nullptr;
    double shifted[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

void expect_box(const double* box, const double (&expected)[6], const char* what)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expected[i], 1e-12) << what << " coordinate " << i;
}

TEST_F(geometry_utility, boxes_are_placed_through_the_instance)
{
    double box[6];
    EXPECT_EQ(TPX_GU_get_box(base, top_node(), instance, box), TPX_OUTCOME_OK);
    expect_box(box, {10, 0, 4, 12, 3, 4}, "through the instance");
    EXPECT_EQ(TPX_GU_get_box(base, top_node(), nullptr, box), TPX_OUTCOME_OK);
    expect_box(box, {0, 0, 4, 2, 3, 4}, "in the set");

    // A quarter turn about z: (x, y) goes to (-y, x), so [0, 2] x [0, 3]
    // becomes [-3, 0] x [0, 2].
    double turned[4][4] = {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    TPX_NODE* other = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, handles.set, turned, &other), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_GU_get_box(base, top_node(), other, box), TPX_OUTCOME_OK);
    expect_box(box, {-3, 0, 4, 0, 2, 4}, "turned");

    // A vertex cannot be placed: its box comes back as stored.
    EXPECT_EQ(TPX_GU_get_box(base, handles.vertices[7], instance, box), TPX_OUTCOME_ERROR);
    expect_box(box, {2, 3, 4, 2, 3, 4}, "vertex");
    // A face without a box gives the origin.
    EXPECT_EQ(TPX_GU_get_box(base, handles.faces[0], instance, box), TPX_OUTCOME_ERROR);
    expect_box(box, {0, 0, 0, 0, 0, 0}, "no box");
}

TEST_F(geometry_utility, box_with_transform_keeps_the_box_and_gives_the_placement)
{
    double box[6];
    double transform[4][4];
    EXPECT_EQ(TPX_GU_get_box_with_transform(base, top_node(), instance, box, transform), TPX_OUTCOME_OK);
    expect_box(box, {0, 0, 4, 2, 3, 4}, "unplaced");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(transform[r][c], shifted[r][c]) << r << "," << c;

    for (auto& row : transform)
        for (double& x : row)
            x = 7.0;
    for (double& x : box)
        x = 7.0;
    EXPECT_EQ(TPX_GU_get_box_with_transform(base, handles.faces[0], instance, box, transform), TPX_OUTCOME_ERROR);
    expect_box(box, {0, 0, 0, 0, 0, 0}, "no box");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(transform[r][c], r == c ? 1.0 : 0.0) << r << "," << c;

    EXPECT_EQ(TPX_GU_get_box_with_transform(base, handles.vertices[7], instance, box, transform), TPX_OUTCOME_ERROR);
    expect_box(box, {2, 3, 4, 2, 3, 4}, "vertex");
    EXPECT_EQ(transform[0][3], 0.0);
}

TEST_F(geometry_utility, points_are_classified_against_the_face_in_model_space)
{
    struct point_case {
        const char* what;
        bool through_instance;
        double point[3];
        int inside;
    } cases[] = {
        {"inside", true, {11, 1, 4}, 1},
        {"inside, off the plane", true, {11.5, 2.5, 9}, 1},
        {"on an edge", true, {10, 1, 4}, 0},
        {"at a corner", true, {12, 3, 4}, 0},
        {"beside the face", true, {13, 1, 4}, 0},
        {"inside in the set's coordinates", false, {1, 1, 4}, 1},
        {"the instance's point unplaced", false, {11, 1, 4}, 0},
    };
    for (auto& c : cases) {
        int inside = -1;
        EXPECT_EQ(TPX_GU_point_in_face(base, top_node(), c.through_instance ? instance : nullptr, c.point, &inside),
                  TPX_OUTCOME_OK)
            << c.what;
        EXPECT_EQ(inside, c.inside) << c.what;
    }
}

TEST_F(geometry_utility, rays_hit_the_face_in_model_space)
{
    struct ray_case {
        const char* what;
        double origin[3];
        double direction[3];
        int hit;
        double point[3];
    } cases[] = {
        {"straight down", {11, 1, 10}, {0, 0, -5}, 1, {11, 1, 4}},
        {"slanted", {10, 0, 5}, {1, 1, -1}, 1, {11, 1, 4}},
        {"from below, backwards along the line", {11, 2, 0}, {0, 0, -1}, 1, {11, 2, 4}},
        {"beside the face", {14, 1, 10}, {0, 0, -1}, 0, {14, 1, 4}},
    };
    for (auto& c : cases) {
        int hit = -1;
        double point[3] = {};
        double first = 99, second = 99;
        EXPECT_EQ(
            TPX_GU_ray_through_face(base, top_node(), instance, c.origin, c.direction, &hit, point, &first, &second),
            TPX_OUTCOME_OK)
            << c.what;
        EXPECT_EQ(hit, c.hit) << c.what;
        if (hit) {
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(point[i], c.point[i], 1e-12) << c.what;
            // The plane's parameters measure along orthonormal directions
            // from its point (2, 3, 4) in the set's coordinates.
            const double dx = c.point[0] - 10 - 2, dy = c.point[1] - 3;
            EXPECT_NEAR(first * first + second * second, dx * dx + dy * dy, 1e-12) << c.what;
        } else {
            EXPECT_EQ(first, 0.0) << c.what;
            EXPECT_EQ(second, 0.0) << c.what;
        }
    }

    // A ray along the plane meets it nowhere.
    double origin[3] = {11, 1, 4}, along[3] = {1, 0, 0}, point[3];
    int hit = -1;
    double first = 5, second = 5;
    EXPECT_EQ(TPX_GU_ray_through_face(base, top_node(), instance, origin, along, &hit, point, &first, &second),
              TPX_OUTCOME_OK);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(first, 0.0);
}

TEST_F(geometry_utility, members_are_journalled_with_their_results)
{
    captured_journal journal;
    TPX_FILE file = journal.capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);
    double box[6];
    TPX_GU_get_box(base, top_node(), instance, box);
    double point[3] = {11, 1, 4};
    int inside = -1;
    TPX_GU_point_in_face(base, top_node(), instance, point, &inside);
    TPX_MISC_stop_journalling(base);
    const std::string& text = journal.capture.text;
    const auto box_line = text.find("TPX_GU__get_box");
    ASSERT_NE(box_line, std::string::npos);
    EXPECT_NE(text.find("10 0 4 12 3 4", box_line), std::string::npos) << text;
    EXPECT_NE(text.find("TPX_GU__point_in_face"), std::string::npos);
    EXPECT_NE(text.find("&TRUE"), std::string::npos) << text;
}

} // namespace
