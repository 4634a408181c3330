#include "solid/geometry/application_frustum.h"

#include "host/solid_host.h"
#include "solid/foundation/journal_file.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/system_geometry_globals.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/journal/enum_names.h"
#include "solid/journal/journaller.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the test's own host entries received.
struct received {
    std::vector<std::string> texts; // message texts, in order
    int type = -1;
    void* application = nullptr; // KSV3_application_pointer while the last entry ran
    int calls = 0;
    int nesting = -1; // journal nesting seen by the last entry
    bool derivatives_passed = false;
};
received host_seen;
std::string journal_text;
KSV3_journal_file* open_journal = nullptr;

std::size_t record_write(const void* data, std::size_t size, std::size_t count, std::FILE*)
{
    journal_text.append(static_cast<const char*>(data), size * count);
    return count;
}
int record_flush(std::FILE*)
{
    return 0;
}

struct frustum_fixture : ::testing::Test {
    frustum_fixture()
    {
        host_seen = received{};
        journal_text.clear();
        open_journal = nullptr;
    }
    ~frustum_fixture() override { open_journal = nullptr; }

    // Opens the journal on a recording sink; call-backs journalled or not.
    void journal(bool callbacks)
    {
        KSV3_journaller* journaller = globals.graph.my_journaller();
        ASSERT_TRUE(journaller->start_journalling(KSV3_safe_file(stdout, &record_write, &record_flush),
                                                  globals.idim_sys()));
        journaller->set_frust_journal(callbacks);
        open_journal = journaller->my_jfile(globals.idim_sys());
    }
    std::int32_t last_call_number() const { return globals.graph.my_journaller()->last_line(); }
    static int notes()
    {
        int count = 0;
        for (std::size_t at = journal_text.find("# No function registered - using default.\n");
             at != std::string::npos; at = journal_text.find("# No function registered", at + 1))
            ++count;
        return count;
    }

    test_support::system_geometry_globals globals;
    int application = 0; // the dimension system's host pointer
    int system = 0;      // the public dimension system
    KSV3_application_frustum frustum{&globals, &application, &system};
    host::solid_host geometry;
};

void note_call()
{
    ++host_seen.calls;
    host_seen.application = KSV3_application_pointer;
    if (open_journal != nullptr)
        host_seen.nesting = open_journal->nesting();
}

TEST_F(frustum_fixture, EnquiryGivesBackExactlyWhatWasRegistered)
{
    KSV3_frustum_functions before;
    frustum.enquire_functions(&before);
    EXPECT_EQ(before.tangent_alignment, nullptr); // defaulted optional entries read null
    EXPECT_EQ(before.abort_continue, nullptr);
    EXPECT_EQ(before.circle_center, nullptr);

    KSV3_frustum_functions table = host::solid_host::geometry_functions();
    table.debug_message = [](int, const char*, const char*) {};
    table.dof_of_set = [](void*) { return KSV3_DOF_GEOMETRIES_ONLY; };
    frustum.set_functions(&table);
    KSV3_frustum_functions back;
    frustum.enquire_functions(&back);
    EXPECT_EQ(back.circle_center, table.circle_center);
    EXPECT_EQ(back.set_radius, table.set_radius);
    EXPECT_EQ(back.dof_of_set, table.dof_of_set);
    EXPECT_EQ(back.debug_message, table.debug_message);
    EXPECT_EQ(back.tangent_alignment, nullptr);
    EXPECT_EQ(back.ellipse_rigid, nullptr);
    EXPECT_EQ(back.dimension_value, nullptr);
    EXPECT_EQ(back.equal_distance_new_value, nullptr);
    // The optional entries left empty answer their defaults.
    EXPECT_EQ(frustum.tangent_alignment(nullptr), KSV3_TAN_ALIGNMENT_FREE);
    EXPECT_EQ(frustum.ellipse_rigid(nullptr), KSV3_GEOMETRY_RIGID);
    EXPECT_EQ(frustum.dof_of_set(nullptr), KSV3_DOF_GEOMETRIES_ONLY);
}

