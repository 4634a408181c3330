#include "numeric/matrix.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "numeric/vector.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/transform_3d.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/journaller.h"
#include "solid/journal/transmit_graph.h"
#include "tests/solid/foundation/test_globals.h"
#include "tests/solid/journal/journal_sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct transmit : ::testing::Test {
    test_support::test_globals globals;
    std::ostringstream out;
    KSV3_debug_xmt writer{&globals, nullptr, nullptr, out, false, 0, 0};
};

TEST_F(transmit, EntriesAreOneLineEach)
{
    const KSV3_vec_3d up(0, 0, 1);
    Tarvo::ksv3::matrix::v1::matrix m(2, 2);
    m(0, 0) = 1;
    m(0, 1) = 2;
    m(1, 0) = 3;
    m(1, 1) = 4;
    struct {
        const char* what;
        std::function<void(KSV3_debug_xmt&)> write;
        std::string expected;
    } const cases[] = {
        {"keyword only", [](KSV3_debug_xmt& w) { w.write_entry("FINFO_DIMENSION 1"); }, "FINFO_DIMENSION 1 \n"},
        {"int", [](KSV3_debug_xmt& w) { w.write_entry("K", -3); }, "K -3 \n"},
        {"unsigned as int", [](KSV3_debug_xmt& w) { w.write_entry("K", 4000000000u); }, "K -294967296 \n"},
        {"double", [](KSV3_debug_xmt& w) { w.write_entry("K", 0.1); }, "K 0.1 \n"},
        {"small double", [](KSV3_debug_xmt& w) { w.write_entry("K", 1e-8); }, "K 1e-08 \n"},
        {"sixteen digits", [](KSV3_debug_xmt& w) { w.write_entry("K", 1.0 / 3.0); }, "K 0.3333333333333333 \n"},
        {"text", [](KSV3_debug_xmt& w) { w.write_entry("K", "abc"); }, "K abc \n"},
        {"string", [](KSV3_debug_xmt& w) { w.write_entry("K", std::string("a b")); }, "K a b \n"},
        {"pointer", [](KSV3_debug_xmt& w) { w.write_entry("K", reinterpret_cast<const void*>(0x1000)); },
         "K %0000000000001000\n"},
        {"vector", [](KSV3_debug_xmt& w) { w.write_entry("K", KSV3_vec_3d(1, 2, 3.5)); }, "K 1 2 3.5 \n"},
        {"direction", [&](KSV3_debug_xmt& w) { w.write_entry("K", KSV3_dir_3d(&up)); }, "K 0 0 1 \n"},
        {"matrix row by row", [&](KSV3_debug_xmt& w) { w.write_entry("K", m); }, "K 1 2 3 4\n"},
        {"true", [](KSV3_debug_xmt& w) { w.write_entry("K", true); }, "K 1 \n"},
        {"false", [](KSV3_debug_xmt& w) { w.write_entry("K", false); }, "K 0 \n"},
        {"option as int", [](KSV3_debug_xmt& w) { w.write_entry("K", KSV3_OP_RIGID_TO_FIXED_ON); }, "K 4 \n"},
        {"status as int", [](KSV3_debug_xmt& w) { w.write_entry("K", KSV3_D_SOLVED); }, "K 11 \n"},
        {"setting by name", [](KSV3_debug_xmt& w) { w.write_entry("K", KSV3_BS_RIGIDITY_FLEXIBLE); },
         "K KSV3_BS_RIGIDITY_FLEXIBLE \n"},
        {"setting without a name", [](KSV3_debug_xmt& w) { w.write_entry("K", static_cast<KSV3_bs_rigidity>(1)); },
         "K 1 \n"},
        {"bezier type", [](KSV3_debug_xmt& w) { w.write_entry("K", ZRK_CSC_BS_CUBIC_BEZIER_SLACKED); },
         "K ZRK_CSC_BS_CUBIC_BEZIER_SLACKED \n"},
        {"bezier type without a name", [](KSV3_debug_xmt& w) { w.write_entry("K", static_cast<KSV_csc_bs_type>(9)); },
         "K ? \n"},
        {"separator", [](KSV3_debug_xmt& w) { w.write_separator(); }, "# \n"},
        {"label", [](KSV3_debug_xmt& w) { w.write_label("my label 1"); }, "KSV3_TEXT_LABEL my@label@1 \n"},
    };
    std::int32_t lines = 0;
    for (const auto& c : cases) {
        out.str("");
        c.write(writer);
        EXPECT_EQ(out.str(), c.expected) << c.what;
        EXPECT_EQ(writer.line_number(), ++lines) << c.what;
    }
}

