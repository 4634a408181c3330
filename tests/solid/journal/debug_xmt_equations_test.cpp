// Debug transmit records of variables, equal-distance values, equations,
// radii and relative transforms, and their passes in a whole file.
#include "debug_xmt_test_writer.h"
#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/frustum_functions.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/equal_dimension_value.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/star_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/transmit_graph.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/g_node_test_fixture.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>

namespace {

using journal_test::chosen_nodes_writer;
using journal_test::evaluated_graph;

std::string pointer_text(const void* p)
{
    char text[40];
    std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
    return text;
}

struct equation_records : graph_test::g_node_fixture {
    KSV3_v_node_list equations{"equation_list", &partition};
    KSV3_v_node_list radii{"radius_list", &partition};
    KSV3_node_list dimensions{"dimensions", -1};
    KSV3_node_list stars{"stars", -1};
    std::ostringstream out;
    chosen_nodes_writer writer{&globals, nullptr, nullptr, out, true, 0, 0};

    ~equation_records() override
    {
        // Equations name coefficient nodes their variables own.
        equations.erase_list_members();
        radii.erase_list_members();
        dimensions.erase_list_members();
        stars.erase_list_members();
        list.erase_list_members();
    }
    KSV3_variable_g_node& variable(std::int32_t type, double value, void* host = nullptr)
    {
        return *new KSV3_variable_g_node(&globals, &list, host, nullptr, type, value);
    }
    // The writer collects exactly these nodes, first pushed first.
    void collect(std::initializer_list<KSV3_basic_g_node*> nodes)
    {
        Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4> chosen;
        for (KSV3_basic_g_node* n : nodes)
            chosen.push(n);
        writer.new_node_arrays(chosen);
    }
    // The partition entry of the fixture's nodes: their partition's number unless it is 0.
    std::string partition_line() const
    {
        return partition.tag() != 0 ? "FPARTITION_NUMBER " + std::to_string(partition.tag()) + " \n" : "";
    }
    KSV3_e_node& equation(KSV3_equation_kind kind, double constant, bool constant_fixed, bool angle = false)
    {
        KSV3_equation_data data;
        data.constant = constant;
        data.constant_fixed = constant_fixed;
        return *new KSV3_e_node(&globals, &equations, nullptr, kind, data, angle);
    }
};

// A simple variable: a point placed in the display column, then the
// variable record naming it by its number among the collected variables.
TEST_F(equation_records, VariableRecord)
{
    int host_variable = 0;
    KSV3_variable_g_node& first = variable(KSV3_variable_g_node::simple_variable, 1);
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::simple_variable, 2.5, &host_variable);
    v.set_text_label("my var");
    collect({&first, &v});
    v.set_int(&globals, 4);
    writer.write_variable(&v, 3, 2);
    EXPECT_EQ(out.str(), "CLASS POINT 1 \nFVALUE 0 0 116 \n# \nCLASS VARIABLE 2 \nPOSITION 3 \nVISIBLE 2 \n" +
                             partition_line() + "FNAME v2 \nFPOINT TAG 1 \nFVALUE 2.5 \nUSER_LABEL " +
                             pointer_text(&host_variable) + "\nKSV_LABEL " + pointer_text(&v) +
                             "\nKSV3_TEXT_LABEL my@var \nFRUSTUM STATUS " +
                             std::to_string(static_cast<int>(v.output_status())) + " \nFDEBUG_INT 4 \n");
}

// A variable that was not collected is number 0.
TEST_F(equation_records, UncollectedVariableIsNumberZero)
{
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::simple_variable, 0);
    writer.write_variable(&v, 1, 0);
    EXPECT_NE(out.str().find("FNAME v0 \n"), std::string::npos) << out.str();
}

