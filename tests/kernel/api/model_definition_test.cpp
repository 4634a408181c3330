// The model-definition facade driven through the reference host: a box
// described to the kernel, read back from the kernel's primitives, placed
// and moved; the failure answers of the add calls; instances and groups.

#include "tests/kernel/api/host_world_fixture.h"
#include "host/kernel_host.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/vec3.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/transform3.h"
#include "kernel/proximity/ignored_geometry.h"
#include "kernel/topology/corrupt_primitives.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace {

using host::kernel_host;

template <class T> T* primitive(TPX_NODE* node)
{
    return static_cast<T*>(cast_TPX_primitive(node));
}

void expect_at(const QV_vec3& v, const host::point3& p)
{
    EXPECT_DOUBLE_EQ(v.x, p[0]);
    EXPECT_DOUBLE_EQ(v.y, p[1]);
    EXPECT_DOUBLE_EQ(v.z, p[2]);
}

// A translation by (x, y, z) in the host's layout.
struct translation {
    double m[4][4];
    translation(double x, double y, double z) : m{{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}, {0, 0, 0, 1}} {}
};

class model_definition : public test_support::host_world {
protected:
    void journal()
    {
        file = capture.host_file();
        TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 3);
    }
    bool journal_has(const std::string& text) const { return capture.text.find(text) != std::string::npos; }

    journal_capture capture;
    TPX_FILE file{};
};

TEST_F(model_definition, box_is_built_as_the_host_describes_it)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {2, 3, 4}));
    host::kernel_handles handles;
    ASSERT_EQ(kernel_host::describe(base, box, handles), TPX_OUTCOME_OK);
    ASSERT_EQ(world->vertices.size(), 8);
    ASSERT_EQ(world->edges.size(), 12);
    ASSERT_EQ(world->faces.size(), 6);
    ASSERT_EQ(world->sets.size(), 1);

    // Tags run from 1 in the order of the adds: the set, then 8 vertices,
    // 12 edges and 6 faces.
    auto* set = primitive<TPX_set>(handles.set);
    EXPECT_EQ(set->get_tag(), 1);
    EXPECT_EQ(set->get_ap(), kernel_host::ag(box));
    EXPECT_EQ(set->type(), QVL_SET_ORDINARY);
    EXPECT_EQ(set->faces().size(), 6);
    EXPECT_EQ(set->edges().size(), 12);
    EXPECT_EQ(set->vertices().size(), 8);
    EXPECT_TRUE(set->is_hierarchically_analytic());
    for (std::size_t i = 0; i < 8; ++i) {
        auto* vertex = primitive<TPX_vertex>(handles.vertices[i]);
        EXPECT_EQ(vertex->get_tag(), 2 + static_cast<int>(i));
        EXPECT_EQ(vertex->identify(), TPX_VERTEX);
        EXPECT_EQ(vertex->flags(), TPX_vertex::from_host_flag);
        EXPECT_EQ(vertex->set(), set);
        expect_at(vertex->pvec(), box.vertices[i].position);
    }
    for (std::size_t i = 0; i < 12; ++i) {
        auto* edge = primitive<TPX_edge>(handles.edges[i]);
        EXPECT_EQ(edge->get_tag(), 10 + static_cast<int>(i));
        EXPECT_EQ(edge->identify(), TPX_LINEAR_EDGE);
        EXPECT_EQ(edge->set(), set);
        EXPECT_EQ(edge->get_ap(), kernel_host::ag(box.edges[i]));
        expect_at(edge->local_start_cvec().pvec(), box.vertices[static_cast<std::size_t>(box.edges[i].start)].position);
        expect_at(edge->local_end_cvec().pvec(), box.vertices[static_cast<std::size_t>(box.edges[i].end)].position);
        // The line starts at the edge's start with a unit direction, so the
        // end lies at the edge's length: 2, 3 or 4 along x, y or z.
        const int axis_bit = box.edges[i].end - box.edges[i].start;
        EXPECT_NEAR(edge->start_t(), 0.0, 1e-12);
        EXPECT_NEAR(edge->end_t(), axis_bit == 1 ? 2.0 : axis_bit == 2 ? 3.0 : 4.0, 1e-12);
        // A closed box: every edge bounds two faces, once in each sense.
        TPX_fin* first = edge->first_fin();
        ASSERT_NE(first, nullptr);
        TPX_fin* second = TPX_fin::next_fin(first);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first->face(), second->face());
        EXPECT_EQ(first->sense(), -second->sense());
        EXPECT_EQ(TPX_fin::next_fin(second), first);
        EXPECT_EQ(edge->first_prop(), nullptr);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        auto* face = primitive<TPX_face>(handles.faces[i]);
        EXPECT_EQ(face->get_tag(), 22 + static_cast<int>(i));
        EXPECT_EQ(face->identify(), TPX_PLANAR_FACE);
        EXPECT_EQ(face->set(), set);
        ASSERT_EQ(face->get_fins().size(), 4);
        int positions = 0; // one bit per loop position met
        for (std::int32_t f = 0; f < 4; ++f) {
            TPX_fin* fin = nullptr;
            face->get_fins().examine(&fin, f);
            EXPECT_EQ(fin->face(), face);
            EXPECT_EQ(fin->loop_number(), 0);
            positions |= 1 << fin->loop_position();
        }
        EXPECT_EQ(positions, 0xF);
    }
}