TEST_F(frustum_fixture, GeometryComesFromTheHostWithDirectionsNormalised)
{
    const KSV3_frustum_functions table = host::solid_host::geometry_functions();
    frustum.set_functions(&table);
    host::solid_geometry* circle = geometry.add_circle({1, 2, 3}, {0, 0, 2}, 2.5);
    host::solid_geometry* line = geometry.add_line({0, 0, 0}, {3, 4, 0});
    host::solid_geometry* plane = geometry.add_plane({0, 0, 7}, {0, -5, 0});
    host::solid_geometry* sphere = geometry.add_sphere({4, 5, 6}, 1.5);

    KSV3_vec_3d centre;
    KSV3_dir_3d axis;
    frustum.circle_center(&centre, circle);
    frustum.circle_axis(&axis, circle);
    EXPECT_EQ(centre.x, 1.0);
    EXPECT_EQ(centre.y, 2.0);
    EXPECT_EQ(centre.z, 3.0);
    EXPECT_EQ(axis.z(), 1.0);
    EXPECT_EQ(axis.x(), 0.0);
    EXPECT_EQ(frustum.circle_radius(circle), 2.5);

    KSV3_dir_3d d;
    frustum.line_direction(&d, line);
    EXPECT_DOUBLE_EQ(d.x(), 0.6);
    EXPECT_DOUBLE_EQ(d.y(), 0.8);
    frustum.plane_normal(&d, plane);
    EXPECT_EQ(d.y(), -1.0);
    frustum.sphere_center(&centre, sphere);
    EXPECT_EQ(centre.z, 6.0);
    EXPECT_EQ(frustum.sphere_radius(sphere), 1.5);

    // Every call reached the host with the system's pointer set, and it is
    // cleared afterwards.
    ASSERT_EQ(geometry.calls().size(), 7u);
    for (const host::solid_call& call : geometry.calls())
        EXPECT_EQ(call.application, &application) << call.entry;
    EXPECT_EQ(KSV3_application_pointer, nullptr);
}

// The in-plane axes of a value: unit, perpendicular to each other and to the
// axis, right-handed.
void expect_frame(const KSV3_dir_3d& x, const KSV3_dir_3d& y, const KSV3_dir_3d& axis)
{
    const KSV3_vec_3d a = x.vec_3d();
    const KSV3_vec_3d b = y.vec_3d();
    const KSV3_vec_3d n = axis.vec_3d();
    EXPECT_NEAR(dot(a, a), 1.0, 1e-14);
    EXPECT_NEAR(dot(a, b), 0.0, 1e-14);
    EXPECT_NEAR(dot(a, n), 0.0, 1e-14);
    EXPECT_NEAR(dot(b, n), 0.0, 1e-14);
    EXPECT_NEAR(dot(cross(a, b), n), 1.0, 1e-14);
}

TEST_F(frustum_fixture, AnalyticDataIsWrittenIntoTheCallersValues)
{
    const KSV3_frustum_functions table = host::solid_host::geometry_functions();
    frustum.set_functions(&table);
    KSV3_base_frustum& base = frustum;
    const double pi = std::acos(-1.0);

    KSV3_ray_3d line;
    base.line_data(&line, geometry.add_line({1, 0, 0}, {3, 4, 0}));
    EXPECT_EQ(line.point().x, 1.0);
    EXPECT_DOUBLE_EQ(line.dir()->x(), 0.6);
    EXPECT_DOUBLE_EQ(line.dir()->y(), 0.8);

    KSV3_pla_3d plane;
    base.plane_data(&plane, geometry.add_plane({0, 0, 7}, {0, -5, 0}));
    EXPECT_EQ(plane.point().z, 7.0);
    EXPECT_EQ(plane.dir()->y(), -1.0);

    KSV3_cir_3d circle;
    base.circle_data(&circle, geometry.add_circle({1, 2, 3}, {0, 0, 2}, 2.5));
    EXPECT_EQ(circle.centre().y, 2.0);
    EXPECT_EQ(circle.direction().z(), 1.0);
    EXPECT_EQ(circle.radius(), 2.5);
    EXPECT_TRUE(circle.axes_set());
    expect_frame(circle.x_axis(), circle.y_axis(), circle.direction());

    KSV3_cyl_3d cylinder;
    base.cylinder_data(&cylinder, geometry.add_cylinder({0, 1, 0}, {0, 0, -3}, 4.0));
    EXPECT_EQ(cylinder.vec()->y, 1.0);
    EXPECT_EQ(cylinder.dir()->z(), -1.0);
    EXPECT_EQ(cylinder.radius(), 4.0);

    KSV3_sph_3d sphere;
    base.sphere_data(&sphere, geometry.add_sphere({4, 5, 6}, 1.5));
    EXPECT_EQ(sphere.centre().z, 6.0);
    EXPECT_EQ(sphere.radius(), 1.5);

    KSV3_con_3d cone;
    base.cone_data(&cone, geometry.add_cone({0, 0, 1}, {0, 3, 4}, 2.0, pi / 4));
    EXPECT_EQ(cone.radius(), 2.0);
    EXPECT_DOUBLE_EQ(cone.half_angle(), pi / 4);
    EXPECT_DOUBLE_EQ(cone.direction().y(), 0.6);
    EXPECT_DOUBLE_EQ(cone.direction().z(), 0.8);
    EXPECT_EQ(cone.centre().z, 1.0);

    KSV3_tor_3d torus;
    base.torus_data(&torus, geometry.add_torus({1, 1, 1}, {2, 0, 0}, 5.0, 1.0));
    EXPECT_EQ(torus.major_radius(), 5.0);
    EXPECT_EQ(torus.minor_radius(), 1.0);
    EXPECT_EQ(torus.direction().x(), 1.0);
    EXPECT_EQ(torus.centre().y, 1.0);
    expect_frame(torus.x_axis(), torus.y_axis(), torus.direction());

    // The normal is major x minor, whatever lengths the host gives them.
    KSV3_ell_3d ellipse;
    base.ellipse_data(&ellipse, geometry.add_ellipse({0, 0, 2}, {0, 0, 3}, {0, 2, 0}, 5.0, 3.0));
    EXPECT_EQ(ellipse.centre().z, 2.0);
    EXPECT_EQ(ellipse.major_radius(), 5.0);
    EXPECT_EQ(ellipse.minor_radius(), 3.0);
    EXPECT_DOUBLE_EQ(ellipse.major_axis_dir().y(), 1.0);
    EXPECT_DOUBLE_EQ(ellipse.direction().z(), 1.0);
}