TEST_F(equation_records, EqualDistanceValueRecord)
{
    int host_geometry = 0;
    auto& q = *new KSV3_equal_dimension_value(&globals, &list, &host_geometry, 7.25, true, false);
    writer.write_eqd_value(&q, 4, 1);
    EXPECT_EQ(out.str(), "CLASS EQUAL_DISTANCE_GEOMETRY 1 \nFEQUAL_DISTANCE_VALUE 7.25 \n# \n"
                         "CLASS EQUAL_DISTANCE_NODE 2 \nFEQUAL_DISTANCE_GEOMETRY TAG 1 \nPOSITION 4 \nVISIBLE 2 \n"
                         "FIXED 1 \n" +
                             partition_line() + "FPOSITION 0 0 122 \nFEXTENDED 0 \nUSER_LABEL " +
                             pointer_text(&host_geometry) + "\nKSV_LABEL " + pointer_text(&q) + "\nFRUSTUM STATUS " +
                             std::to_string(static_cast<int>(q.output_status())) + " \n");
    out.str("");
    q.set_int(&globals, 9);
    writer.write_eqd_node(&q);
    EXPECT_EQ(out.str(), "FEQUAL_DISTANCE_NODE TAG 9 \n");
}

// A linear equation: its terms as coefficient and the debug integer of the
// variable (or of the node the variable stands for), whether each
// coefficient is the host's, and the text and constant.
TEST_F(equation_records, LinearEquationRecord)
{
    KSV3_variable_g_node& v1 = variable(KSV3_variable_g_node::simple_variable, 0);
    KSV3_variable_g_node& v2 = variable(KSV3_variable_g_node::simple_variable, 0);
    KSV3_variable_g_node& v3 = variable(KSV3_variable_g_node::distance_variable, 0);
    collect({&v1, &v2, &v3});
    v1.set_int(&globals, 11);
    v2.set_int(&globals, 12);
    auto* driven = new KSV3_d_node(&globals, &dimensions);
    driven->set_int(&globals, 13);
    v3.set_variable_v(driven);
    KSV3_e_node& e = equation(KSV3_equation_kind::linear, 4, false);
    e.add_term(new KSV3_cf_node(&v1, 1, false));
    e.add_term(new KSV3_cf_node(&v2, -1, true));
    e.add_term(new KSV3_cf_node(&v3, 2.5, false));
    writer.write_linear_equation(&e, 6, 0);
    EXPECT_EQ(out.str(), "CLASS EQUATION 1 \nPOSITION 7 \nVISIBLE 2 \nFPOSITION 0 0 128 \n"
                         "TERMS 1 11 -1 12 2.5 13 \nGIVEN_TERMS C P C \nFCONST 4 \nFSTRING v1-v2+2.5*v3+4=0 \n"
                         "FGIVEN 0 \nUSER_LABEL " +
                             pointer_text(nullptr) + "\nKSV_LABEL " + pointer_text(&e) + "\nFRUSTUM STATUS " +
                             std::to_string(static_cast<int>(e.output_status())) + " \n");
}

// A constant inequality with constant 0 has no constant in its text and
// is given; an angle expression's constant is written in degrees; a
// dormant equation says so.
TEST_F(equation_records, InequalityAndAngleExpression)
{
    KSV3_variable_g_node& v1 = variable(KSV3_variable_g_node::simple_variable, 0);
    KSV3_variable_g_node& v2 = variable(KSV3_variable_g_node::simple_variable, 0);
    collect({&v1, &v2});
    KSV3_e_node& inequality = equation(KSV3_equation_kind::inequality, 0, true);
    inequality.add_term(new KSV3_cf_node(&v1, 1, false));
    inequality.add_term(new KSV3_cf_node(&v2, -1, false));
    inequality.set_dormant(true);
    writer.write_linear_inequality(&inequality, 1, 0);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("CLASS INEQUALITY 1 \n", 0), 0u) << text;
    EXPECT_NE(text.find("FCONST 0 \nFSTRING v1-v2>=0 \nFGIVEN 1 \n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nDORMANT 1 \n"), std::string::npos) << text;

    out.str("");
    KSV3_e_node& angle = equation(KSV3_equation_kind::linear, std::numbers::pi / 2, false, true);
    angle.add_term(new KSV3_cf_node(&v2, 2, false));
    writer.write_linear_equation(&angle, 1, 0);
    EXPECT_NE(out.str().find("FCONST 90 \nFSTRING 2*v2+90=0 \n"), std::string::npos) << out.str();
}