TEST_F(model_definition, box_moves_with_its_set_and_is_erased)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    host::kernel_handles handles;
    ASSERT_EQ(kernel_host::describe(base, box, handles), TPX_OUTCOME_OK);
    world->hidden_line_state = QV_RESULT_VALID;
    world->collision_state = QV_RESULT_VALID;

    translation to(5, -2, 0.5);
    ASSERT_EQ(TPX_MD_set_transform(base, handles.set, to.m), TPX_OUTCOME_OK);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_MODEL_CHANGED);
    EXPECT_EQ(world->collision_state, QV_RESULT_SETTING_CHANGED);
    double placed[4][4];
    ASSERT_EQ(TPX_MD_get_transform(base, handles.set, placed), TPX_OUTCOME_OK);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_DOUBLE_EQ(placed[r][c], to.m[r][c]) << r << "," << c;
    // A vertex of the box is seen where the placement takes it.
    auto* vertex = primitive<TPX_vertex>(handles.vertices[7]);
    ASSERT_NE(vertex->my_transform(), nullptr);
    QV_vec3 seen = vertex->pvec();
    vertex->my_transform()->apply(seen);
    expect_at(seen, {6, -1, 1.5});

    // Placing it again further on moves it to the new place, not by it.
    translation further(1, 1, 1);
    ASSERT_EQ(TPX_MD_set_transform(base, handles.set, further.m), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_get_transform(base, handles.set, placed), TPX_OUTCOME_OK);
    EXPECT_DOUBLE_EQ(placed[0][3], 1.0);
    EXPECT_DOUBLE_EQ(placed[1][3], 1.0);
    EXPECT_DOUBLE_EQ(placed[2][3], 1.0);

    // A scaling is no placement; the model was marked changed all the same.
    double scaling[4][4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}};
    world->hidden_line_state = QV_RESULT_VALID;
    EXPECT_EQ(TPX_MD_set_has_changed(base, handles.set, scaling), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_MODEL_CHANGED);

    ASSERT_EQ(TPX_MD_erase_set(base, handles.set), TPX_OUTCOME_OK);
    EXPECT_TRUE(world->sets.empty());
    EXPECT_TRUE(world->instance_sets.empty());
    EXPECT_TRUE(world->faces.empty());
    EXPECT_TRUE(world->edges.empty());
    EXPECT_TRUE(world->vertices.empty());
}