TEST_F(transmit, TransformsTakeFourLines)
{
    KSV3_transform_3d shift;
    shift.set_translation_only(KSV3_vec_3d(1.5, -2, 0.25));
    writer.write_entry("FTRANSFORM", shift);
    EXPECT_EQ(out.str(), "FTRANSFORM  1 0 0 1.5 \n"
                         " 0 1 0 -2 \n"
                         " 0 0 1 0.25 \n"
                         " 0 0 0 1 \n");
    EXPECT_EQ(writer.line_number(), 4);
    // A vector list item after it counts nothing, the next entry one.
    writer.write_list_entry(KSV3_vec_3d(1, 2, 3));
    writer.write_entry("K", 1);
    EXPECT_EQ(writer.line_number(), 5);
}

TEST_F(transmit, ASampleIsFourLines)
{
    writer.write_sample(0.25, KSV3_vec_3d(1, 2, 3), KSV3_vec_3d(0, 1, 0), KSV3_vec_3d(-0.5, 0, 0));
    EXPECT_EQ(out.str(), " 0.25 1 2 3\n 0 1 0\n -0.5 0 0\n \n");
    std::int32_t counts[] = {-3, 0, 1, 2, 7};
    for (std::int32_t& c : counts)
        KSV3_debug_xmt::check_minimum_psegs(c);
    EXPECT_EQ(std::vector<std::int32_t>(std::begin(counts), std::end(counts)),
              (std::vector<std::int32_t>{2, 2, 2, 2, 7}));
}

TEST(TransmitSampling, SegmentsEndAtTheDiscontinuities)
{
    using bounds_vector = Tarvo::ksv3::utility::v1::vector<double, 16>;
    const auto bounded = static_cast<KSV3_parametric_type>(1);
    struct segment_case {
        std::vector<double> discontinuities;
        std::vector<double> bounds;
    } const cases[] = {
        {{}, {0.0, 1.0}},
        {{0.5}, {0.0, 0.5, 1.0}},
        {{0.0, 0.5}, {0.0, 0.5, 1.0}},    // a discontinuity at the lower end stands once
        {{0.25, 1.0}, {0.0, 0.25, 1.0}},  // and at the upper end
        {{0.0, 1.0}, {0.0, 1.0}},
    };
    for (const segment_case& c : cases) {
        const KSV3_discontinuity_data data(nullptr, bounded, static_cast<int>(c.discontinuities.size()),
                                           c.discontinuities.data(), 1.0, 0.0, 1e-10);
        bounds_vector bounds;
        bounds.resize(5); // whatever it held is replaced
        KSV3_debug_xmt::determine_curve_segment_bounds(0.0, 1.0, &data, bounds);
        EXPECT_EQ(std::vector<double>(bounds.begin(), bounds.end()), c.bounds) << c.discontinuities.size();
    }
    bounds_vector bounds;
    KSV3_debug_xmt::determine_curve_segment_bounds(-2.0, 3.0, nullptr, bounds);
    EXPECT_EQ(std::vector<double>(bounds.begin(), bounds.end()), (std::vector<double>{-2.0, 3.0}));
}

TEST_F(transmit, ListsWrapBeforeEightyCharacters)
{
    const std::string ten(10, 'x');
    writer.write_list_head("FLIST");
    for (int i = 0; i < 8; ++i)
        writer.write_list_entry(ten.c_str());
    writer.write_list_end();
    // Seven items take the column to 77; the eighth would reach 88.
    std::string expected = "FLIST";
    for (int i = 0; i < 7; ++i)
        expected += " " + ten;
    expected += "\n " + ten + "\n";
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(writer.line_number(), 2);

    // The head is not counted: an item of 78 stays on the head's line, one of 79
    // does not and fills its own line, so the next item wraps again.
    out.str("");
    writer.write_list_head("H");
    writer.write_list_entry(std::string(78, 'a').c_str());
    writer.write_list_entry(std::string(79, 'b').c_str());
    writer.write_list_entry(7);
    writer.write_list_entry(0.5);
    writer.write_list_entry(KSV3_BS_ITYPE_DERIV2);
    writer.write_list_end();
    EXPECT_EQ(out.str(),
              "H " + std::string(78, 'a') + "\n " + std::string(79, 'b') + "\n 7 0.5 KSV3_BS_ITYPE_DERIV2\n");
    EXPECT_EQ(writer.line_number(), 5);

    // A vector item ends its own line and counts nothing.
    out.str("");
    writer.write_list_entry(KSV3_vec_3d(1, 2, 3));
    EXPECT_EQ(out.str(), " 1 2 3\n");
    EXPECT_EQ(writer.line_number(), 5);
}