TEST_F(equation_records, NonLinearEquationRecord)
{
    KSV3_variable_g_node& v1 = variable(KSV3_variable_g_node::simple_variable, 0);
    KSV3_variable_g_node& v2 = variable(KSV3_variable_g_node::simple_variable, 0);
    KSV3_variable_g_node& v3 = variable(KSV3_variable_g_node::simple_variable, 0);
    collect({&v1, &v2, &v3});
    KSV3_e_node& e = equation(KSV3_equation_kind::non_linear, 0, false);
    e.add_term(new KSV3_cf_node(&v1, 1, false));
    e.add_term(new KSV3_cf_node(&v3, 1, false));
    writer.write_non_linear_equation(&e, 2, 3);
    EXPECT_EQ(out.str(), "CLASS NL_EQUATION 1 \nPOSITION 3 \nVISIBLE 2 \nFPOSITION 100 110 100 \nUSER_LABEL " +
                             pointer_text(nullptr) + "\nKSV_LABEL " + pointer_text(&e) +
                             "\nFSTRING f(v1,v3)=0 \nFRUSTUM STATUS " +
                             std::to_string(static_cast<int>(e.output_status())) + " \n");
}

// An equation belongs to the written partition when one of its variables does.
TEST_F(equation_records, EquationAndRadiusPartitions)
{
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::simple_variable, 0);
    KSV3_e_node& e = equation(KSV3_equation_kind::linear, 0, false);
    e.add_term(new KSV3_cf_node(&v, 1, false));
    auto& r = *new KSV3_r_node(&globals, &radii, nullptr, &v, RADIUS, 1, false);
    const std::int32_t own = partition.tag();
    const std::int32_t another = own == 1 ? 2 : 1;
    KSV3_debug_xmt every{&globals, nullptr, nullptr, out, true, 0, 0};
    KSV3_debug_xmt same{&globals, nullptr, nullptr, out, true, own, 0};
    KSV3_debug_xmt other{&globals, nullptr, nullptr, out, true, another, 0};
    EXPECT_FALSE(every.wrong_partition(&e));
    EXPECT_FALSE(same.wrong_partition(&e));
    EXPECT_TRUE(other.wrong_partition(&e));
    EXPECT_FALSE(every.wrong_partition(&r));
    EXPECT_FALSE(same.wrong_partition(&r));
    EXPECT_TRUE(other.wrong_partition(&r));
}

// A radius: centre at its geometry, an expression for its variable, the
// internal dimension and the dimension record, whose tag the node takes.
TEST_F(equation_records, RadiusRecord)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    circle.set_int(&globals, 8);
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::distance_variable, 2);
    collect({&circle, &v});
    int host_dimension = 0;
    auto& r = *new KSV3_r_node(&globals, &radii, &host_dimension, &circle, RADIUS, 2, true);
    r.set_cf_of_variable_g(new KSV3_cf_node(&v, 1, false));
    r.set_int(&globals, 3);
    writer.write_radius(&r, 9);
    const std::string status = std::to_string(static_cast<int>(r.output_status()));
    EXPECT_EQ(out.str(), "CLASS POINT 1 \nFVALUE 0 0 0 \n# \nCLASS EXPRESSION 2 \nEXPRESSION v1 \n# \n"
                         "CLASS KSV_IDIMENSION 3 \nTYPE 3 \nVALUE 2 \n# \nCLASS DIMENSION 4 \nPOSITION 9 \n"
                         "VISIBLE 2 \nFEND_1 TAG 8 \nFDIMENSION TAG 3 \nFRIGID_DIMENSION 1 \nFDEBUG_INT 3 \n"
                         "USER_LABEL " +
                             pointer_text(&host_dimension) + "\nKSV_LABEL " + pointer_text(&r) + "\nFRUSTUM STATUS " +
                             status +
                             " \nFCENTRE TAG 1 \nN_ROOT 0 \nDISPLAY_VEC 0 0 1 \nCIR_CENTRE -1 \nFDEBUG_V_INT 2 \n"
                             "FEXPRESSION TAG 2 \nFEXPRESSION FRUSTUM STATUS " +
                             std::to_string(static_cast<int>(v.output_status())) + " \n");
    EXPECT_EQ(r.int_value(&globals), 4);
}