TEST_F(model_definition, erase_all_starts_the_tags_again)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    host::kernel_handles handles;
    ASSERT_EQ(kernel_host::describe(base, box, handles), TPX_OUTCOME_OK);
    world->collision_pairs_state = 0;
    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_TRUE(world->sets.empty() && world->faces.empty() && world->edges.empty() && world->vertices.empty());
    EXPECT_EQ(world->collision_pairs_state, 2);
    TPX_NODE* vertex = nullptr;
    ASSERT_EQ(TPX_MD_add_vertex(base, kernel_host::ag(box.vertices[0]), &vertex), TPX_OUTCOME_OK);
    EXPECT_EQ(cast_TPX_primitive(vertex)->get_tag(), 1);
}

TEST_F(model_definition, failing_adds_create_nothing)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_NODE* node = reinterpret_cast<TPX_NODE*>(&box); // overwritten with null
    // A type outside the enumeration: nothing read, no tag taken.
    EXPECT_EQ(TPX_MD_add_edge(base, kernel_host::ag(box.edges[0]), &node, static_cast<TPX_EDGE_TYPE>(8)),
              TPX_OUTCOME_FRUSTUM_ERROR);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(TPX_MD_add_face(base, kernel_host::ag(box.faces[0]), &node, static_cast<TPX_FACE_TYPE>(9)),
              TPX_OUTCOME_FRUSTUM_ERROR);
    // The unknown type is asked of the host, which answers a line.
    ASSERT_EQ(TPX_MD_add_edge(base, kernel_host::ag(box.edges[0]), &node, TPX_EDGE_TYPE_UNKNOWN), TPX_OUTCOME_OK);
    EXPECT_EQ(cast_TPX_primitive(node)->identify(), TPX_LINEAR_EDGE);
    EXPECT_EQ(cast_TPX_primitive(node)->get_tag(), 1);
    EXPECT_TRUE(world->faces.empty());

    // An edge the host does not know: its data call-back fails; the tag is used.
    host::kernel_edge stranger{0, 1};
    EXPECT_EQ(TPX_MD_add_edge(base, kernel_host::ag(stranger), &node, TPX_EDGE_TYPE_LINE), TPX_OUTCOME_FRUSTUM_ERROR);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(world->edges.size(), 1);
    EXPECT_EQ(world->tag_counter, 2);
}

TEST_F(model_definition, unregistered_vertex_data_is_a_frustum_error)
{
    TPX_MDF_register md = kernel_host::model_data_functions();
    md.vertex_data = nullptr;
    TPX_MD_register_frustum_functions(base, &md);
    journal();
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_NODE* node = nullptr;
    EXPECT_EQ(TPX_MD_add_vertex(base, kernel_host::ag(box.vertices[0]), &node), TPX_OUTCOME_FRUSTUM_ERROR);
    EXPECT_EQ(node, nullptr);
    EXPECT_TRUE(world->vertices.empty());
    EXPECT_TRUE(journal_has("### WARNING (call "));
    EXPECT_TRUE(journal_has("TPX_MD__add_vertex"));
}

TEST_F(model_definition, tags_run_out_at_the_largest_int)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    world->tag_counter = INT_MAX - 1;
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_vertex(base, kernel_host::ag(box.vertices[0]), &node), TPX_OUTCOME_OK);
    EXPECT_EQ(cast_TPX_primitive(node)->get_tag(), INT_MAX);
    EXPECT_EQ(TPX_MD_add_vertex(base, kernel_host::ag(box.vertices[1]), &node), TPX_OUTCOME_TOO_MANY_ENTITIES);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(TPX_MD_add_set(base, kernel_host::ag(box), &node), TPX_OUTCOME_TOO_MANY_ENTITIES);
    EXPECT_EQ(world->tag_counter, INT_MAX);
}