TEST_F(frustum_fixture, BaseDefaultsAnswerWithoutTheHost)
{
    KSV3_base_frustum& base = frustum;
    EXPECT_EQ(base.an_vkt_frustum(), 0);
    double value = 7.0;
    KSV3_ray_3d line(KSV3_vec_3d(1, 2, 3), z_dir());
    base.KSV3_base_frustum::pattern_data(&value, &line, nullptr);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(line.point().y, 2.0);
    double multipliers[2] = {4.0, 5.0};
    base.KSV3_base_frustum::pattern_multipliers(nullptr, 2, multipliers);
    EXPECT_EQ(multipliers[1], 5.0);
    KSV3_transform_3d transform;
    transform.set_translation(KSV3_vec_3d(1, 2, 3));
    base.KSV3_base_frustum::relative_transform_transform(&transform, nullptr);
    EXPECT_EQ(transform.translation().x, 0.0);
    EXPECT_EQ(transform.translation().z, 0.0);
}

TEST_F(frustum_fixture, UnregisteredEntryIsReportedNotCalledAndAnswersZero)
{
    KSV3_frustum_functions table{};
    table.debug_message = [](int type, const char* text, const char* second) {
        host_seen.type = type;
        host_seen.texts = {text, second};
    };
    frustum.set_functions(&table);

    KSV3_vec_3d point(7, 7, 7);
    frustum.point_data(&point, nullptr);
    EXPECT_EQ(point.x, 0.0); // the zeroed buffer
    EXPECT_EQ(point.z, 0.0);
    EXPECT_EQ(host_seen.type, 0);
    EXPECT_EQ(host_seen.texts, (std::vector<std::string>{"Unregistered Frustum function", "KSV3_point_point"}));

    EXPECT_EQ(frustum.dimension_value(nullptr), 0.0);
    EXPECT_EQ(host_seen.texts[1], "KSV3_dimension_value");
    EXPECT_EQ(frustum.parametric_curve_n_discons(nullptr), 0); // optional: the default answers, no report
    EXPECT_EQ(host_seen.texts[1], "KSV3_dimension_value");
    EXPECT_EQ(frustum.dimension_point(&point, nullptr, nullptr), KSV3_DIM_TO_HELP_POINT);
    EXPECT_EQ(point.x, 0.0);
}

TEST_F(frustum_fixture, UnregisteredReportPrefersTheIntegrationChannel)
{
    KSV3_frustum_functions table{};
    table.integration_debug_message = [](void* application, int type, const char* text, const char* second) {
        host_seen.application = application;
        host_seen.type = type;
        host_seen.texts = {text, second};
    };
    table.debug_message = [](int, const char*, const char*) { ++host_seen.calls; };
    frustum.set_functions(&table);
    KSV3_dir_3d axis;
    frustum.circle_axis(&axis, nullptr);
    EXPECT_EQ(host_seen.application, &application);
    EXPECT_EQ(host_seen.texts, (std::vector<std::string>{"Unregistered Frustum function", "KSV3_circle_axis"}));
    EXPECT_EQ(host_seen.calls, 0);
}

TEST_F(frustum_fixture, DefaultNoteFollowsTheJournalSwitchAndItsExceptions)
{
    struct step {
        const char* what;
        bool callbacks; // call-backs journalled
        int expected_notes;
    };
    for (const step& s : {step{"journalled", true, 1}, step{"call-backs off", false, 0}}) {
        SCOPED_TRACE(s.what);
        globals.graph.my_journaller()->end_journalling(globals.idim_sys());
        journal_text.clear();
        journal(s.callbacks);
        EXPECT_EQ(frustum.tangent_alignment(nullptr), KSV3_TAN_ALIGNMENT_FREE);
        EXPECT_EQ(notes(), s.expected_notes);
    }
    // Two entries never note their defaults.
    journal_text.clear();
    globals.graph.my_journaller()->set_frust_journal(true);
    EXPECT_EQ(frustum.dimension_to_component(nullptr, nullptr), KSV3_DIMENSION_TO_NOT_SPECIFIED);
    EXPECT_EQ(frustum.equation_type(nullptr), KSV3_LINEAR_EQUATION);
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(frustum.equation_derivative_value(nullptr, nullptr, nullptr, nullptr), KSV3_EQUATION_FAIL);
    EXPECT_EQ(notes(), 1);
}

