// Radii and equations in the satisfaction enquiries, through the public api:
// each is tested at the host's resolutions and told how it stands.
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/journal_lines.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/e_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

constexpr KSV3_satisfied_status untold{};

// A free circle of radius 2 and a variable of value 3 in the host's model.
struct model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* circle = system.add(host.add_circle({0, 0, 0}, {0, 0, 1}, 2.0));
    KSV3_idimension_system& idim = *system.get()->implementation().solver_graph_globals().idim_sys();
    KSV3_partition& partition = *idim.graph()->partitions().front().get();
    KSV3_variable_g_node* variable = new KSV3_variable_g_node(
        partition.globals(), partition.unknown_list(), nullptr, nullptr, KSV3_variable_g_node::simple_variable, 3.0);
    // The host's object behind the node under test.
    host::solid_dimension* asked = host.add_dimension(KSV3_RADIUS, 0.0);

    // coefficient × variable + constant, as the host's equation.
    e_node* equation(KSV3_equation_kind kind, double coefficient, double constant, bool angle)
    {
        KSV3_equation_data data;
        data.constant = constant;
        auto* e = new KSV3_e_node(partition.globals(), partition.equation_list(), nullptr, kind, data, angle);
        e->add_term(new KSV3_cf_node(variable, coefficient, false));
        idim.change_app_pointer(e, asked, nullptr);
        return reinterpret_cast<e_node*>(static_cast<KSV3_v_node*>(e));
    }
    // A radius of value on the circle, as the host's dimension.
    r_node* radius(double value)
    {
        KSV3_basic_g_node* node = KSV3_basic_of(circle);
        auto* r = new KSV3_r_node(partition.globals(), partition.radius_list(), nullptr, node, RADIUS, value, false);
        idim.change_app_pointer(r, asked, nullptr);
        return reinterpret_cast<r_node*>(static_cast<KSV3_v_node*>(r));
    }
};

} // namespace

// Each row builds one node on a fresh model and asks at a fine (1e-8, size
// 1000: angles to 1e-11) and a coarse (1e-5, size 10: angles to 1e-6) pair.
TEST(model_satisfied_values, RadiiAndEquationsAreTested)
{
    using kind = KSV3_equation_kind;
    struct row {
        const char* what;
        void (*build)(model&);
        KSV3_satisfied_status fine, coarse;
    };
    const row rows[] = {
        {"equation that holds", [](model& m) { m.equation(kind::linear, 2.0, -6.0, false); }, KSV3_SS_SATISFIED,
         KSV3_SS_SATISFIED},
        {"equation a micron off", [](model& m) { m.equation(kind::linear, 1.0, -3.0 - 1e-6, false); },
         KSV3_SS_NOT_SATISFIED, KSV3_SS_SATISFIED},
        {"equation off by less than the linear resolution", [](model& m) { m.equation(kind::linear, 1.0, -3.0 - 1e-9, false); },
         KSV3_SS_SATISFIED, KSV3_SS_SATISFIED},
        {"angle expression judged by the angular resolution",
         [](model& m) { m.equation(kind::linear, 1.0, -3.0 - 1e-9, true); }, KSV3_SS_NOT_SATISFIED, KSV3_SS_SATISFIED},
        {"inequality above its bound", [](model& m) { m.equation(kind::inequality, 1.0, -2.0, false); },
         KSV3_SS_SATISFIED, KSV3_SS_SATISFIED},
        {"inequality below its bound", [](model& m) { m.equation(kind::inequality, 1.0, -4.0, false); },
         KSV3_SS_NOT_SATISFIED, KSV3_SS_NOT_SATISFIED},
        {"radius that holds", [](model& m) { m.radius(2.0); }, KSV3_SS_SATISFIED, KSV3_SS_SATISFIED},
        {"radius a micron off", [](model& m) { m.radius(2.0 + 1e-6); }, KSV3_SS_NOT_SATISFIED, KSV3_SS_SATISFIED},
        {"radius without a value", [](model& m) { m.radius(0.0); }, KSV3_SS_NOT_SATISFIED, KSV3_SS_NOT_SATISFIED},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        for (const bool fine : {true, false}) {
            model m;
            r.build(m);
            const KSV3_satisfied_status expected = fine ? r.fine : r.coarse;
            EXPECT_EQ(KSV3_model_satisfied(m.system.get(), 1, fine ? 1e-8 : 1e-5, fine ? 1000.0 : 10.0), expected);
            // Only a node found wanting is told.
            EXPECT_EQ(m.asked->satisfied, expected == KSV3_SS_SATISFIED ? untold : expected);
        }
    }
}