TEST_F(model_definition, instances_of_a_reference_set)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_NODE* reference = nullptr;
    ASSERT_EQ(TPX_MD_add_reference_set(base, kernel_host::ag(box), &reference), TPX_OUTCOME_OK);
    auto* set = primitive<TPX_set>(reference);
    EXPECT_EQ(set->type(), QVL_SET_REFERENCE);
    EXPECT_EQ(world->change_log->counts[17], 1);

    // A scaling is refused and counts no instance.
    double scaling[4][4] = {{1, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    TPX_NODE* instance = nullptr;
    EXPECT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, scaling, &instance), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(set->instance_count(), 0);

    // Without a matrix the instance sits at the identity.
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instance), TPX_OUTCOME_OK);
    double placed[4][4];
    ASSERT_EQ(TPX_MD_get_transform(base, instance, placed), TPX_OUTCOME_OK);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_DOUBLE_EQ(placed[r][c], r == c ? 1.0 : 0.0);
    TPX_NODE* found = nullptr;
    ASSERT_EQ(TPX_MD_get_reference_set_of_instance(base, instance, &found), TPX_OUTCOME_OK);
    EXPECT_EQ(found, reference);
    // An ordinary set is no instance of a reference set.
    TPX_NODE* ordinary = nullptr;
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &ordinary), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_get_reference_set_of_instance(base, ordinary, &found), TPX_OUTCOME_OK);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(TPX_MD_get_reference_set_of_instance(base, nullptr, &found), TPX_OUTCOME_ERROR);

    // The second instance makes the set keep a replica.
    EXPECT_FALSE(set->has_sequestered());
    translation apart(10, 0, 0);
    TPX_NODE* second = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, apart.m, &second), TPX_OUTCOME_OK);
    EXPECT_EQ(set->instance_count(), 2);
    EXPECT_TRUE(set->has_sequestered());
    EXPECT_EQ(world->change_log->counts[11], 2);

    // Moving the instance replaces its placement.
    translation there(0, 7, 0);
    ASSERT_EQ(TPX_MD_transform_instance(base, second, there.m), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_get_transform(base, second, placed), TPX_OUTCOME_OK);
    EXPECT_DOUBLE_EQ(placed[0][3], 0.0);
    EXPECT_DOUBLE_EQ(placed[1][3], 7.0);

    // Erasing the reference set takes its instances along.
    ASSERT_EQ(TPX_MD_erase_reference_set(base, reference), TPX_OUTCOME_OK);
    EXPECT_TRUE(world->reference_sets.empty());
    ASSERT_EQ(world->instance_sets.size(), 1);
    TPX_instance_set* left = nullptr;
    world->instance_sets.examine(&left, 0);
    EXPECT_EQ(cast_tpx_node(left), ordinary);
}

TEST_F(model_definition, groups_collect_instances_and_move_them)
{
    TPX_NODE* reference = nullptr;
    TPX_NODE* instance = nullptr;
    TPX_NODE* group = nullptr;
    TPX_NODE* not_group = nullptr;
    ASSERT_EQ(TPX_MD_add_reference_set(base, nullptr, &reference), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instance), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_group(base, nullptr, &group), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &not_group), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_MD_move_to_group(base, instance, not_group), TPX_OUTCOME_UNEXPECTED_ENTITY);
    ASSERT_EQ(TPX_MD_move_to_group(base, instance, group), TPX_OUTCOME_OK);
    EXPECT_EQ(primitive<TPX_instance_set>(instance)->my_group(), primitive<TPX_set>(group));

    translation by(0, 0, 3);
    ASSERT_EQ(TPX_MD_transform_group(base, group, by.m), TPX_OUTCOME_OK);
    double placed[4][4];
    ASSERT_EQ(TPX_MD_get_transform(base, instance, placed), TPX_OUTCOME_OK);
    EXPECT_DOUBLE_EQ(placed[2][3], 3.0);

    EXPECT_EQ(TPX_MD_erase_group(base, not_group), TPX_OUTCOME_UNEXPECTED_ENTITY);
    ASSERT_EQ(TPX_MD_erase_group(base, group), TPX_OUTCOME_OK);
    EXPECT_TRUE(world->groups.empty());
    EXPECT_EQ(primitive<TPX_instance_set>(instance)->my_group(), nullptr);
}