// The journal's form of an address.
std::string address(const void* p)
{
    char text[32];
    std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
    return text;
}

// The journal's lines, continuations joined, each without its measured
// duration " ( s.sssssss )".
std::vector<std::string> journal_lines()
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    for (std::size_t end; (end = journal_text.find('\n', start)) != std::string::npos; start = end + 1) {
        line += journal_text.substr(start, end - start);
        if (!line.empty() && line.back() == '\\') {
            line.pop_back();
            continue;
        }
        const std::size_t timing = line.rfind(" ( 0.");
        if (timing != std::string::npos && line.back() == ')')
            line.erase(timing);
        lines.push_back(line);
        line.clear();
    }
    return lines;
}

TEST_F(frustum_fixture, CallBackLinesAreIndentedInsideThePublicCall)
{
    const KSV3_frustum_functions table = host::solid_host::geometry_functions();
    frustum.set_functions(&table);
    host::solid_geometry* circle = geometry.add_circle({1, 2, 3}, {0, 0, 1}, 2.5);
    journal(true);
    open_journal->increment_nesting(); // a public call at nesting 1
    const std::int32_t first = last_call_number() + 1;
    KSV3_vec_3d centre;
    frustum.circle_center(&centre, circle);
    EXPECT_EQ(frustum.circle_radius(circle), 2.5);
    EXPECT_EQ(frustum.tangent_alignment(nullptr), KSV3_TAN_ALIGNMENT_FREE);
    open_journal->decrement_nesting();

    // Call-backs run at nesting 2: four blanks, then the call number.
    const std::string head = "    " + std::to_string(first);
    const std::string g = address(circle);
    const std::vector<std::string> lines = journal_lines();
    ASSERT_EQ(lines.size(), 7u) << journal_text;
    EXPECT_EQ(lines[0].rfind(head + " KSV3_circle_center ( %", 0), 0u) << lines[0]; // the buffer's address
    EXPECT_EQ(lines[0].substr(lines[0].size() - g.size() - 2), g + " )");
    EXPECT_EQ(lines[1], head + " KSV3_circle_center ( &( 1 2 3 ) " + g + " )");
    const std::string second = "    " + std::to_string(first + 1);
    EXPECT_EQ(lines[2], second + " KSV3_circle_radius ( " + g + " )");
    EXPECT_EQ(lines[3], second + " KSV3_circle_radius ( " + g + " ) : 2.5");
    const std::string third = "    " + std::to_string(first + 2);
    EXPECT_EQ(lines[4], third + " KSV3_tangent_alignment ( NULL )");
    EXPECT_EQ(lines[5], "    # No function registered - using default.");
    EXPECT_EQ(lines[6], third + " KSV3_tangent_alignment ( NULL ) : KSV3_TAN_ALIGNMENT_FREE");
}

TEST_F(frustum_fixture, UnregisteredReportIsJournalledInsideTheCallBack)
{
    journal(true);
    KSV3_vec_3d point;
    frustum.point_data(&point, nullptr);
    const std::vector<std::string> lines = journal_lines();
    ASSERT_EQ(lines.size(), 5u) << journal_text;
    EXPECT_EQ(lines[0].rfind("0 KSV3_point_point ( %", 0), 0u) << lines[0];
    // The report goes to the message channel, whose default answers.
    EXPECT_NE(lines[1].find("KSV3_integration_debug_message ( " + address(&application) +
                            " 0 \"Unregistered Frustum function\" \"KSV3_point_point\" )"),
              std::string::npos);
    EXPECT_EQ(lines[2], "    # No function registered - using default.");
    EXPECT_EQ(lines[4], "0 KSV3_point_point ( &( 0 0 0 ) NULL )");
}

