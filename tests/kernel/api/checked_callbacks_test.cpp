// The checked call-back wrappers, driven through the reference host: its box
// read back through the kernel, the unregistered path, normalisation of
// returned directions and the data checks written into the journal.

#include "host/kernel_host.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::kernel_host;

class checked_callbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, model.ap()), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
        manager = world->callback_manager;
    }
    void TearDown() override { TPX_BASE_delete(base); }

    void register_host()
    {
        TPX_MDF_register md = kernel_host::model_data_functions();
        TPX_MISCF_register misc = kernel_host::misc_functions();
        TPX_MD_register_frustum_functions(base, &md);
        TPX_MISC_register_frustum_functions(base, &misc);
    }
    void journal(unsigned int options = TPX_JOU_OPT_ON, int level = 3)
    {
        file = capture.host_file();
        TPX_MISC_journal_by_ptr(base, &file, options, level);
        start = capture.text.size();
    }
    std::string journalled() const { return capture.text.substr(start); }
    bool journal_has(const std::string& text) const { return journalled().find(text) != std::string::npos; }

    kernel_host model;
    journal_capture capture;
    TPX_FILE file{};
    std::size_t start = 0;
    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
    QV_FQV_manager* manager = nullptr;
};

TEST_F(checked_callbacks, box_is_read_back_as_the_host_describes_it)
{
    register_host();
    auto& box = model.add(kernel_host::box({0, 0, 0}, {2, 3, 4}));
    ASSERT_EQ(box.edges.size(), 12u);
    ASSERT_EQ(box.faces.size(), 6u);

    double set_box[6];
    ASSERT_EQ(manager->QV_FQV_set_box(model.ap(), kernel_host::ag(box), set_box), TPX_F_OUTCOME_OK);
    const double expected[6] = {0, 0, 0, 2, 3, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(set_box[i], expected[i]) << i;

    // Every edge is a line of length 2, 3 or 4 along one axis, unit direction.
    int lengths[5] = {};
    for (auto& edge : box.edges) {
        TPX_EDGE_TYPE type = TPX_EDGE_TYPE_UNKNOWN;
        ASSERT_EQ(manager->QV_FQV_edge_type(model.ap(), kernel_host::ag(edge), &type), TPX_F_OUTCOME_OK);
        EXPECT_EQ(type, TPX_EDGE_TYPE_LINE);
        double point[3], direction[3], t0, t1;
        ASSERT_EQ(manager->QV_FQV_line_data(model.ap(), kernel_host::ag(edge), point, direction), TPX_F_OUTCOME_OK);
        EXPECT_DOUBLE_EQ(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2], 1.0);
        ASSERT_EQ(manager->QV_FQV_edge_parameter_range(model.ap(), kernel_host::ag(edge), &t0, &t1), TPX_F_OUTCOME_OK);
        EXPECT_EQ(t0, 0.0);
        ++lengths[static_cast<int>(t1)];
    }
    EXPECT_EQ(lengths[2], 4);
    EXPECT_EQ(lengths[3], 4);
    EXPECT_EQ(lengths[4], 4);

    // The top face (z high) is the plane z = 4 with normal +z.
    double point[3], normal[3];
    ASSERT_EQ(manager->QV_FQV_plane_data(model.ap(), kernel_host::ag(box.faces[5]), point, normal), TPX_F_OUTCOME_OK);
    EXPECT_EQ(point[2], 4.0);
    EXPECT_EQ(normal[2], 1.0);
}