TEST_F(model_definition, edges_inside_a_face_and_loops_without_numbers)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_NODE* edge = nullptr;
    TPX_NODE* face = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, kernel_host::ag(box.edges[0]), &edge, TPX_EDGE_TYPE_LINE), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_face(base, kernel_host::ag(box.faces[0]), &face, TPX_FACE_TYPE_PLANE), TPX_OUTCOME_OK);
    world->hidden_line_state = QV_RESULT_VALID;
    EXPECT_EQ(TPX_MD_add_edge_to_face(base, edge, face, TPX_EDGE_FACE_SENSE_INSIDE, 0, 0), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_MD_add_edge_to_face(base, edge, face, TPX_EDGE_FACE_SENSE_INSIDE, 0, 0), TPX_OUTCOME_OK);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    auto* f = primitive<TPX_face>(face);
    auto* e = primitive<TPX_edge>(edge);
    EXPECT_EQ(f->get_props().size(), 1);
    EXPECT_EQ(e->get_prop(f), e->first_prop());
    // A fin whose loop number is -1 keeps no loop information.
    EXPECT_EQ(TPX_MD_add_edge_to_face(base, edge, face, TPX_EDGE_FACE_SENSE_LEFT_SIDED, -1, 3), TPX_OUTCOME_OK);
    TPX_fin* fin = e->get_fin(f);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->loop_number(), -1);
    EXPECT_EQ(fin->loop_position(), -1);
    EXPECT_EQ(fin->sense(), TPX_EDGE_FACE_SENSE_LEFT_SIDED);
    // The first arc is the prop; the first fin is found after it.
    EXPECT_EQ(e->first_sarc()->kind(), TPX_sarc::prop_kind);
    EXPECT_EQ(e->first_fin(), fin);
}

// A host whose faces and edges are of other kinds, answered from globals of
// the test.
struct shapes {
    static inline double sine = 0.5;
    static inline double major = 2.0;
    static TPX_F_OUTCOME edge_data(TPX_AP*, TPX_AG*, double* start, double* end)
    {
        start[0] = 3, start[1] = 0, start[2] = 1; // on the circle below
        end[0] = 1, end[1] = 2, end[2] = 1;
        return TPX_F_OUTCOME_OK;
    }
    static TPX_F_OUTCOME circle_data(TPX_AP*, TPX_AG*, double* centre, double* axis, double* radius)
    {
        centre[0] = 1, centre[1] = 0, centre[2] = 1;
        axis[0] = 0, axis[1] = 0, axis[2] = 1;
        *radius = 2;
        return TPX_F_OUTCOME_OK;
    }
    static TPX_F_OUTCOME cone_data(TPX_AP*, TPX_AG*, double* point, double* axis, double* radius, double* s, double* c)
    {
        point[0] = point[1] = point[2] = 0;
        axis[0] = axis[1] = 0, axis[2] = 1;
        *radius = 1;
        *s = sine;
        *c = std::sqrt(1 - sine * sine);
        return TPX_F_OUTCOME_OK;
    }
    static TPX_F_OUTCOME torus_data(TPX_AP*, TPX_AG*, double* centre, double* axis, double* big, double* small,
                                    int* flag)
    {
        centre[0] = centre[1] = centre[2] = 0;
        axis[0] = axis[1] = 0, axis[2] = 1;
        *big = major;
        *small = 0.5;
        *flag = 0;
        return TPX_F_OUTCOME_OK;
    }
};