TEST_F(frustum_fixture, ResultLinesShowWhatTheAnswerMakesMeaningful)
{
    KSV3_frustum_functions table{};
    // The dimension's pointer carries the answer the host gives.
    table.dimension_point = [](double p[3], void* ad, void*) {
        p[0] = 8.0;
        return *static_cast<KSV3_help_points*>(ad);
    };
    table.equation_residual = [](void* ae, double* residual) {
        *residual = 0.5;
        return *static_cast<KSV3_equation_status*>(ae);
    };
    table.pattern_multipliers = [](void*, int count, double* m) {
        for (int i = 0; i < count; ++i)
            m[i] = i + 1;
    };
    frustum.set_functions(&table);
    journal(true);

    struct help_case {
        KSV3_help_points answer;
        std::string point_form; // "" for the buffer's address
    };
    for (const help_case& c : {help_case{KSV3_DIM_TO_HELP_POINT, "&( 8 0 0 ) "}, help_case{KSV3_DIM_TO_CENTRE, ""},
                               help_case{static_cast<KSV3_help_points>(7), "-"}}) {
        journal_text.clear();
        KSV3_help_points answer = c.answer;
        KSV3_vec_3d point(0, 0, 0);
        frustum.dimension_point(&point, &answer, nullptr);
        const std::vector<std::string> lines = journal_lines();
        ASSERT_EQ(lines.size(), 2u);
        const std::string buffer = lines[0].substr(lines[0].find("( ") + 2, 17) + " ";
        const std::string form = c.point_form == "" ? buffer : c.point_form == "-" ? "" : c.point_form;
        const char* name = KSV3_help_points_name(c.answer);
        const std::string answered = name != nullptr ? name : "ERROR-> 7";
        EXPECT_EQ(lines[1].substr(lines[1].find("( ")), "( " + form + address(&answer) + " NULL ) : " + answered)
            << c.answer;
    }

    for (KSV3_equation_status status : {KSV3_EQUATION_OK, KSV3_EQUATION_FAIL}) {
        journal_text.clear();
        double residual = 0.0;
        frustum.equation_residual(&status, &residual);
        const std::vector<std::string> lines = journal_lines();
        ASSERT_EQ(lines.size(), 2u);
        const std::string shown = status == KSV3_EQUATION_OK ? "&0.5" : address(&residual);
        EXPECT_NE(lines[1].find(address(&status) + " " + shown + " ) : "), std::string::npos) << lines[1];
    }

    journal_text.clear();
    double multipliers[3] = {};
    frustum.pattern_multipliers(nullptr, 3, multipliers);
    const std::vector<std::string> lines = journal_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(lines[0].find("( ")), "( NULL " + address(multipliers) + " )");
    EXPECT_EQ(lines[1].substr(lines[1].find("( ")), "( NULL 3 [ 1 2 3 ] )");
}

TEST_F(frustum_fixture, EachCallBackTakesACallNumberAndRaisesTheNesting)
{
    journal(false);
    KSV3_frustum_functions table{};
    table.dimension_value = [](void*) {
        note_call();
        return 4.0;
    };
    table.g_status = [](KSV3_g_node_status, KSV3_g_node_status, void*) { note_call(); };
    frustum.set_functions(&table);
    const std::int32_t before = last_call_number();
    EXPECT_EQ(frustum.dimension_value(nullptr), 4.0);
    EXPECT_EQ(last_call_number(), before + 1);
    EXPECT_EQ(host_seen.nesting, 1);
    EXPECT_EQ(open_journal->nesting(), 0);
    EXPECT_TRUE(journal_text.empty());

    // A status filtered out takes no number and reaches nobody.
    globals.partition.set_rollback_mode(true);
    frustum.g_status(KSV3_G_UNKNOWN, KSV3_G_FIXED, nullptr);
    EXPECT_EQ(last_call_number(), before + 1);
    EXPECT_EQ(host_seen.calls, 1);
}

TEST_F(frustum_fixture, RollbackSilencesResultsButNotNewPatternValues)
{
    KSV3_frustum_functions table = host::solid_host::geometry_functions();
    table.pattern_new_value = [](double, void*) { note_call(); };
    table.variable_new_value = [](double, void*) { note_call(); };
    frustum.set_functions(&table);
    host::solid_geometry* circle = geometry.add_circle({0, 0, 0}, {0, 0, 1}, 1.0);

    globals.partition.set_rollback_mode(true);
    frustum.set_radius(3.0, circle);
    frustum.variable_new_value(2.0, nullptr);
    EXPECT_EQ(circle->radius, 1.0);
    EXPECT_EQ(host_seen.calls, 0);
    frustum.pattern_new_value(2.0, nullptr);
    EXPECT_EQ(host_seen.calls, 1);

    globals.partition.set_rollback_mode(false);
    frustum.set_radius(3.0, circle);
    EXPECT_EQ(circle->radius, 3.0);
}