// The centre of a radius without geometry: the average position of its
// equal-dimension value (the origin while unknown), else unknown; an
// equal-dimension value is shown as a radius.
TEST_F(equation_records, RadiusCentreWithoutGeometry)
{
    auto& q = *new KSV3_equal_dimension_value(&globals, &list, nullptr, 1, false, false);
    auto& r = *new KSV3_r_node(&globals, &radii, nullptr, &q, EQUAL_DIMENSION_VALUE, 1, false);
    writer.write_radius(&r, 1);
    EXPECT_EQ(out.str().rfind("CLASS POINT 1 \nFVALUE 0 0 0 \n# \nCLASS KSV_IDIMENSION 2 \nTYPE 3 \n", 0), 0u)
        << out.str();
    out.str("");
    q.set_average_value(KSV3_vec_3d(1, 2, 3));
    writer.write_radius(&r, 1);
    EXPECT_EQ(out.str().rfind("CLASS POINT 4 \nFVALUE 1 2 3 \n", 0), 0u) << out.str();

    out.str("");
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::simple_variable, 0);
    auto& lone = *new KSV3_r_node(&globals, &radii, nullptr, &v, PATTERN_VALUE_FREEDOM, 1, false);
    writer.write_radius(&lone, 1);
    EXPECT_EQ(out.str().rfind("CLASS POINT 7 \nFVALUE nan nan nan \n# \nCLASS KSV_IDIMENSION 8 \nTYPE 63 \n", 0), 0u)
        << out.str();
}

// A relative transform sits at the mean of the ends of the star
// constraints that use it, with its transform, then the node record.
TEST_F(equation_records, RelativeTransformRecord)
{
    KSV3_g_node& transform = node(KSV3_GT_RELATIVE_TRANSFORM);
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    auto* d = new KSV3_d_node(&globals, &transform, &a, &dimensions, DISTANCE);
    d->set_star_node(new KSV3_star_node(&globals, &stars, &a, &b));
    writer.write_relative_transform(&transform, 2);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("CLASS RELATIVE_TRANSFORM_GEOMETRY 1 \nFVALUE 0 0 0 \n"
                         "FTRANSFORM  1 0 0 0 \n 0 1 0 0 \n 0 0 1 0 \n 0 0 0 1 \n# \n"
                         "CLASS RELATIVE_TRANSFORM 2 \nFMY_GEOMETRY TAG 1 \nPOSITION 2 \nVISIBLE 2 \nFIXED 0 \n",
                         0),
              0u)
        << text;
}

// Pass 1 writes simple variables, equal-distance values and plain
// geometry in creation order, each turn closed by a separator; a distance
// variable leaves only the separator; variables and values take the next
// places in the display column.
TEST_F(equation_records, FirstPassStacksVariablesAndValues)
{
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::simple_variable, 1);
    KSV3_variable_g_node& distance = variable(KSV3_variable_g_node::distance_variable, 1);
    auto& q = *new KSV3_equal_dimension_value(&globals, &list, nullptr, 3, false, false);
    evaluated_graph graph;
    chosen_nodes_writer driven{&globals, &graph, nullptr, out, true, 0, 0};
    Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4> chosen;
    for (KSV3_basic_g_node* n : {static_cast<KSV3_basic_g_node*>(&v), static_cast<KSV3_basic_g_node*>(&distance),
                                 static_cast<KSV3_basic_g_node*>(&q)})
        chosen.push(n);
    driven.new_node_arrays(chosen);
    driven.set_node_ints_as_list_order(true);
    driven.write(2, true);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("CLASS POINT 1 \nFVALUE 0 0 128 \n# \nCLASS VARIABLE 2 \n", 0), 0u) << text;
    EXPECT_NE(text.find("FDEBUG_INT 3 \n# \n# \nCLASS EQUAL_DISTANCE_GEOMETRY 3 \n"), std::string::npos) << text;
    EXPECT_NE(text.find("POSITION 2 \nVISIBLE 2 \nFIXED 0 \n" + partition_line() + "FPOSITION 0 0 122 \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("# \nCLASS KSV_INTERNAL_SYSTEM 5 \n"), std::string::npos) << text;
    EXPECT_EQ(v.int_value(&globals), 0); // numbered back to 0 after the file
}

// An equal parameter names the geometry at both ends of each parameter's
// dimension, then the two parameter nodes.
TEST_F(equation_records, EqualParameterEnds)
{
    const auto dimension = [this](std::int32_t first_int, std::int32_t second_int) {
        KSV3_g_node& a = node(KSV3_GT_LINE);
        KSV3_g_node& o = node(KSV3_GT_LINE);
        a.set_int(&globals, first_int);
        o.set_int(&globals, second_int);
        return new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1), &a, &o, &dimensions);
    };
    KSV3_d_node* d1 = dimension(11, 12);
    KSV3_d_node* d2 = dimension(21, 22);
    // The second parameter hangs on its dimension's second end.
    auto* p1 = new KSV3_p_node(&globals, nullptr, d1->end_a(), &list, true);
    auto* p2 = new KSV3_p_node(&globals, nullptr, d2->end_o(), &list, true);
    p1->set_int(&globals, 31);
    p2->set_int(&globals, 32);
    auto* equal =
        new KSV3_equal_parameter_d_node(&globals, KSV3_int_dim_tv(nullptr, EQUAL_PARAMETER, 0), p1, p2, &dimensions);
    writer.write_constraint_ends(equal, true);
    EXPECT_EQ(out.str(), "FEND_1 TAG 11 \nFEND_2 TAG 12 \nFEND_3 TAG 22 \nFEND_4 TAG 21 \nFPN_1 TAG 31 \n"
                         "FPN_2 TAG 32 \n");
}