TEST_F(transmit, ChecksGoToTheFileAndTheOpenJournal)
{
    writer.write_error("a", "b");
    writer.write_check_error("no derivative");
    EXPECT_EQ(out.str(), "### ab \n### KSV3: ERROR: no derivative \n");

    journal_test::sink sink;
    KSV3_journaller& journaller = *globals.graph.my_journaller();
    ASSERT_TRUE(journaller.start_journalling(sink.file, globals.idim_sys()));
    journaller.next_line();
    journaller.next_line();
    out.str("");
    writer.write_deriv_error("bad");
    writer.write_check_warning("odd");
    EXPECT_EQ(out.str(), "### KSV3: ERROR: bad \n### KSV3: WARNING: odd \n");
    EXPECT_EQ(sink.text, "### KSV3: ERROR: (call 1): bad\n### KSV3: WARNING: (call 1): odd\n");
    EXPECT_EQ(writer.line_number(), 0); // message lines are not counted
}

TEST_F(transmit, TagsRawTextAndTheBufferHook)
{
    EXPECT_EQ(writer.next_tag(), 1);
    EXPECT_EQ(writer.next_tag(), 2);
    writer.write("ab\ncd", 4);
    EXPECT_EQ(out.str(), "ab\nc");

    // A derived writer pours its own buffered text in before each line.
    struct buffered : KSV3_debug_xmt {
        using KSV3_debug_xmt::KSV3_debug_xmt;
        void flush_qv_buffer() override
        {
            if (!pending.empty())
                write(pending.data(), pending.size());
            pending.clear();
        }
        std::string pending;
    };
    std::ostringstream text;
    buffered derived(&globals, nullptr, nullptr, text, false, 0, 0);
    derived.pending = "QV 1\n";
    derived.write_entry("K", 2);
    derived.write_separator();
    EXPECT_EQ(text.str(), "QV 1\nK 2 \n# \n");
    EXPECT_FALSE(derived.xmit_for_lnk());
}

TEST(TransmitOrdering, CompareParameters)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double a, b;
        std::int32_t order;
    } cases[] = {{1, 2, -1}, {2, 1, 1}, {1, 1, 0}, {nan, 1, 0}, {1, nan, 0}, {-0.0, 0.0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(compare_parameters(&c.a, &c.b), c.order) << c.a << " " << c.b;
}

TEST(TransmitOrdering, NodesAreNumberedByTheirListPositions)
{
    test_support::test_globals globals;
    KSV3_node_list list;
    KSV3_node_list other;
    // Each node becomes the head, so the list reads n1 n2 n3 n4.
    KSV3_node n4(&list), n3(&list), n2(&list), n1(&list);
    KSV3_node alone(&other);
    for (KSV3_node* n : {&n1, &n2, &n3, &n4, &alone})
        n->set_int(&globals, 99);

    KSV3_node* const collected[] = {&n4, &alone, &n2};
    KSV3_number_nodes_by_list_order(&globals, collected, 3, true);
    EXPECT_EQ(n4.int_value(&globals), 4);
    EXPECT_EQ(n2.int_value(&globals), 2);
    EXPECT_EQ(alone.int_value(&globals), 1);
    EXPECT_EQ(n1.int_value(&globals), 99); // not collected: untouched
    EXPECT_EQ(n3.int_value(&globals), 99);

    KSV3_number_nodes_by_list_order(&globals, collected, 3, false);
    EXPECT_EQ(n4.int_value(&globals), 0);
    EXPECT_EQ(n2.int_value(&globals), 0);
    EXPECT_EQ(n1.int_value(&globals), 99);
}

} // namespace

