// Journal forms of values: each case writes values into an entry without a
// line prefix and compares the tokens with the text worked out by hand.

#include "kernel/api/qv_journal_values.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The line that the writer produces, without the blank before its first token.
std::string written(const std::function<void(QV_JOURNAL&)>& write_values)
{
    captured_journal journal;
    {
        QV_JOURNAL entry(journal.file, nullptr, nullptr);
        write_values(entry);
        entry << jendl;
    }
    const auto lines = journal.capture.lines();
    if (lines.size() != 1 || lines[0].empty() || lines[0][0] != ' ')
        return "<bad line: " + journal.capture.text + ">";
    return lines[0].substr(1);
}

struct value_case {
    const char* name;
    std::function<void(QV_JOURNAL&)> write;
    const char* expected;
};

class journal_values : public ::testing::TestWithParam<value_case> {};

TEST_P(journal_values, write_their_tokens)
{
    EXPECT_EQ(written(GetParam().write), GetParam().expected) << GetParam().name;
}

const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const double three[3] = {0.5, -2, 1e-30};
const int ints[3] = {4, -5, 6};

INSTANTIATE_TEST_SUITE_P(
    scalars_and_texts, journal_values,
    ::testing::Values(value_case{"int", [](QV_JOURNAL& e) { e << -42 << 7; }, "-42 7"},
                      value_case{"unsigned", [](QV_JOURNAL& e) { e << 4000000000u; }, "4000000000"},
                      // General notation, 20 significant digits: 0.1 shows its binary value.
                      value_case{"double tenth", [](QV_JOURNAL& e) { e << 0.1; }, "0.10000000000000000555"},
                      value_case{"double whole", [](QV_JOURNAL& e) { e << 1000.0; }, "1000"},
                      value_case{"double tiny", [](QV_JOURNAL& e) { e << 1e-30; }, "1.0000000000000000833e-30"},
                      value_case{"char", [](QV_JOURNAL& e) { e << 'x'; }, "x"},
                      value_case{"text", [](QV_JOURNAL& e) { e << "abc"; }, "abc"},
                      value_case{"null text", [](QV_JOURNAL& e) { e << static_cast<const char*>(nullptr); }, "NULL"},
                      value_case{"null pointer", [](QV_JOURNAL& e) { e << static_cast<const void*>(nullptr); }, "NULL"},
                      value_case{"pointer", [](QV_JOURNAL& e) { e << reinterpret_cast<const void*>(0xABCDEF12) << 1; },
                                 "%00000000ABCDEF12 1"},
                      value_case{"quoted escapes", [](QV_JOURNAL& e) { quote(e, "a\"b\\c\n"); }, "\"a\\\"b\\\\c\\n\""},
                      value_case{"quoted controls", [](QV_JOURNAL& e) { quote(e, "\a\b\t\v\f\r'?"); },
                                 "\"\\a\\b\\t\\v\\f\\r\\'\\?\""},
                      value_case{"quoted empty", [](QV_JOURNAL& e) { quote(e, ""); }, "\"\""},
                      value_case{"quoted null", [](QV_JOURNAL& e) { quote(e, static_cast<const char*>(nullptr)); },
                                 "NULL"},
                      value_case{"quoted char", [](QV_JOURNAL& e) { quote(e, 'q'); }, "'q'"},
                      value_case{"quoted zero char", [](QV_JOURNAL& e) { quote(e, '\0'); }, "'\\0'"},
                      value_case{"quoted apostrophe", [](QV_JOURNAL& e) { quote(e, '\''); }, "'\\''"},
                      value_case{"quoted tab", [](QV_JOURNAL& e) { quote(e, '\t'); }, "'\\t'"}));