// A dimension with a variable carries the variable's resolve biases after
// its own entries.
TEST_F(equation_records, DimensionVariableBias)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& o = node(KSV3_GT_POINT);
    auto* d = new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1), &a, &o, &dimensions);
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::distance_variable, 1);
    v.set_user_bias(KSV3_RES_BIAS_WEAK, 0.5);
    d->set_cf_of_variable_g(new KSV3_cf_node(&v, 1, false));
    writer.write_constraint(d, 1, true);
    const std::string text = out.str();
    EXPECT_EQ(text.substr(text.size() - 16), "FBIAS_WEAK 0.5 \n") << text;
}

// A dimension whose value is a variable gets an expression record naming
// the variable and refers to it after its frame; a bounded dimension's
// variable gets none; an angle is marked as one either way.
TEST_F(equation_records, DimensionExpression)
{
    int host_variable = 0;
    KSV3_variable_g_node& other = variable(KSV3_variable_g_node::simple_variable, 1);
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::angle_variable, 1, &host_variable);
    v.set_text_label("a b");
    v.make_dormant();
    collect({&other, &v});
    const auto angle = [this, &v] {
        KSV3_g_node& a = node(KSV3_GT_LINE);
        KSV3_g_node& o = node(KSV3_GT_LINE);
        auto* d = new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, ANGLE, 1), &a, &o, &dimensions);
        d->set_cf_of_variable_g(new KSV3_cf_node(&v, 1, false));
        return d;
    };
    writer.write_dimension(angle(), 1, true);
    const std::string text = out.str();
    EXPECT_NE(text.find("# \nCLASS EXPRESSION 2 \nEXPRESSION v2 \nUSER_LABEL " + pointer_text(&host_variable) +
                        "\nKSV_LABEL " + pointer_text(&v) +
                        "\nKSV3_TEXT_LABEL a@b \nDORMANT_VARIABLE 1 \n# \n"
                        "CLASS KSV_IDIMENSION 3 \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("DISPLAY_VEC 0 0 1 \nFDEBUG_V_INT 2 \nFEXPRESSION TAG 2 \nFEXPRESSION FRUSTUM STATUS " +
                        std::to_string(static_cast<int>(v.output_status())) + " \nFKSV_ANGLE 1 \n"),
              std::string::npos)
        << text;

    out.str("");
    KSV3_d_node* plain = angle();
    plain->set_cf_of_variable_g(nullptr);
    writer.write_dimension(plain, 1, true);
    EXPECT_EQ(out.str().find("EXPRESSION"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("DISPLAY_VEC 0 0 1 \nFKSV_ANGLE 1 \n"), std::string::npos) << out.str();
}

// The host's answer to the start-angle question.
KSV3_variable_angle_return host_angle_answer = KSV3_VARIABLE_ANGLE_KEEP;