namespace {

class fake_graph : public KSV3_transmit_graph {
public:
    bool initialised() const override { return ready; }
    bool computed() const override { return evaluated; }
    void behaviour_version(std::int32_t& major, std::int32_t& minor, std::int32_t& patch) const override
    {
        major = 24;
        minor = 1;
        patch = 3;
    }
    bool ready = false;
    bool evaluated = false;
};

// Removes the build line, whose date and time are those of the built library.
std::string without_build_line(const std::string& text)
{
    const std::size_t at = text.find("# Build Date/Time ");
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + text.substr(text.find('\n', at) + 1);
}

TEST(TransmitLayout, HeaderOfADefaultSystem)
{
    test_support::test_globals globals;
    globals.set_resolutions(0.0009765625, 1024); // powers of two: the size is exact
    fake_graph graph;
    std::ostringstream out;
    KSV3_debug_xmt writer(&globals, &graph, nullptr, out, true, 0, 0);
    writer.write_header();
    writer.write_ksv_internal_system();
    writer.write_footer();
    EXPECT_EQ(without_build_line(out.str()),
              "# KSV debug transmit file. Written by the KSV3 3D constraint solver for reproducing a model. \n"
              "# 3D KSV.  For version and resolution see below. \n"
              "# \n"
              "CLASS DISPLAY_LIST 0 \n"
              "3D_DATA 1 \n"
              "P3_DATA 0 \n"
              "KSV3_VERSION 63.6.1 \n"
              "RES_LINEAR 0.0009765625 \n"
              "RES_SIZE 1024 \n"
              "DEBUG_XMIT 201 \n"
              "FVERSION_NUMBER 2 \n"
              "KSV_INITIALISED 0 \n"
              "FRIGID_TO_FIXED 0 \n"
              "FANALYSE_OVERDEFINED 0 \n"
              "FPROPAGATE_OVERDEF_STATUS_ONTO_SET 0 \n"
              "FWITHIN_BOUNDS_OP_UNDER 1 \n"
              "FRE_EVAL_RESET_STATS 0 \n"
              "FEVAL_RESOLVE_NOT_CONSISTENT 1 \n"
              "FDRAG_RESOLVE_NOT_CONSISTENT 1 \n"
              "FSTRICT_PCURVE_ORDER_POINTS 0 \n"
              "FHELP_POINTS_V46 0 \n"
              "FMINIMUM_MOVE_MODE_STRICT 0 \n"
              "FPARTITIONING_ACTIVE 0 \n"
              "FSOLVE_BETWEEN_RIGID_STATUSES 0 \n"
              "FSTACK_USE_85490 1 \n"
              "FV48_BOUNDED_DIMENSONS 0 \n"
              "# \n"
              "CLASS KSV_INTERNAL_SYSTEM 1 \n" // the header takes no tag
              "KSV_STATUS 0 \n"
              "# \n"
              "# end of data \n");
    const std::string build = out.str().substr(out.str().find("# Build Date/Time ") + 18, 22);
    EXPECT_EQ(build[3], ' ');
    EXPECT_EQ(build[11], ' ');
    EXPECT_EQ(build[14], ':');
    EXPECT_EQ(build.substr(20), " \n");
    EXPECT_EQ(writer.line_number(), 32);
}

TEST(TransmitLayout, HeaderLinesThatDependOnTheSystem)
{
    test_support::test_globals globals;
    KSV3_user_settings& settings = *globals.user_settings();
    for (const auto& [key, value] : {std::pair{30000, 240}, {30010, 1}, {30060, 1}, {30100, 0}, {80020, 1}})
        ASSERT_LE(settings.set_option2(key, value), KSV3_SET_OPT_OK_NO_CHANGE) << key;
    settings.set_p3_mode(true);
    fake_graph graph;
    graph.ready = graph.evaluated = true;
    std::ostringstream out;
    KSV3_debug_xmt writer(&globals, &graph, nullptr, out, true, 3, 17);
    writer.write_header();
    writer.write_ksv_internal_system();
    const std::string text = out.str();
    for (const char* line :
         {"# Journal file command number 17 \n", "# Partition number 3 \n", "P3_DATA 1 \n", "FVERSION_NUMBER 0 \n",
          "KSV_INITIALISED 1 \n", "FRIGID_TO_FIXED 1 \n", "FWITHIN_BOUNDS_OP_WELL 1 \n", "FSPLINES_29 1 \n",
          "FV48_BOUNDED_DIMENSONS 1 \n", "KSV_STATUS 5 \n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("BEHAVIOUR_VERSION"), std::string::npos); // only for the udm writer
    EXPECT_LT(text.find("# Journal file command number"), text.find("# Partition number"));

    // Within-bounds state 0 names WITHIN.
    ASSERT_LE(settings.set_option2(30060, 0), KSV3_SET_OPT_OK_NO_CHANGE);
    out.str("");
    writer.write_dis_lis();
    EXPECT_NE(out.str().find("FWITHIN_BOUNDS_OP_WITHIN 1 \n"), std::string::npos) << out.str();
}

} // namespace