TEST_F(model_definition, circle_edge_turns_against_the_host_axis)
{
    TPX_MDF_register md = kernel_host::model_data_functions();
    md.edge_data = shapes::edge_data;
    md.circle_data = shapes::circle_data;
    TPX_MD_register_frustum_functions(base, &md);
    int host_edge = 0;
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_edge(base, reinterpret_cast<TPX_AG*>(&host_edge), &node, TPX_EDGE_TYPE_CIRCLE),
              TPX_OUTCOME_OK);
    auto* edge = primitive<TPX_circular_edge>(node);
    ASSERT_EQ(edge->identify(), TPX_CIRCULAR_EDGE);
    const QV_cir3 circle = edge->circle()->local_cir();
    EXPECT_DOUBLE_EQ(circle.axis().z, -1.0);
    EXPECT_DOUBLE_EQ(circle.radius, 2.0);
    EXPECT_TRUE(edge->local_start_cvec().t_is_set());
    EXPECT_DOUBLE_EQ(edge->start_t(), 0.0);
    // Turning about -z from +x, the point at +y lies three quarters round.
    EXPECT_NEAR(edge->end_t(), 1.5 * M_PI, 1e-9);
}

TEST_F(model_definition, unusable_surfaces_are_kept_and_reported)
{
    TPX_MDF_register md = kernel_host::model_data_functions();
    md.cone_data = shapes::cone_data;
    md.torus_data = shapes::torus_data;
    TPX_MD_register_frustum_functions(base, &md);
    journal();
    struct surface_case {
        TPX_FACE_TYPE type;
        double sine, major;
        bool corrupt;
        const char* message;
    };
    const surface_case cases[] = {
        {TPX_FACE_TYPE_CONE, 0.5, 2.0, false, nullptr},
        {TPX_FACE_TYPE_CONE, 0.0, 2.0, true, " bad cone half-angle"},
        {TPX_FACE_TYPE_TORUS, 0.5, 2.0, false, nullptr},
        {TPX_FACE_TYPE_TORUS, 0.5, 1e-7, true, " bad torus major radius"},
        {TPX_FACE_TYPE_TORUS, 0.5, -1e-7, true, " bad torus major radius"},
    };
    int host_face = 0;
    for (const surface_case& c : cases) {
        shapes::sine = c.sine;
        shapes::major = c.major;
        capture.text.clear();
        TPX_NODE* node = nullptr;
        ASSERT_EQ(TPX_MD_add_face(base, reinterpret_cast<TPX_AG*>(&host_face), &node, c.type), TPX_OUTCOME_OK);
        TPX_primitive* face = cast_TPX_primitive(node);
        EXPECT_EQ(face->identify(), c.type == TPX_FACE_TYPE_CONE ? TPX_CONICAL_FACE : TPX_TOROIDAL_FACE);
        EXPECT_EQ(face->corrupt_flags() != 0, c.corrupt) << c.sine << " " << c.major;
        if (c.message)
            EXPECT_TRUE(journal_has(std::string("face (TPX_AG = %")) && journal_has(c.message)) << capture.text;
        else
            EXPECT_FALSE(journal_has(" bad ")) << capture.text;
    }
    // The world lists the three corrupt faces until everything is erased.
    EXPECT_EQ(world->corrupt_primitives->size(), 3);
    ASSERT_EQ(world->erase_all(), TPX_OUTCOME_OK);
    EXPECT_EQ(world->corrupt_primitives->size(), 0);
}

TEST_F(model_definition, a_destroyed_corrupt_primitive_leaves_the_corrupt_list)
{
    TPX_vertex* kept = TPX_new<TPX_vertex>(nullptr, 1, QV_vec3(0, 0, 0), nullptr, TPX_vertex_site{}, world, nullptr);
    TPX_vertex* dropped = TPX_new<TPX_vertex>(nullptr, 2, QV_vec3(1, 0, 0), nullptr, TPX_vertex_site{}, world, nullptr);
    kept->set_corrupt(4);
    dropped->set_corrupt(4);
    dropped->set_corrupt(64);
    EXPECT_EQ(world->corrupt_primitives->size(), 2);
    TPX_delete(dropped);
    EXPECT_EQ(world->corrupt_primitives->size(), 1);
    EXPECT_TRUE(world->corrupt_primitives->contains(kept));
    TPX_delete(kept);
    EXPECT_EQ(world->corrupt_primitives->size(), 0);
}

