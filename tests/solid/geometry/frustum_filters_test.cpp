#include "solid/geometry/application_frustum.h"

#include "geometry_test_globals.h"
#include "solid/foundation/vec_3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> heard;

// The solver's globals with the two assembly modes switchable.
class assembly_globals : public test_support::geometry_globals {
public:
    bool solving_for_lnk() const override { return for_lnk; }
    bool vkt_blocks_output() const override { return blocked; }
    bool for_lnk = false;
    bool blocked = false;
};

KSV3_frustum_functions recording_table()
{
    KSV3_frustum_functions t{};
    t.g_status = [](KSV3_g_node_status, KSV3_g_node_status, void*) { heard.push_back("g"); };
    t.v_status = [](KSV3_g_node_status, KSV3_g_node_status, void*) { heard.push_back("v"); };
    t.p_status = [](KSV3_g_node_status, KSV3_g_node_status, void*) { heard.push_back("p"); };
    t.d_status = [](KSV3_d_node_status, KSV3_d_node_status, void*) { heard.push_back("d"); };
    t.e_status = [](KSV3_d_node_status, KSV3_d_node_status, void*) { heard.push_back("e"); };
    t.d_satisfied_status = [](KSV3_satisfied_status, void*) { heard.push_back("ds"); };
    t.e_satisfied_status = [](KSV3_satisfied_status, void*) { heard.push_back("es"); };
    t.r_satisfied_status = [](KSV3_satisfied_status, void*) { heard.push_back("rs"); };
    t.new_underdefined_status = [](int, int, void*) { heard.push_back("u"); };
    t.variable_new_value = [](double, void*) { heard.push_back("value"); };
    t.erased_node = [](KSV3_node_type, void*, void*) { heard.push_back("erased"); };
    return t;
}

void report_everything(KSV3_application_frustum& f)
{
    f.g_status(KSV3_G_UNKNOWN, KSV3_G_FIXED, nullptr);
    f.v_status(KSV3_G_UNKNOWN, KSV3_G_FIXED, nullptr);
    f.p_status(KSV3_G_UNKNOWN, KSV3_G_FIXED, nullptr);
    f.d_status(KSV3_D_UNKNOWN, KSV3_D_SOLVED, nullptr);
    f.e_status(KSV3_D_UNKNOWN, KSV3_D_SOLVED, nullptr);
    f.d_satisfied_status(KSV3_SS_SATISFIED, nullptr);
    f.e_satisfied_status(KSV3_SS_SATISFIED, nullptr);
    f.r_satisfied_status(KSV3_SS_SATISFIED, nullptr);
    f.new_underdefined_status(0, 1, nullptr);
    f.variable_new_value(1.0, nullptr);
    f.erased_node(KSV3_G_NODE, nullptr, nullptr);
}

// Node statuses are withheld while solving for the assembly manager, every
// status while assembly output is blocked; updates and erasures still go.
TEST(frustum_filters, AssemblyModesWithholdStatuses)
{
    using S = std::vector<std::string>;
    struct row {
        bool for_lnk, blocked;
        S expected;
    } rows[] = {
        {false, false, {"g", "v", "p", "d", "e", "ds", "es", "rs", "u", "value", "erased"}},
        {true, false, {"e", "ds", "es", "rs", "value", "erased"}},
        {false, true, {"value", "erased"}},
        {true, true, {"value", "erased"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.for_lnk << r.blocked);
        assembly_globals globals;
        globals.for_lnk = r.for_lnk;
        globals.blocked = r.blocked;
        int application = 0;
        KSV3_application_frustum frustum(&globals, &application, nullptr);
        const KSV3_frustum_functions table = recording_table();
        frustum.set_functions(&table);
        heard.clear();
        report_everything(frustum);
        EXPECT_EQ(heard, r.expected);
    }
}

} // namespace