TEST_F(frustum_fixture, EveryResultReportIsSilencedDuringRollback)
{
    KSV3_frustum_functions table{};
    table.g_status = [](KSV3_g_node_status, KSV3_g_node_status, void*) { note_call(); };
    table.p_status = table.g_status;
    table.v_status = table.g_status;
    table.d_status = [](KSV3_d_node_status, KSV3_d_node_status, void*) { note_call(); };
    table.e_status = table.d_status;
    table.d_satisfied_status = [](KSV3_satisfied_status, void*) { note_call(); };
    table.e_satisfied_status = table.d_satisfied_status;
    table.r_satisfied_status = table.d_satisfied_status;
    table.new_underdefined_status = [](int, int, void*) { note_call(); };
    table.dimension_parameter_update = [](double, void*, void*) { note_call(); };
    table.dimension_parameters_update = [](double, double, void*, void*) { note_call(); };
    table.dimension_point_update = [](double*, void*, void*) { note_call(); };
    table.set_radius = [](double, void*) { note_call(); };
    table.set_minor_radius = table.set_radius;
    table.set_half_angle = table.set_radius;
    table.variable_new_value = table.set_radius;
    table.spline_changed = [](void*) { note_call(); };
    table.spline_status = table.spline_changed;
    table.spline_update = [](void*, unsigned) { note_call(); };
    // Not filtered.
    table.pattern_new_value = table.set_radius;
    table.equal_distance_new_value = table.set_radius;
    table.erased_node = [](KSV3_node_type, void*, void*) { note_call(); };
    table.parametric_regenerate = table.spline_changed;
    frustum.set_functions(&table);

    KSV3_application_frustum& f = frustum;
    const KSV3_vec_3d point(0, 0, 0);
    auto reports = [&] {
        f.g_status(KSV3_G_UNKNOWN, KSV3_G_FIXED, nullptr);
        f.p_status(KSV3_G_UNKNOWN, KSV3_G_FIXED, nullptr);
        f.v_status(KSV3_G_UNKNOWN, KSV3_G_FIXED, nullptr);
        f.d_status(KSV3_D_UNKNOWN, KSV3_D_SOLVED, nullptr);
        f.e_status(KSV3_D_UNKNOWN, KSV3_D_SOLVED, nullptr);
        f.d_satisfied_status(KSV3_SS_SATISFIED, nullptr);
        f.e_satisfied_status(KSV3_SS_SATISFIED, nullptr);
        f.r_satisfied_status(KSV3_SS_SATISFIED, nullptr);
        f.new_underdefined_status(0, 3, nullptr);
        f.dimension_parameter_update(0.5, nullptr, nullptr);
        f.dimension_parameters_update(0.5, 0.5, nullptr, nullptr);
        f.dimension_point_update(point, nullptr, nullptr);
        f.set_radius(1.0, nullptr);
        f.set_minor_radius(1.0, nullptr);
        f.set_half_angle(1.0, nullptr);
        f.variable_new_value(1.0, nullptr);
        f.spline_changed(nullptr);
        f.spline_status(nullptr);
        f.spline_update(nullptr, 3u);
    };
    auto unfiltered = [&] {
        f.pattern_new_value(1.0, nullptr);
        f.equal_distance_new_value(1.0, nullptr);
        f.erased_node(KSV3_V_NODE, nullptr, nullptr);
        f.parametric_regenerate(nullptr);
    };
    const int filtered_entries = 19;
    const int unfiltered_entries = 4;
    struct mode {
        bool rollback;
        int expected;
    };
    for (const mode& m : {mode{true, unfiltered_entries}, mode{false, filtered_entries + unfiltered_entries}}) {
        globals.partition.set_rollback_mode(m.rollback);
        host_seen.calls = 0;
        const std::int32_t before = last_call_number();
        reports();
        unfiltered();
        EXPECT_EQ(host_seen.calls, m.expected) << m.rollback;
        EXPECT_EQ(last_call_number() - before, m.expected) << m.rollback; // filtered calls take no number
    }
}

TEST_F(frustum_fixture, AbortQueriesRouteToTheOlderCallBack)
{
    KSV3_frustum_functions table{};
    table.abort_ksv = [](KSV3_abort_code) {
        note_call();
        return KSV3_ABORT_NOW;
    };
    frustum.set_functions(&table);
    struct query {
        KSV3_abort_code code;
        bool stop; // abort_stop, else abort_continue
        KSV3_abort_response expected;
        int host_calls;
    };
    for (const query& q : {query{KSV3_ABORT_OVERDEFINED_ANY, false, KSV3_ABORT_NOW, 1},
                           query{KSV3_ABORT, false, KSV3_ABORT_LATER, 0},
                           query{KSV3_ABORT_SOLVE_SIZE, true, KSV3_ABORT_NOW, 1}}) {
        host_seen.calls = 0;
        const KSV3_abort_response r = q.stop ? frustum.abort_stop(nullptr, q.code) : frustum.abort_continue(nullptr, q.code);
        EXPECT_EQ(r, q.expected) << q.code;
        EXPECT_EQ(host_seen.calls, q.host_calls) << q.code;
    }
    // Without any abort entry the defaults answer.
    const KSV3_frustum_functions none{};
    frustum.set_functions(&none);
    EXPECT_EQ(frustum.abort_continue(nullptr, KSV3_ABORT), KSV3_ABORT_LATER);
    EXPECT_EQ(frustum.abort_stop(nullptr, KSV3_ABORT_NUMERICAL_SIZE), KSV3_ABORT_NOW);
}