TEST_F(model_definition, simplification_modes_act_only_on_a_change)
{
    world->hidden_line_state = QV_RESULT_VALID;
    ASSERT_EQ(TPX_MD_set_curve_simplification(base, TPX_CURVE_SIMPLIFICATION_OFF), TPX_OUTCOME_OK);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_VALID);
    ASSERT_EQ(TPX_MD_set_curve_simplification(base, TPX_CURVE_SIMPLIFICATION_ALL), TPX_OUTCOME_OK);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_EQ(world->curve_simplification, TPX_CURVE_SIMPLIFICATION_ALL);
    world->collision_state = QV_RESULT_VALID;
    world->clap_valid = true;
    ASSERT_EQ(TPX_MD_set_surface_simplification(base, TPX_SURFACE_SIMPLIFICATION_ON), TPX_OUTCOME_OK);
    EXPECT_EQ(world->collision_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_FALSE(world->clap_valid);
}

TEST_F(model_definition, application_pointer_is_kept_and_replaced)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_vertex(base, kernel_host::ag(box.vertices[3]), &node), TPX_OUTCOME_OK);
    TPX_AG* ag = nullptr;
    ASSERT_EQ(TPX_MD_get_application_object_pointer(base, node, &ag), TPX_OUTCOME_OK);
    EXPECT_EQ(ag, kernel_host::ag(box.vertices[3]));
    ASSERT_EQ(TPX_MD_set_application_object_pointer(base, node, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_MD_get_application_object_pointer(base, node, &ag), TPX_OUTCOME_ERROR);
    EXPECT_EQ(ag, nullptr);
}

TEST_F(model_definition, ignored_sets_per_instance_and_world_wide)
{
    TPX_NODE* a = nullptr;
    TPX_NODE* b = nullptr;
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &a), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &b), TPX_OUTCOME_OK);
    TPX_instance_set* sa = cast_TPX_instance_set(a);
    TPX_instance_set* sb = cast_TPX_instance_set(b);
    world->hidden_line_state = QV_RESULT_VALID;
    ASSERT_EQ(world->set_ignored_sets(sa, 1, &sb), TPX_OUTCOME_OK);
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    EXPECT_TRUE(sa->is_ignored_set(sb));
    EXPECT_FALSE(sb->is_ignored_set(sa));
    EXPECT_FALSE(world->is_ignored_set(sb));
    ASSERT_EQ(world->set_ignored_sets(nullptr, 1, &sb), TPX_OUTCOME_OK);
    EXPECT_TRUE(world->is_ignored_set(sb));
    EXPECT_FALSE(world->is_ignored_set(sa));
    // An erased set is forgotten; a count of 0 drops the record.
    ASSERT_EQ(TPX_MD_erase_set(base, b), TPX_OUTCOME_OK);
    ASSERT_NE(world->ignored_sets, nullptr);
    EXPECT_TRUE(world->ignored_sets->empty());
    EXPECT_FALSE(world->is_ignored_set(sb));
    ASSERT_EQ(world->set_ignored_sets(nullptr, 0, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(world->ignored_sets, nullptr);
    ASSERT_EQ(world->set_ignored_sets(sa, 0, nullptr), TPX_OUTCOME_OK);
    EXPECT_FALSE(sa->is_ignored_set(sb));
}

TEST_F(model_definition, current_tags_of_sets_edges_and_faces)
{
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    host::kernel_handles handles;
    ASSERT_EQ(kernel_host::describe(base, box, handles), TPX_OUTCOME_OK);
    int tags[19] = {};
    int count = 0;
    // Too little room: only the count.
    ASSERT_EQ(world->DBG_show_all_current_tags(18, tags, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 1 + 12 + 6);
    EXPECT_EQ(tags[0], 0);
    ASSERT_EQ(world->DBG_show_all_current_tags(19, tags, &count), TPX_OUTCOME_OK);
    // The set (tag 1), then the edges (tags 10 to 21) and the faces (22 to
    // 27), each list from its top.
    EXPECT_EQ(tags[0], 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(tags[1 + i], 21 - i);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tags[13 + i], 27 - i);
}

} // namespace