INSTANTIATE_TEST_SUITE_P(
    vectors_arrays_booleans, journal_values,
    ::testing::Values(
        value_case{"vector", [](QV_JOURNAL& e) { vector3(e, three); }, "[ 0.5 -2 1.0000000000000000833e-30 ]"},
        value_case{"null vector", [](QV_JOURNAL& e) { vector3(e, nullptr); }, "NULL"},
        value_case{"identity", [](QV_JOURNAL& e) { transform44(e, identity); },
                   "[ [ 1 0 0 0 ] [ 0 1 0 0 ] [ 0 0 1 0 ] [ 0 0 0 1 ] ]"},
        value_case{"int array", [](QV_JOURNAL& e) { array(e, ints, 3); }, "[ 4 -5 6 ]"},
        value_case{"empty array", [](QV_JOURNAL& e) { array(e, three, 0); }, "[ ]"},
        value_case{"null array", [](QV_JOURNAL& e) { array(e, static_cast<const double*>(nullptr), 0); }, "NULL"},
        value_case{"false true", [](QV_JOURNAL& e) { TPX_boolean(TPX_boolean(e, 0), 1); }, "FALSE TRUE"},
        value_case{"boolean 2", [](QV_JOURNAL& e) { TPX_boolean(e, 2); }, "2"},
        value_case{"boolean contents",
                   [](QV_JOURNAL& e) {
                       const int on = 1;
                       boolean_contents(e, &on);
                   },
                   "&TRUE"},
        value_case{"null boolean contents", [](QV_JOURNAL& e) { boolean_contents(e, nullptr); }, "NULL"},
        value_case{"address", [](QV_JOURNAL& e) { e << 1 << address << 5 << 6; }, "1 &5 6"},
        value_case{"glue", [](QV_JOURNAL& e) { e << "a" << glue << "b"; }, "ab"}));

INSTANTIATE_TEST_SUITE_P(
    enumerations_and_bit_sets, journal_values,
    ::testing::Values(
        value_case{"outcome", [](QV_JOURNAL& e) { e << TPX_OUTCOME_FRUSTUM_ERROR; }, "TPX_OUTCOME_FRUSTUM_ERROR"},
        value_case{"outcome without text", [](QV_JOURNAL& e) { e << static_cast<TPX_OUTCOME>(9); }, "ERROR-> 9"},
        value_case{"negative value", [](QV_JOURNAL& e) { e << TPX_EDGE_FACE_SENSE_RIGHT_SIDED; },
                   "TPX_EDGE_FACE_SENSE_RIGHT_SIDED"},
        value_case{"occlusion 0 alone", [](QV_JOURNAL& e) { e << static_cast<TPX_OCCLUSION_OPTIONS>(0); }, "ERROR-> 0"},
        value_case{"collision combination alone", [](QV_JOURNAL& e) { e << static_cast<TPX_COLLISION_OPTIONS>(5); },
                   "ERROR-> 5"},
        value_case{"collision set 5", [](QV_JOURNAL& e) { ic_options(e, 5); },
                   "[ TPX_COLL_OPT_CONTACT_IS_COLLISION | TPX_COLL_OPT_FIND_CONTACTS ]"},
        value_case{"collision set 0", [](QV_JOURNAL& e) { ic_options(e, 0); }, "[ ]"},
        value_case{"journal set 0", [](QV_JOURNAL& e) { journal_options(e, 0); }, "[ TPX_JOU_OPT_OFF ]"},
        value_case{"journal set 17", [](QV_JOURNAL& e) { journal_options(e, 17); },
                   "[ TPX_JOU_OPT_ON | TPX_JOU_OPT_SHOW_UNREGISTERED_FUNCTIONS ]"},
        value_case{"occlusion set with stray bit", [](QV_JOURNAL& e) { occl_options(e, 2 | 64); },
                   "[ TPX_OCCL_OPTS_CANNOT_OCCLUDE | ERROR-> 64 ]"},
        value_case{"discontinuity set", [](QV_JOURNAL& e) { md_bspline_discontinuity_enquiry(e, 1); },
                   "[ TPX_BSPLINE_DISCONTINUITY_ENQUIRY_SURFACES ]"},
        value_case{"pointer error", [](QV_JOURNAL& e) { pointer_error(e, nullptr); }, "ERROR-> NULL"}));