// An angle with a variable gives the angle the host starts the variable
// from, only when the host gives one.
TEST_F(equation_records, StartAngle)
{
    KSV3_frustum_functions table{};
    table.variable_angle_value = [](void*, double* value) {
        *value = 0.75;
        return host_angle_answer;
    };
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    frustum.set_functions(&table);
    int host_variable = 0;
    auto& v =
        *new KSV3_variable_g_node(&globals, &list, &host_variable, &frustum, KSV3_variable_g_node::angle_variable, 1);
    collect({&v});
    for (const KSV3_variable_angle_return answer : {KSV3_VARIABLE_ANGLE_VALUE, KSV3_VARIABLE_ANGLE_KEEP}) {
        host_angle_answer = answer;
        out.str("");
        auto* d = new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, ANGLE, 1), &node(KSV3_GT_LINE),
                                  &node(KSV3_GT_LINE), &dimensions);
        d->set_cf_of_variable_g(new KSV3_cf_node(&v, 1, false));
        writer.write_dimension(d, 1, true);
        const bool given = answer == KSV3_VARIABLE_ANGLE_VALUE;
        EXPECT_EQ(out.str().find("FKSV_ANGLE 1 \nSTART ANGLE 0.75 \n") != std::string::npos, given) << out.str();
        EXPECT_EQ(out.str().find("START ANGLE") != std::string::npos, given) << out.str();
    }
}

// A bounded dimension's variable is not written as an expression.
TEST_F(equation_records, BoundedDimensionHasNoExpression)
{
    KSV3_variable_g_node& v = variable(KSV3_variable_g_node::distance_variable, 1);
    collect({&v});
    auto* d = new KSV3_bounded_d_node(&globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), &node(KSV3_GT_POINT),
                                      &node(KSV3_GT_POINT), &dimensions, true, true);
    d->set_cf_of_variable_g(new KSV3_cf_node(&v, 1, false));
    writer.write_dimension(d, 1, true);
    EXPECT_NE(out.str().find("CLASS BOUNDED_DIMENSION"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("EXPRESSION"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("FDEBUG_V_INT"), std::string::npos) << out.str();
}

// An equal relative transform says whether it defines the transform; a
// dimension without the host's data does not.
TEST_F(equation_records, EqualRelativeTransformDefining)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& o = node(KSV3_GT_POINT);
    auto* d = new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, EQUAL_RELATIVE_TRANSFORM, 0), &a, &o, &dimensions);
    writer.write_constraint(d, 1, true);
    const std::string text = out.str();
    EXPECT_EQ(text.substr(text.size() - 32), "FRELATIVE_TRANSFORM_DEFINING 0 \n") << text;
}

struct host_model {
    host::solid_host host;
    host::solid_system system{host};
    KSV3_idimension_system& idim = *system.get()->implementation().solver_graph_globals().idim_sys();
};

// Through the reference host: radii and then equations follow the
// dimensions, each equation record followed by its list position; the
// equation's column continues below the variables.
TEST(TransmitFileEquations, RadiiAndEquationsAfterDimensions)
{
    host_model m;
    m.system.add(m.host.add_point({1, 2, 3}));
    ASSERT_GT(m.idim.graph()->n_partitions(), 0);
    KSV3_partition& p = *m.idim.graph()->partitions().front().get();
    auto* v = new KSV3_variable_g_node(p.globals(), p.unknown_list(), nullptr, nullptr,
                                       KSV3_variable_g_node::simple_variable, 5);
    KSV3_equation_data data;
    data.constant = -5;
    auto* e = new KSV3_e_node(p.globals(), p.equation_list(), nullptr, KSV3_equation_kind::linear, data, false);
    e->add_term(new KSV3_cf_node(v, 1, false));
    new KSV3_r_node(p.globals(), p.radius_list(), nullptr, v, RADIUS, 4, false);

    std::string text;
    m.idim.debug_xmit(text, 1, 0);
    const std::size_t variable = text.find("CLASS VARIABLE");
    const std::size_t radius = text.find("CLASS KSV_IDIMENSION");
    const std::size_t equation = text.find("CLASS EQUATION");
    ASSERT_NE(variable, std::string::npos) << text;
    ASSERT_NE(radius, std::string::npos) << text;
    ASSERT_NE(equation, std::string::npos) << text;
    EXPECT_LT(variable, radius);
    EXPECT_LT(radius, equation);
    EXPECT_NE(text.find("VALUE 4 \n"), std::string::npos) << text;
    EXPECT_NE(text.find("POSITION 5 \nVISIBLE 2 \nFPOSITION 0 0 122 \nTERMS 1 "), std::string::npos) << text;
    EXPECT_NE(text.find("FSTRING v1-5=0 \n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nFDEBUG_INT 1 \n# \n", equation), std::string::npos) << text;
    v->erase();
}

} // namespace