// The resolution search counts radii and equations: a micron's deviation
// raises the linear resolution to ten times it; a radius without a value
// cannot be met at any resolution.
TEST(model_satisfied_values, ResolutionSearchReadsRadiiAndEquations)
{
    struct row {
        const char* what;
        void (*build)(model&);
        KSV3_satisfied_resolutions_return answer;
        double linear;
    };
    const row rows[] = {
        {"equation a micron off", [](model& m) { m.equation(KSV3_equation_kind::linear, 1.0, -3.0 - 1e-6, false); },
         KSV3_SRR_SUCCEEDED, 1e-5},
        {"radius a micron off", [](model& m) { m.radius(2.0 - 1e-6); }, KSV3_SRR_SUCCEEDED, 1e-5},
        {"radius without a value", [](model& m) { m.radius(0.0); }, KSV3_SRR_FAILED, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        model m;
        r.build(m);
        double linear = -1.0;
        double size = -1.0;
        EXPECT_EQ(KSV3_satisfied_resolutions(m.system.get(), &linear, &size), r.answer);
        if (r.answer == KSV3_SRR_SUCCEEDED)
            EXPECT_NEAR(linear, r.linear, 1e-6 * r.linear);
        else
            EXPECT_EQ(linear, -1.0);
    }
}

// A single equation or radius asked on its own: the same tests at the
// resolutions given, an invalid pair refused, and nothing checked for a
// missing node or a handle of the other kind. The host is told nothing.
TEST(model_satisfied_values, SingleNodeEnquiries)
{
    model m;
    e_node* off = m.equation(KSV3_equation_kind::linear, 1.0, -3.0 - 1e-6, false);
    r_node* radius = m.radius(2.0 + 1e-6);
    struct row {
        const char* what;
        double linear, size;
        KSV3_satisfied_status answer;
    };
    const row rows[] = {
        {"fine", 1e-8, 1000.0, KSV3_SS_NOT_SATISFIED},
        {"coarse", 1e-5, 10.0, KSV3_SS_SATISFIED},
        {"model size 0", 1e-5, 0.0, KSV3_SS_INVALID_RESOLUTION},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(KSV3_satisfied_e(m.system.get(), off, r.linear, r.size), r.answer);
        EXPECT_EQ(KSV3_satisfied_r(m.system.get(), radius, r.linear, r.size), r.answer);
    }
    EXPECT_EQ(KSV3_satisfied_e(m.system.get(), nullptr, 1e-5, 10.0), KSV3_SS_NOT_CHECKED);
    EXPECT_EQ(KSV3_satisfied_e(m.system.get(), reinterpret_cast<e_node*>(radius), 1e-5, 10.0), KSV3_SS_NOT_CHECKED);
    EXPECT_EQ(KSV3_satisfied_r(m.system.get(), reinterpret_cast<r_node*>(off), 1e-5, 10.0), KSV3_SS_NOT_CHECKED);
    EXPECT_EQ(m.asked->satisfied, untold);
    // The resolutions in force come back.
    double linear = 0.0;
    double size = 0.0;
    KSV3_get_resolution(m.system.get(), &linear, &size);
    EXPECT_DOUBLE_EQ(linear, 1e-8);
    EXPECT_DOUBLE_EQ(size, 1000.0);
}

TEST(model_satisfied_values, JournalNamesTheEntries)
{
    model m;
    e_node* e = m.equation(KSV3_equation_kind::linear, 1.0, -3.0, false);
    r_node* r = m.radius(2.0);
    journal_path path("satisfied_values", "enquiry_");
    ASSERT_EQ(KSV3_journal2(m.system.get(), path.name().c_str()), 1);
    EXPECT_EQ(KSV3_satisfied_e(m.system.get(), e, 1e-8, 1000.0), KSV3_SS_SATISFIED);
    EXPECT_EQ(KSV3_satisfied_r(m.system.get(), r, 1e-8, 0.0), KSV3_SS_INVALID_RESOLUTION);
    KSV3_journal2(m.system.get(), path.name().c_str());
    const auto equation = lines_with(path.path(), "KSV3_satisfied_e");
    ASSERT_EQ(equation.size(), 2u);
    EXPECT_NE(equation[1].find("KSV3_SS_SATISFIED"), std::string::npos) << equation[1];
    const auto radius = lines_with(path.path(), "KSV3_satisfied_r");
    ASSERT_EQ(radius.size(), 2u);
    EXPECT_NE(radius[1].find("KSV3_SS_INVALID_RESOLUTION"), std::string::npos) << radius[1];
}