TEST_F(checked_callbacks, moved_box_reports_its_new_place)
{
    register_host();
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    kernel_host::move(box, {10, -5, 0.5});
    double position[3];
    // Vertex 7 is the high corner.
    ASSERT_EQ(manager->QV_FQV_vertex_data(model.ap(), kernel_host::ag(box.vertices[7]), position), TPX_F_OUTCOME_OK);
    EXPECT_EQ(position[0], 11.0);
    EXPECT_EQ(position[1], -4.0);
    EXPECT_EQ(position[2], 1.5);
    double face_box[6];
    ASSERT_EQ(manager->QV_FQV_face_box(model.ap(), kernel_host::ag(box.faces[0]), face_box), TPX_F_OUTCOME_OK);
    // The x-low face is the plane x = 10.
    EXPECT_EQ(face_box[0], 10.0);
    EXPECT_EQ(face_box[3], 10.0);
}

TEST_F(checked_callbacks, unregistered_required_function_warns_and_tells_the_host)
{
    TPX_MISCF_register misc = kernel_host::misc_functions();
    TPX_MISC_register_frustum_functions(base, &misc);
    journal();
    TPX_EDGE_TYPE type = TPX_EDGE_TYPE_CIRCLE;
    host::point3 dummy{};
    EXPECT_EQ(manager->QV_FQV_edge_type(model.ap(), reinterpret_cast<TPX_AG*>(&dummy), &type),
              TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_EQ(type, TPX_EDGE_TYPE_CIRCLE);
    EXPECT_TRUE(journal_has("### WARNING (call "));
    EXPECT_TRUE(journal_has("### Unregistered frustum function is required: TPX_MDF_EDGE_type\n"));
    ASSERT_EQ(model.messages().size(), 1u);
    EXPECT_EQ(model.messages()[0].type, TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION);
    EXPECT_EQ(model.messages()[0].title, "unregistered frustum function");
    EXPECT_EQ(model.messages()[0].text, "TPX_MDF_EDGE_type");
    // The debug message itself is journalled as a call into the host.
    EXPECT_TRUE(journal_has("TPX_MISCF_debug_message ( " + pointer_text(model.ap()) +
                            " TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION \"unregistered frustum function\" "
                            "\"TPX_MDF_EDGE_type\" )"));
}

TEST_F(checked_callbacks, optional_function_left_out_answers_not_registered_quietly)
{
    journal();
    TPX_F_FACE_SENSE sense = TPX_F_FACE_SENSE_IN;
    EXPECT_EQ(manager->QV_FQV_face_sense(model.ap(), nullptr, &sense), TPX_F_OUTCOME_NOT_REGISTERED);
    EXPECT_EQ(sense, TPX_F_FACE_SENSE_IN);
    EXPECT_FALSE(journal_has("TPX_MDF_FACE_sense"));

    journal(TPX_JOU_OPT_ON | TPX_JOU_OPT_SHOW_UNREGISTERED_FUNCTIONS);
    manager->QV_FQV_face_sense(model.ap(), nullptr, &sense);
    EXPECT_TRUE(
        journal_has("TPX_MDF_FACE_sense ( " + pointer_text(model.ap()) + " NULL " + pointer_text(&sense) + " )"));
    EXPECT_TRUE(journal_has("&TPX_F_FACE_SENSE_IN ) : TPX_F_OUTCOME_NOT_REGISTERED"));
}

// The debug-message function registers the missing table; the waiting call
// then goes ahead.
TPX_BASE* registering_base = nullptr;

TPX_F_OUTCOME register_on_message(TPX_AP*, TPX_DEBUG_MESSAGE_TYPE, const char*, const char*)
{
    TPX_MDF_register md = kernel_host::model_data_functions();
    TPX_MD_register_frustum_functions(registering_base, &md);
    return TPX_F_OUTCOME_OK;
}

TEST_F(checked_callbacks, host_may_register_from_its_debug_message)
{
    TPX_MISCF_register misc = kernel_host::misc_functions();
    misc.debug_message = register_on_message;
    registering_base = base;
    TPX_MISC_register_frustum_functions(base, &misc);
    TPX_EDGE_TYPE type = TPX_EDGE_TYPE_UNKNOWN;
    EXPECT_EQ(manager->QV_FQV_edge_type(model.ap(), nullptr, &type), TPX_F_OUTCOME_OK);
    EXPECT_EQ(type, TPX_EDGE_TYPE_LINE);
}

// Host answers the checks are run against, set per test.
double circle_axis[3];
double circle_radius;
TPX_F_OUTCOME circle(TPX_AP*, TPX_AG*, double* centre, double* axis, double* radius)
{
    centre[0] = centre[1] = centre[2] = 0.0;
    for (int i = 0; i < 3; ++i)
        axis[i] = circle_axis[i];
    *radius = circle_radius;
    return TPX_F_OUTCOME_OK;
}

struct circle_case {
    double axis[3];
    double radius;
    int checking;
    double expected_axis[3];
    bool axis_message;
    bool radius_message;
};

TEST_F(checked_callbacks, circle_axes_are_normalised_and_checked)
{
    TPX_MDF_register md{};
    md.circle_data = circle;
    TPX_MD_register_frustum_functions(base, &md);
    const double tiny = 1e-9;
    const circle_case cases[] = {
        {{0, 0, 2}, 1e-7, 1, {0, 0, 1}, false, true},
        {{tiny, 0, 0}, 1.0, 1, {1, 0, 0}, true, false},
        {{0, 3, 4}, 1.0, 0, {0, 0.6, 0.8}, false, false},
        {{0, 0, 2}, 1e-7, 0, {0, 0, 1}, false, false},
        // Within min(resabs, 1e-6) of unit length: left exactly as given.
        {{0, 0, 1 + 0.5e-6}, 1.0, 1, {0, 0, 1 + 0.5e-6}, false, false},
    };
    for (const auto& c : cases) {
        TPX_MISC_set_application_data_checking(base, c.checking);
        journal();
        for (int i = 0; i < 3; ++i)
            circle_axis[i] = c.axis[i];
        circle_radius = c.radius;
        double centre[3], axis[3], radius;
        EXPECT_EQ(manager->QV_FQV_circle_data(model.ap(), nullptr, centre, axis, &radius), TPX_F_OUTCOME_OK);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(axis[i], c.expected_axis[i]) << c.axis[2];
        EXPECT_EQ(journal_has("### circle axis length is too small"), c.axis_message) << c.axis[0];
        EXPECT_EQ(journal_has("### circle radius is too small"), c.radius_message) << c.radius;
    }
}

double range[2];
TPX_F_OUTCOME parameter_range(TPX_AP*, TPX_AG*, double* start, double* end)
{
    *start = range[0];
    *end = range[1];
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME parameter_property(TPX_AP*, TPX_AG*, double* start, double* end, int* flag)
{
    *flag = 0;
    return parameter_range(nullptr, nullptr, start, end);
}

TEST_F(checked_callbacks, equal_ends_are_an_error_for_edges_but_not_for_generic_curves)
{
    TPX_MDF_register md{};
    md.edge_parameter_range = parameter_range;
    md.generic_curve_parameter_property = parameter_property;
    TPX_MD_register_frustum_functions(base, &md);
    journal();
    range[0] = range[1] = 2.0;
    double t0, t1;
    int flag;
    manager->QV_FQV_edge_parameter_range(model.ap(), nullptr, &t0, &t1);
    manager->QV_FQV_generic_curve_parameter_property(model.ap(), nullptr, &t0, &t1, &flag);
    EXPECT_TRUE(journal_has("end parameter of edge is not greater than start parameter"));
    EXPECT_FALSE(journal_has("curve end parameter is less than curve start parameter"));
    range[1] = 1.0;
    manager->QV_FQV_generic_curve_parameter_property(model.ap(), nullptr, &t0, &t1, &flag);
    EXPECT_TRUE(journal_has("curve end parameter is less than curve start parameter"));
}

double edge_high_x;
TPX_F_OUTCOME thin_edge_box(TPX_AP*, TPX_AG*, double* box)
{
    const double answer[6] = {1, 0, 0, edge_high_x, 1, 1};
    for (int i = 0; i < 6; ++i)
        box[i] = answer[i];
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME silent_uvbox(TPX_AP*, TPX_AG*, TPX_AG*, double*)
{
    return TPX_F_OUTCOME_OK;
}

TEST_F(checked_callbacks, boxes_inside_out_beyond_resabs_are_reported)
{
    TPX_MDF_register md{};
    md.edge_box = thin_edge_box;
    md.face_edge_uvbox = silent_uvbox;
    TPX_MD_register_frustum_functions(base, &md);
    const double resabs = 1e-6;
    const std::string message = "edge box coordinates incorrect: Xhigh less than Xlow";
    double box[6];

    journal();
    edge_high_x = 1 - 0.5 * resabs;
    manager->QV_FQV_edge_box(model.ap(), nullptr, box);
    EXPECT_FALSE(journal_has(message));
    edge_high_x = 1 - 2 * resabs;
    manager->QV_FQV_edge_box(model.ap(), nullptr, box);
    EXPECT_TRUE(journal_has(message));
    EXPECT_FALSE(journal_has("Ylow"));

    double uvbox[4];
    manager->QV_FQV_face_edge_uvbox(model.ap(), nullptr, nullptr, uvbox);
    EXPECT_TRUE(journal_has("edge face uvbox error: ulow > uhigh"));
    EXPECT_TRUE(journal_has("edge face uvbox error: vlow > vhigh"));
}

TEST_F(checked_callbacks, calls_into_the_host_are_journalled_with_their_answers)
{
    register_host();
    auto& box = model.add(kernel_host::box({0, 0, 0}, {1, 2, 3}));
    journal(TPX_JOU_OPT_ON, 2);
    double position[3];
    manager->QV_FQV_vertex_data(model.ap(), kernel_host::ag(box.vertices[6]), position);
    const std::string prefix =
        "TPX_MDF_VERTEX_data ( " + pointer_text(model.ap()) + " " + pointer_text(kernel_host::ag(box.vertices[6]));
    EXPECT_TRUE(journal_has(prefix + " " + pointer_text(position) + " )\n"));
    EXPECT_TRUE(journal_has(prefix + " [ 0 2 3 ] ) : TPX_F_OUTCOME_OK"));

    // Without the call-back bit nothing of it is journalled.
    journal(TPX_JOU_OPT_ON, 1);
    manager->QV_FQV_vertex_data(model.ap(), kernel_host::ag(box.vertices[6]), position);
    EXPECT_FALSE(journal_has("TPX_MDF_VERTEX_data"));
}

} // namespace

namespace {

double helix_axis[3];
double helix_pitch;
TPX_F_OUTCOME helix(TPX_AP*, TPX_AG*, double* axis_point, double* axis, double* helix_point, double* pitch,
                    double* taper, int* hand)
{
    for (int i = 0; i < 3; ++i) {
        axis_point[i] = helix_point[i] = 0.0;
        axis[i] = helix_axis[i];
    }
    *pitch = helix_pitch;
    *taper = 0.0;
    *hand = 1;
    return TPX_F_OUTCOME_OK;
}

double cone_sin, cone_cos;
TPX_F_OUTCOME cone(TPX_AP*, TPX_AG*, double* axis_point, double* axis, double* radius, double* sine, double* cosine)
{
    axis_point[0] = axis_point[1] = axis_point[2] = 0.0;
    axis[0] = axis[1] = 0.0;
    axis[2] = 1.0;
    *radius = 1.0;
    *sine = cone_sin;
    *cosine = cone_cos;
    return TPX_F_OUTCOME_OK;
}

int curve_given;
TPX_F_OUTCOME curve_point(TPX_AP*, TPX_AG*, double parameter, int, int* given, double* values)
{
    *given = curve_given;
    for (int i = 0; i < 3 * (curve_given + 1); ++i)
        values[i] = parameter + i;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME failing_property(TPX_AP*, TPX_AG*, TPX_AG*, double* start, double* end, int*)
{
    *start = 5.0;
    *end = 1.0;
    return TPX_F_OUTCOME_ERROR;
}

int extruded_flag;
TPX_F_OUTCOME extruded(TPX_AP*, TPX_AG*, int* flag, int* second, double*)
{
    *flag = extruded_flag;
    *second = 0;
    return TPX_F_OUTCOME_OK;
}

} // namespace

TEST_F(checked_callbacks, helix_axis_is_normalised_with_or_without_a_journal)
{
    TPX_MDF_register md{};
    md.helix_data = helix;
    TPX_MD_register_frustum_functions(base, &md);
    helix_axis[0] = 0;
    helix_axis[1] = 3;
    helix_axis[2] = 0;
    helix_pitch = 0.5;
    double p[3], axis[3], q[3], pitch, taper;
    int hand;
    ASSERT_EQ(manager->QV_FQV_helix_data(model.ap(), nullptr, p, axis, q, &pitch, &taper, &hand), TPX_F_OUTCOME_OK);
    EXPECT_EQ(axis[1], 1.0);

    journal();
    helix_pitch = 0.0;
    manager->QV_FQV_helix_data(model.ap(), nullptr, p, axis, q, &pitch, &taper, &hand);
    EXPECT_EQ(axis[1], 1.0);
    EXPECT_TRUE(journal_has("### helix has zero pitch and zero taper - curve is a circle"));
    EXPECT_FALSE(journal_has("helix axis length is too small"));
}

TEST_F(checked_callbacks, cone_angles_must_be_positive_and_consistent)
{
    TPX_MDF_register md{};
    md.cone_data = cone;
    TPX_MD_register_frustum_functions(base, &md);
    struct {
        double sine, cosine;
        const char* message; // null: no message
    } cases[] = {
        {0.6, 0.8, nullptr},
        {0.6, 0.9, "cos and sin of cone half angle are inconsistent"},
        {0.0, 1.0, "sin of cone half angle is too small"},
        {1.0, 0.0, "cos of cone half angle is too small"},
    };
    for (const auto& c : cases) {
        journal();
        cone_sin = c.sine;
        cone_cos = c.cosine;
        double p[3], axis[3], radius, sine, cosine;
        EXPECT_EQ(manager->QV_FQV_cone_data(model.ap(), nullptr, p, axis, &radius, &sine, &cosine), TPX_F_OUTCOME_OK);
        if (c.message)
            EXPECT_TRUE(journal_has(std::string("### ") + c.message)) << c.sine << " " << c.cosine;
        else
            EXPECT_FALSE(journal_has("### cos")) << c.sine;
        EXPECT_FALSE(journal_has("cone radius is negative"));
    }
}

TEST_F(checked_callbacks, curve_points_are_journalled_with_their_derivatives)
{
    TPX_MDF_register md{};
    md.generic_curve_point_of_parameter = curve_point;
    TPX_MD_register_frustum_functions(base, &md);
    journal(TPX_JOU_OPT_ON, 2);
    curve_given = 1;
    int given = 0;
    double values[6];
    manager->QV_FQV_generic_curve_point_of_parameter(model.ap(), nullptr, 2.0, 1, &given, values);
    EXPECT_TRUE(journal_has(" NULL 2 1 &1 [ 2 3 4 5 6 7 ] ) : TPX_F_OUTCOME_OK"));
    EXPECT_FALSE(journal_has("number of derivatives"));
    curve_given = 0;
    manager->QV_FQV_generic_curve_point_of_parameter(model.ap(), nullptr, 2.0, 1, &given, values);
    EXPECT_TRUE(journal_has(" NULL 2 1 &0 [ 2 3 4 ] ) : TPX_F_OUTCOME_OK"));
    EXPECT_TRUE(journal_has("### number of derivatives returned is different from the number requested"));
}

TEST_F(checked_callbacks, failed_answers_and_no_answers_are_not_checked)
{
    TPX_MDF_register md{};
    md.face_edge_generic_curve_parameter_property = failing_property;
    md.generic_surface_is_extruded = extruded;
    TPX_MD_register_frustum_functions(base, &md);
    journal();
    double start, end, direction[3] = {7, 7, 7};
    int flag, second;
    EXPECT_EQ(
        manager->QV_FQV_face_edge_generic_curve_parameter_property(model.ap(), nullptr, nullptr, &start, &end, &flag),
        TPX_F_OUTCOME_ERROR);
    EXPECT_FALSE(journal_has("curve end parameter is less"));

    // Not extruded: the preset direction stays and nothing is checked.
    extruded_flag = 0;
    manager->QV_FQV_generic_surface_is_extruded(model.ap(), nullptr, &flag, &second, direction);
    EXPECT_EQ(direction[0], 0.0);
    EXPECT_FALSE(journal_has("extrusion direction length is too small"));
    // Extruded with the direction left at the preset: too short.
    extruded_flag = 1;
    manager->QV_FQV_generic_surface_is_extruded(model.ap(), nullptr, &flag, &second, direction);
    EXPECT_EQ(direction[0], 1.0);
    EXPECT_TRUE(journal_has("### extrusion direction length is too small"));
}

TEST_F(checked_callbacks, data_problems_go_to_the_journal_and_on_request_to_the_host)
{
    TPX_MISCF_register misc = kernel_host::misc_functions();
    TPX_MISC_register_frustum_functions(base, &misc);
    journal(TPX_JOU_OPT_ON, 1);
    world->report_data_problem("face 7 has no loops");
    EXPECT_TRUE(journal_has("### WARNING (call "));
    EXPECT_TRUE(journal_has("### face 7 has no loops\n"));

    TPX_MISC_set_application_data_checking(base, 0);
    world->report_data_problem("edge 3 is too short");
    EXPECT_FALSE(journal_has("edge 3"));
    world->application_data_message("edge 3 is too short", true, true);
    EXPECT_TRUE(journal_has("### edge 3 is too short\n"));
    ASSERT_EQ(model.messages().size(), 1u);
    EXPECT_EQ(model.messages()[0].title, "Application data checking");
    EXPECT_EQ(model.messages()[0].text, "edge 3 is too short");
}

namespace {

double facet_vertices[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
int facet_sizes[3] = {3, 0, -1};
int facet_indices[3] = {0, 1, 2};

TPX_F_OUTCOME one_triangle(TPX_AP*, TPX_AG*, int* vertex_count, double** vertices, int* facet_count, int** sizes,
                           int** indices)
{
    *vertex_count = 3;
    *vertices = facet_vertices;
    *facet_count = 3;
    *sizes = facet_sizes;
    *indices = facet_indices;
    return TPX_F_OUTCOME_OK;
}

} // namespace

TEST_F(checked_callbacks, facet_indices_are_journalled_for_the_facets_that_have_vertices)
{
    TPX_MDF_register md{};
    md.face_facet_data = one_triangle;
    TPX_MD_register_frustum_functions(base, &md);
    journal(TPX_JOU_OPT_ON, 2);
    int vertex_count = 0, facet_count = 0;
    double* vertices = nullptr;
    int *sizes = nullptr, *indices = nullptr;
    ASSERT_EQ(
        manager->QV_FQV_face_facet_data(model.ap(), nullptr, &vertex_count, &vertices, &facet_count, &sizes, &indices),
        TPX_F_OUTCOME_OK);
    // Sizes 3, 0 and -1: only the first facet has indices, three of them.
    EXPECT_TRUE(journal_has(" NULL &3 [ 0 0 0 1 0 0 0 1 0 ] &3 [ 3 0 -1 ] [ 0 1 2 ] ) : TPX_F_OUTCOME_OK"));
}