TEST_F(frustum_fixture, AbortContinueNotesItsDefaultOnlyAtTheFirstCall)
{
    journal(true);
    for (int i = 0; i < 3; ++i)
        frustum.abort_continue(nullptr, KSV3_ABORT);
    EXPECT_EQ(notes(), 1);

    // The host's own function at the first call: never a note afterwards.
    KSV3_application_frustum other(&globals, &application, &system);
    KSV3_frustum_functions table{};
    table.abort_continue = [](void*, KSV3_abort_code) { return KSV3_ABORT_LATER; };
    other.set_functions(&table);
    journal_text.clear();
    other.abort_continue(nullptr, KSV3_ABORT);
    const KSV3_frustum_functions none{};
    other.set_functions(&none);
    other.abort_continue(nullptr, KSV3_ABORT);
    EXPECT_EQ(notes(), 0);
}

TEST_F(frustum_fixture, ExtendedTableSharesTheEqualDistanceEntries)
{
    KSV3_zrk_frustum_functions zrk{};
    zrk.equal_distance_start_value = [](void*) { return 9.0; };
    frustum.set_zrk_functions(&zrk);
    EXPECT_EQ(frustum.equal_distance_start_value(nullptr), 9.0);
    KSV3_zrk_frustum_functions back;
    frustum.enquire_zrk_functions(&back);
    EXPECT_EQ(back.pattern_start_value, nullptr); // defaulted entries 3 and 7 read null
    EXPECT_EQ(back.dimension_planar_half_space, nullptr);
    EXPECT_EQ(back.equal_distance_start_value, zrk.equal_distance_start_value);
    KSV3_frustum_functions main_back;
    frustum.enquire_functions(&main_back);
    EXPECT_EQ(main_back.equal_distance_start_value, zrk.equal_distance_start_value);
    EXPECT_EQ(main_back.equal_distance_new_value, nullptr);

    // The main table registered last empties entry 5 again.
    KSV3_frustum_functions table{};
    table.debug_message = [](int, const char*, const char* second) { host_seen.texts = {second}; };
    frustum.set_functions(&table);
    EXPECT_EQ(frustum.equal_distance_start_value(nullptr), 0.0);
    EXPECT_EQ(host_seen.texts, std::vector<std::string>{"KSV3_equal_distance_start_value"});
    EXPECT_EQ(frustum.pattern_start_value(nullptr, nullptr), 0);
    EXPECT_EQ(frustum.pattern_multiplier(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(host_seen.texts, std::vector<std::string>{"ZRK_pattern_multiplier"});
}

TEST_F(frustum_fixture, BackdoorEntriesAnswerZeroWhenEmpty)
{
    journal(true);
    EXPECT_EQ(frustum.make_dormant_during_add(KSV3_G_NODE, nullptr), 0);
    EXPECT_EQ(frustum.dynamic_debug_file_name(), nullptr);
    EXPECT_EQ(last_call_number(), -1); // neither took a call number
    EXPECT_TRUE(journal_text.empty());

    KSV3_backdoor_frustum_functions table{};
    table.make_dormant_during_add = [](KSV3_node_type type, void*) { return type == KSV3_D_NODE ? 2 : 0; };
    table.dynamic_debug_file_name = []() -> const char* {
        note_call();
        return "debug.xmt";
    };
    frustum.set_backdoor_functions(&table);
    EXPECT_EQ(frustum.make_dormant_during_add(KSV3_D_NODE, nullptr), 2);
    EXPECT_STREQ(frustum.dynamic_debug_file_name(), "debug.xmt");
    EXPECT_EQ(host_seen.application, &application);
    EXPECT_EQ(frustum.make_dormant_in_set(nullptr), 0);
}

TEST_F(frustum_fixture, AnswersArePostProcessedForTheCaller)
{
    KSV3_frustum_functions table{};
    table.dimension_bounds = [](void*, int* lower_set, double* lower, int* upper_set, double*) {
        host_seen.derivatives_passed = upper_set != nullptr;
        *lower_set = 5;
        *lower = -1.0;
    };
    table.directed_distance = [](void* ad, double d[3], KSV3_g_node**) {
        d[0] = 0.0;
        d[1] = 0.0;
        d[2] = -3.0;
        return *static_cast<KSV3_directed_type*>(ad);
    };
    table.dimension_point = [](double p[3], void*, void*) {
        p[0] = 8.0;
        return KSV3_DIM_TO_BOUNDARY;
    };
    table.parametric_curve_planar = [](double*, double*, void* ag) { return *static_cast<KSV3_pcurve_type*>(ag); };
    table.sweep_evaluator = [](double* p, double* d1, double* d2, void*, double t) {
        host_seen.derivatives_passed = d1 != nullptr || d2 != nullptr;
        p[0] = t;
    };
    frustum.set_functions(&table);

    bool lower_set = false;
    double lower = 0.0;
    frustum.dimension_bounds(nullptr, &lower_set, &lower, nullptr, nullptr, true);
    EXPECT_TRUE(lower_set);
    EXPECT_EQ(lower, -1.0);
    EXPECT_FALSE(host_seen.derivatives_passed); // null upper flag passed as null

    KSV3_g_node* const marker = reinterpret_cast<KSV3_g_node*>(&system);
    struct directed {
        KSV3_directed_type answer;
        KSV3_g_node* node_after;
        double z_after;
    };
    for (const directed& c : {directed{KSV3_FIXED_DIRECTION, nullptr, -1.0}, directed{KSV3_PARALLEL_TO_GEOM, nullptr, 1.0},
                              directed{KSV3_NOT_DIRECTED, marker, 1.0}}) {
        KSV3_dir_3d d = z_dir();
        KSV3_g_node* node = marker;
        KSV3_directed_type answer = c.answer;
        EXPECT_EQ(frustum.directed_distance(&answer, &d, &node), c.answer);
        EXPECT_EQ(node, c.node_after) << c.answer;
        EXPECT_EQ(d.z(), c.z_after) << c.answer;
    }

    KSV3_vec_3d point(1, 1, 1);
    EXPECT_EQ(frustum.dimension_point(&point, nullptr, nullptr), KSV3_DIM_TO_BOUNDARY);
    EXPECT_EQ(point.x, 1.0);

    // A planar answer without written buffers: the plane through the origin
    // normal to z; a non-planar answer leaves the plane alone.
    for (KSV3_pcurve_type answer : {KSV3_PCURVE_PLANAR, KSV3_PCURVE_NON_PLANAR}) {
        KSV3_vec_3d root(5, 5, 5);
        KSV3_dir_3d normal_dir = x_dir();
        EXPECT_EQ(frustum.parametric_curve_planar(&answer, &root, &normal_dir), answer);
        const bool planar = answer == KSV3_PCURVE_PLANAR;
        EXPECT_EQ(root.x, planar ? 0.0 : 5.0);
        EXPECT_EQ(normal_dir.z(), planar ? 1.0 : 0.0);
    }

    frustum.sweep_evaluator(&point, nullptr, nullptr, nullptr, 0.25);
    EXPECT_EQ(point.x, 0.25);
    EXPECT_FALSE(host_seen.derivatives_passed);
}

TEST_F(frustum_fixture, CopiesKeepTablesAndTheNotedFlag)
{
    journal(true);
    const KSV3_frustum_functions table = host::solid_host::geometry_functions();
    frustum.set_functions(&table);
    frustum.abort_continue(nullptr, KSV3_ABORT);
    const KSV3_application_frustum copy(frustum);
    KSV3_frustum_functions back;
    copy.enquire_functions(&back);
    EXPECT_EQ(back.circle_radius, table.circle_radius);
    journal_text.clear();
    KSV3_application_frustum assigned(&globals, nullptr, nullptr);
    assigned = copy;
    assigned.abort_continue(nullptr, KSV3_ABORT);
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(assigned.application(), &application);
}

TEST_F(frustum_fixture, TasksGoToTheHostWithTheDimensionSystem)
{
    EXPECT_EQ(frustum.run_multiple_tasks(3, nullptr), KSV3_F_OUTCOME_NOT_REGISTERED);
    KSV3_frustum_functions table{};
    table.run_multiple_tasks = [](void* ds, std::int32_t count, void*) {
        host_seen.application = ds;
        host_seen.calls = count;
        return KSV3_F_OUTCOME_OK;
    };
    frustum.set_functions(&table);
    KSV3_base_frustum& base = frustum;
    EXPECT_EQ(base.run_multiple_tasks(3, nullptr), KSV3_F_OUTCOME_OK);
    EXPECT_EQ(host_seen.application, &system);
    EXPECT_EQ(host_seen.calls, 3);
}

} // namespace

namespace {

TEST_F(frustum_fixture, HostTypesBecomeSolverTypes)
{
    const KSV3_frustum_functions table = host::solid_host::geometry_functions();
    frustum.set_functions(&table);
    struct kind {
        host::solid_geometry* geometry;
        KSV3_geometry_type solver_type;
    };
    for (const kind& k : {kind{geometry.add_point({0, 0, 0}), KSV3_GT_POINT},
                          kind{geometry.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE},
                          kind{geometry.add_cylinder({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CYLINDER},
                          kind{geometry.add_torus({0, 0, 0}, {0, 0, 1}, 2.0, 1.0), KSV3_GT_TORUS},
                          kind{geometry.add_cone({0, 0, 0}, {0, 0, 1}, 1.0, 0.5), KSV3_GT_CONE}})
        EXPECT_EQ(frustum.g_identify(k.geometry), k.solver_type) << k.geometry->type;
    // Without the entry the host type 0 answers: a point.
    const KSV3_frustum_functions none{};
    frustum.set_functions(&none);
    EXPECT_EQ(frustum.g_identify(nullptr), KSV3_GT_POINT);
}

} // namespace