INSTANTIATE_TEST_SUITE_P(
    records, journal_values,
    ::testing::Values(value_case{"mesh info 1 to 7",
                                 [](QV_JOURNAL& e) {
                                     e << TPX_DEB_MESH_CHECKING_INFO{{1, 2, 3, 4, 5, 6, 7}};
                                 },
                                 "{ 1 2 3 4 5 7 6 }"},
                      value_case{"curve info", [](QV_JOURNAL& e) { e << TPX_BSPLINE_CURVE_INFO{3, 4, 0, 8, 2, 0, 1}; },
                                 "{ 3 4 0 8 2 FALSE TRUE }"},
                      value_case{"version",
                                 [](QV_JOURNAL& e) {
                                     e << TPX_VERSION_INFO{63, 6, 1};
                                 },
                                 "{ 63 6 1 }"},
                      value_case{"close approaches capped",
                                 [](QV_JOURNAL& e) {
                                     e << TPX_CLOSE_APPROACHES_OPTIONS{3, 2.5};
                                 },
                                 "{ [ TPX_CA_CAPPING_DISTANCE | TPX_CA_FACE_BOUNDARY_SOLUTIONS ] 2.5 }"},
                      value_case{"close approaches uncapped",
                                 [](QV_JOURNAL& e) {
                                     e << TPX_CLOSE_APPROACHES_OPTIONS{2, 2.5};
                                 },
                                 "{ [ TPX_CA_FACE_BOUNDARY_SOLUTIONS ] }"},
                      value_case{"draw options",
                                 [](QV_JOURNAL& e) {
                                     e << TPX_DRAW_OUTPUT_OPTIONS{6, 1, 0.25, {0, 0, 1}};
                                 },
                                 "{ [ TPX_DRAW_OUTPUT_CTOL | TPX_DRAW_OUTPUT_VIEW_DIR ] 0.25 [ 0 0 1 ] }"},
                      value_case{"outline loop", [](QV_JOURNAL& e) { e << TPX_OUTLINE_LOOP_INFO{1, 2, 3, 4, 4, 0.5}; },
                                 "{ 1 2 3 4 TPX_LOOP_STATUS_CLOSED_WITH_GAPS 0.5 }"},
                      value_case{"outline loop stray status",
                                 [](QV_JOURNAL& e) { e << TPX_OUTLINE_LOOP_INFO{0, 0, 0, 0, 9, 0}; },
                                 "{ 0 0 0 0 ERROR-> 9 0 }"},
                      value_case{"record by content",
                                 [](QV_JOURNAL& e) {
                                     const TPX_POLYLINE_INFO info{5};
                                     contents(e, &info);
                                 },
                                 "&{ 5 }"},
                      value_case{"null record by content",
                                 [](QV_JOURNAL& e) { contents(e, static_cast<const TPX_POLYLINE_INFO*>(nullptr)); },
                                 "NULL"},
                      value_case{"polyline info and data",
                                 [](QV_JOURNAL& e) {
                                     double points[6] = {0, 0, 0, 1, 2, 3};
                                     double parameters[2] = {0, 1};
                                     const TPX_POLYLINE_INFO info{2};
                                     const TPX_POLYLINE_DATA data{points, parameters};
                                     write_info_and_data(e, &info, &data);
                                 },
                                 "&{ 2 } &{ [ 0 0 0 1 2 3 ] [ 0 1 ] }"},
                      value_case{"mesh checking pair",
                                 [](QV_JOURNAL& e) {
                                     int a[2] = {1, 2}, b[1] = {3}, f[1] = {6}, g[2] = {7, 8};
                                     const TPX_DEB_MESH_CHECKING_INFO info{{1, 1, 0, 0, 0, 1, 2}};
                                     const TPX_DEB_MESH_CHECKING_DATA data{{a, b, nullptr, nullptr, nullptr, f, g}};
                                     write_mesh_checking(e, &info, &data);
                                 },
                                 "{ &{ 1 1 0 0 0 2 1 } &[ 1 2 ] [ 3 ] NULL NULL NULL [ 7 8 ] [ 6 ] }"}));

TEST(journal_values, register_tables_name_every_slot_in_journal_order)
{
    TPX_ICF_register collision{};
    EXPECT_EQ(written([&](QV_JOURNAL& e) { e << collision; }), "{ { \"consider_pair\" NULL } }");

    // The model-data table lists edge_facet_data after the curve functions,
    // although it is stored among the facet functions.
    TPX_MDF_register model{};
    const std::string text = written([&](QV_JOURNAL& e) { e << model; });
    const auto position = [&](const char* name) { return text.find(std::string("\"") + name + "\""); };
    EXPECT_LT(position("generic_curve_point_of_parameter"), position("edge_facet_data"));
    EXPECT_LT(position("edge_facet_data"), position("face_edge_is_tolerant"));
    EXPECT_LT(position("face_facet_data"), position("generic_surface_discontinuities_u"));
    EXPECT_LT(position("set_load"), position("set_facet_data"));
    std::size_t slots = 0;
    for (std::size_t at = 0; (at = text.find("NULL }", at)) != std::string::npos; ++at)
        ++slots;
    EXPECT_EQ(slots, 68u);
}

TEST(journal_values, entry_without_file_writes_and_costs_nothing)
{
    QV_JOURNAL entry(nullptr, "TPX_MD__add_face", nullptr);
    EXPECT_EQ(entry.fail(), 1);
    entry << 1 << 2.0 << "x" << TPX_OUTCOME_OK << jendl;
    EXPECT_EQ(entry.command_number(), 0);
}

} // namespace
