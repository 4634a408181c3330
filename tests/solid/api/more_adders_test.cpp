// Dimensions about a reference, bounded dimensions, relative transforms,
// equations and variables added and erased through the reference host.
#include "host/solid_host.h"
#include "journal_lines.h"
#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/inequality_d_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/preprocess/equal_size.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct model {
    host::solid_host host;
    host::solid_system system{host};
    KSV3_dimension_system* s = system.get();
    KSV3_idimension_system& idim = *s->implementation().solver_graph_globals().idim_sys();
    KSV3_graph_api& api = *s->implementation().graph_api();
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({4, 0, 0}));
    g_node* mid = system.add(host.add_point({2, 0, 0}));
    g_node* plane = system.add(host.add_plane({2, 0, 0}, {1, 0, 0}));
    g_node* circle = system.add(host.add_circle({0, 0, 5}, {0, 0, 1}, 2.0));

    KSV3_partition& partition() const { return *idim.graph()->unique_partition(); }
    int count_d() const { return KSV3_list_d_nodes(s, 0, nullptr, nullptr); }
};

KSV3_variable_g_node* variable_of(v_node* handle)
{
    return reinterpret_cast<KSV3_basic_g_node*>(handle)->variable_gnode();
}

KSV3_e_node* equation_of(e_node* handle)
{
    return reinterpret_cast<KSV3_v_node*>(handle)->enode();
}

} // namespace

// The reference node decides the kind: a mid point needs three points, a
// symmetry a plane between two geometries of one kind.
TEST(more_adders, DimensionsAboutAReference)
{
    model m;
    host::solid_dimension* midpoint = m.host.add_dimension(KSV3_MIDPOINT, 0.0);
    d_node* d = KSV3_add_d3(m.s, midpoint, m.a, m.b, m.mid);
    ASSERT_NE(d, nullptr);
    g_node* ends[3] = {};
    EXPECT_EQ(KSV3_get_g_of_d(m.s, d, 3, ends, nullptr), 3);
    EXPECT_EQ(ends[2], m.mid);
    EXPECT_EQ(KSV3_application_d_pointer(m.s, d), midpoint);

    host::solid_dimension* symmetric = m.host.add_dimension(KSV3_SYMMETRIC, 0.0);
    EXPECT_NE(KSV3_add_d3(m.s, symmetric, m.a, m.b, m.plane), nullptr);
    EXPECT_EQ(m.count_d(), 2);

    struct row {
        const char* name;
        KSV3_d_type kind;
        g_node* model::*reference;
    };
    const row refused[] = {
        {"mid point that is a plane", KSV3_MIDPOINT, &model::plane},
        {"mirror that is a point", KSV3_SYMMETRIC, &model::mid},
        {"a kind without a reference", KSV3_DISTANCE, &model::mid},
    };
    for (const row& r : refused)
        EXPECT_EQ(KSV3_add_d3(m.s, m.host.add_dimension(r.kind, 0.0), m.a, m.b, m.*r.reference), nullptr) << r.name;
    EXPECT_EQ(KSV3_add_d3(m.s, midpoint, m.a, m.b, nullptr), nullptr);
    EXPECT_EQ(m.count_d(), 2);

    // Erasing the reference geometry erases the dimension about it.
    KSV3_erase_g(m.s, m.mid);
    EXPECT_EQ(m.count_d(), 1);
    EXPECT_TRUE(m.host.calls().size() > 0 && midpoint->erased);
}

// Bounds come from the host; the user setting picks the node kind.
TEST(more_adders, BoundedDimensions)
{
    model m;
    host::solid_dimension* lower = m.host.add_dimension(KSV3_DISTANCE, 0.0);
    lower->lower_given = true;
    lower->lower = 1.5;
    d_node* d = KSV3_add_bounded_d(m.s, lower, m.a, m.b);
    ASSERT_NE(d, nullptr);
    auto* inequality = dynamic_cast<KSV3_inequality_d_node*>(KSV3_dimension_of(d));
    ASSERT_NE(inequality, nullptr);
    EXPECT_TRUE(inequality->has_min());
    EXPECT_DOUBLE_EQ(inequality->min_bound(), 1.5);
    EXPECT_FALSE(inequality->has_max());

    ASSERT_EQ(KSV3_set_option2(m.s, 30100, 0), KSV3_SET_OPT_OK_CHANGE);
    host::solid_dimension* both = m.host.add_dimension(KSV3_ANGLE, 0.0);
    both->lower_given = both->upper_given = true;
    both->lower = 0.1;
    both->upper = 0.7;
    g_node* line = m.system.add(m.host.add_line({0, 0, 0}, {1, 0, 0}));
    d_node* angle = KSV3_add_bounded_d(m.s, both, line, m.plane);
    ASSERT_NE(angle, nullptr);
    auto* bounded = dynamic_cast<KSV3_bounded_d_node*>(KSV3_dimension_of(angle));
    ASSERT_NE(bounded, nullptr);
    EXPECT_TRUE(bounded->has_lower() && bounded->has_upper());
    EXPECT_DOUBLE_EQ(bounded->upper_limit(), 0.7);

    // No bound, a kind other than distance or angle, or a pair the checks refuse.
    EXPECT_EQ(KSV3_add_bounded_d(m.s, m.host.add_dimension(KSV3_DISTANCE, 1.0), m.a, m.b), nullptr);
    host::solid_dimension* radius = m.host.add_dimension(KSV3_RADIUS, 1.0);
    radius->lower_given = true;
    EXPECT_EQ(KSV3_add_bounded_d(m.s, radius, m.a, m.b), nullptr);
    host::solid_dimension* point_angle = m.host.add_dimension(KSV3_ANGLE, 0.0);
    point_angle->upper_given = true;
    EXPECT_EQ(KSV3_add_bounded_d(m.s, point_angle, m.a, m.b), nullptr);
    EXPECT_EQ(m.count_d(), 2);
}

// A relative transform measures one geometry that has the size it names.
TEST(more_adders, RelativeTransforms)
{
    model m;
    host::solid_dimension* radius = m.host.add_dimension(KSV3_RADIUS, 2.0);
    r_node* r = KSV3_add_r(m.s, radius, m.circle);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(KSV3_list_r_nodes(m.s, 0, nullptr, nullptr), 1);
    g_node* measured = nullptr;
    EXPECT_EQ(KSV3_get_g_of_r(m.s, r, &measured, nullptr), 1);
    EXPECT_EQ(measured, m.circle);
    // The host's circle has radius 2: the transform holds.
    EXPECT_EQ(KSV3_satisfied_r(m.s, r, 1e-8, 1000.0), KSV3_SS_SATISFIED);

    EXPECT_EQ(KSV3_add_r(m.s, m.host.add_dimension(KSV3_RADIUS, 1.0), m.a), nullptr);
    EXPECT_EQ(KSV3_add_r(m.s, nullptr, m.circle), nullptr);
    EXPECT_EQ(KSV3_add_r(m.s, radius, nullptr), nullptr);

    KSV3_erase_r(m.s, r);
    EXPECT_EQ(KSV3_list_r_nodes(m.s, 0, nullptr, nullptr), 0);
    KSV3_erase_r(m.s, nullptr);
}

// The host's equation type picks the node; a constant only for linear
// equations and inequalities.
TEST(more_adders, EquationKinds)
{
    struct row {
        const char* name;
        equation_type type;
        bool with_constant;
        bool made;
        bool linear;
        bool inequality;
    };
    const row rows[] = {
        {"linear", KSV3_LINEAR_EQUATION, false, true, true, false},
        {"non-linear", KSV3_NON_LINEAR_EQUATION, false, true, false, false},
        {"inequality", KSV3_LINEAR_INEQUALITY, false, true, false, true},
        {"unknown type", static_cast<equation_type>(7), false, false, false, false},
        {"linear with constant", KSV3_LINEAR_EQUATION, true, true, true, false},
        {"inequality with constant", KSV3_LINEAR_INEQUALITY, true, true, false, true},
        {"non-linear with constant", KSV3_NON_LINEAR_EQUATION, true, false, false, false},
    };
    for (const row& r : rows) {
        model m;
        host::solid_dimension* application = m.host.add_equation(r.type, 3.0);
        e_node* e = r.with_constant ? KSV3_add_e_const(m.s, application, -1.0) : KSV3_add_e(m.s, application);
        ASSERT_EQ(e != nullptr, r.made) << r.name;
        EXPECT_EQ(KSV3_list_e_nodes(m.s, 0, nullptr, nullptr), r.made ? 1 : 0) << r.name;
        if (!r.made)
            continue;
        const KSV3_e_node& equation = *equation_of(e);
        EXPECT_EQ(equation.linear_equation(), r.linear) << r.name;
        EXPECT_EQ(equation.inequality(), r.inequality) << r.name;
        EXPECT_EQ(KSV3_application_e_pointer(m.s, e), application) << r.name;
        if (r.type != KSV3_NON_LINEAR_EQUATION) {
            EXPECT_DOUBLE_EQ(equation.equation_data().constant, r.with_constant ? -1.0 : 3.0) << r.name;
        }
    }
}

// A variable joins an equation once; added again it leaves. The equation
// 2 v - 4 = 0 holds for the host's start value 2.
TEST(more_adders, VariablesInEquations)
{
    model m;
    host::solid_dimension* variable_app = m.host.add_variable(2.0);
    v_node* v = KSV3_add_v(m.s, variable_app);
    ASSERT_NE(v, nullptr);
    EXPECT_DOUBLE_EQ(KSV3_enquire_value(m.s, v), 2.0);
    e_node* e = KSV3_add_e(m.s, m.host.add_equation(KSV3_LINEAR_EQUATION, -4.0));
    ASSERT_NE(e, nullptr);

    double coefficient = 2.0;
    EXPECT_EQ(KSV3_add_v_to_e(m.s, &coefficient, e, v), 1);
    EXPECT_EQ(KSV3_get_v_of_e(m.s, e, 0, nullptr, nullptr), 1);
    EXPECT_EQ(KSV3_satisfied_e(m.s, e, 1e-8, 1000.0), KSV3_SS_SATISFIED);
    EXPECT_EQ(KSV3_add_v_to_e_value(m.s, 1.0, e, v), 0);
    EXPECT_EQ(KSV3_get_v_of_e(m.s, e, 0, nullptr, nullptr), 0);
    EXPECT_EQ(KSV3_satisfied_e(m.s, e, 1e-8, 1000.0), KSV3_SS_NOT_SATISFIED);
    EXPECT_EQ(KSV3_add_v_to_e_value(m.s, 2.0, e, v), 1);
    EXPECT_EQ(KSV3_satisfied_e(m.s, e, 1e-8, 1000.0), KSV3_SS_SATISFIED);

    // A value coefficient only for linear equations and inequalities.
    e_node* non_linear = KSV3_add_e(m.s, m.host.add_equation(KSV3_NON_LINEAR_EQUATION, 0.0));
    EXPECT_EQ(KSV3_add_v_to_e_value(m.s, 1.0, non_linear, v), 0);
    EXPECT_EQ(KSV3_add_v_to_e_value(m.s, 1.0, nullptr, v), 0);
    EXPECT_EQ(KSV3_add_v_to_e_value(m.s, 1.0, e, nullptr), 0);

    // Erasing either side leaves the other without the term.
    v_node* w = KSV3_add_v(m.s, m.host.add_variable(1.0));
    EXPECT_EQ(KSV3_add_v_to_e_value(m.s, 1.0, e, w), 1);
    KSV3_erase_v(m.s, w);
    EXPECT_EQ(KSV3_get_v_of_e(m.s, e, 0, nullptr, nullptr), 1);
    KSV3_erase_e(m.s, e);
    EXPECT_EQ(KSV3_get_e_of_v(m.s, v, 0, nullptr, nullptr), 0);
    EXPECT_EQ(variable_of(v)->cf_list()->count(), 0);
    EXPECT_EQ(KSV3_list_e_nodes(m.s, 0, nullptr, nullptr), 1);
}

// A variable on a dimension stands for its value: the same variable each
// time; bounded dimensions take none; erasing either side undoes the link.
TEST(more_adders, VariablesOnDimensions)
{
    model m;
    d_node* d = m.system.add(m.host.add_dimension(KSV3_DISTANCE, 4.0), m.a, m.b);
    ASSERT_NE(d, nullptr);
    host::solid_dimension* variable_app = m.host.add_variable(5.0);
    v_node* v = KSV3_add_vd(m.s, variable_app, d);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(KSV3_add_vd(m.s, variable_app, d), v);
    EXPECT_EQ(KSV3_list_v_nodes(m.s, 0, nullptr, nullptr), 1);
    d_node* driven = nullptr;
    EXPECT_EQ(KSV3_get_d_of_v(m.s, v, &driven, nullptr), 1);
    EXPECT_EQ(driven, d);
    // The dimension's value is now the variable's.
    EXPECT_DOUBLE_EQ(KSV3_dimension_of(d)->dimension_data()->value(), 5.0);

    host::solid_dimension* bounds = m.host.add_dimension(KSV3_DISTANCE, 0.0);
    bounds->upper_given = true;
    bounds->upper = 9.0;
    d_node* bounded = KSV3_add_bounded_d(m.s, bounds, m.a, m.mid);
    ASSERT_NE(bounded, nullptr);
    EXPECT_EQ(KSV3_add_vd(m.s, m.host.add_variable(1.0), bounded), nullptr);
    EXPECT_EQ(KSV3_add_vd(m.s, variable_app, nullptr), nullptr);

    r_node* r = KSV3_add_r(m.s, m.host.add_dimension(KSV3_RADIUS, 2.0), m.circle);
    v_node* vr = KSV3_add_vr(m.s, m.host.add_variable(2.0), r);
    ASSERT_NE(vr, nullptr);
    r_node* transform = nullptr;
    EXPECT_EQ(KSV3_get_r_of_v(m.s, vr, &transform, nullptr), 1);
    EXPECT_EQ(transform, r);

    KSV3_erase_d(m.s, d);
    EXPECT_EQ(KSV3_get_d_of_v(m.s, v, &driven, nullptr), 0);
    KSV3_erase_v(m.s, vr);
    v_node* none = nullptr;
    EXPECT_EQ(KSV3_get_v_of_r(m.s, r, &none, nullptr), 0);
    EXPECT_EQ(KSV3_list_v_nodes(m.s, 0, nullptr, nullptr), 1);
}

// Equal parameters and curve lengths join two parameter nodes; other kinds
// are refused.
TEST(more_adders, DimensionsOnParameters)
{
    model m;
    g_node* line = m.system.add(m.host.add_line({0, 1, 0}, {1, 0, 0}));
    d_node* first = m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), m.a, line);
    d_node* second = m.system.add(m.host.add_dimension(KSV3_DISTANCE, 1.0), m.b, line);
    KSV3_node_list parameters{"parameters", -1};
    int host_p = 0;
    int host_q = 0;
    auto* p = new KSV3_p_node(m.partition().globals(), &host_p, KSV3_dimension_of(first)->end_o(), &parameters, false);
    auto* q = new KSV3_p_node(m.partition().globals(), &host_q, KSV3_dimension_of(second)->end_o(), &parameters, false);
    auto handle = [](KSV3_p_node* node) { return reinterpret_cast<p_node*>(static_cast<KSV3_basic_g_node*>(node)); };

    d_node* equal = KSV3_add_dp(m.s, m.host.add_dimension(KSV3_EQUAL_PARAMETER, 0.0), handle(p), handle(q));
    ASSERT_NE(equal, nullptr);
    auto* node = dynamic_cast<KSV3_equal_parameter_d_node*>(KSV3_dimension_of(equal));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->first(), p);
    EXPECT_EQ(node->second(), q);
    d_node* found[2] = {};
    EXPECT_EQ(KSV3_get_d_of_p(m.s, handle(q), 2, found, nullptr), 2);
    EXPECT_EQ(found[1], equal);

    EXPECT_NE(KSV3_add_dp(m.s, m.host.add_dimension(KSV3_CURVE_LENGTH, 3.0), handle(p), handle(q)), nullptr);
    EXPECT_EQ(KSV3_add_dp(m.s, m.host.add_dimension(KSV3_DISTANCE, 1.0), handle(p), handle(q)), nullptr);
    EXPECT_EQ(KSV3_add_dp(m.s, m.host.add_dimension(KSV3_EQUAL_PARAMETER, 0.0), handle(p), nullptr), nullptr);
    EXPECT_EQ(m.count_d(), 4);
    KSV3_erase_d(m.s, equal);
    parameters.erase_list_members();
}

// Which components of which geometry kinds take a bias.
TEST(more_adders, BiasComponentsByKind)
{
    model m;
    struct row {
        const char* name;
        host::solid_geometry* geometry;
        KSV3_bias_component component;
        bool taken;
    };
    const row rows[] = {
        {"point whole", m.host.add_point({0, 0, 0}), KSV3_BIAS_COMPONENT_WHOLE, true},
        {"point centre", m.host.add_point({0, 0, 0}), KSV3_BIAS_COMPONENT_CENTRE_POINT, false},
        {"sphere centre", m.host.add_sphere({0, 0, 0}, 1), KSV3_BIAS_COMPONENT_CENTRE_POINT, true},
        {"circle centre", m.host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_BIAS_COMPONENT_CENTRE_POINT, false},
        {"line axis", m.host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_BIAS_COMPONENT_AXIS, false},
        {"cone axis", m.host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.3), KSV3_BIAS_COMPONENT_AXIS, true},
        {"line direction", m.host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_BIAS_COMPONENT_DIRECTION, true},
        {"plane direction", m.host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_BIAS_COMPONENT_DIRECTION, true},
        {"sphere direction", m.host.add_sphere({0, 0, 0}, 1), KSV3_BIAS_COMPONENT_DIRECTION, false},
        {"cylinder first freedom", m.host.add_cylinder({0, 0, 0}, {0, 0, 1}, 1),
         KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1, true},
        {"plane first freedom", m.host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1, false},
        {"torus second freedom", m.host.add_torus({0, 0, 0}, {0, 0, 1}, 3, 1), KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2,
         true},
        {"circle second freedom", m.host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2,
         false},
        {"linear pattern axis", m.host.add_pattern(KSV3_LINEAR_PATTERN, {0, 0, 0}, {1, 0, 0}, 1),
         KSV3_BIAS_COMPONENT_AXIS, false},
        {"circular pattern axis", m.host.add_pattern(KSV3_CIRCULAR_PATTERN, {0, 0, 0}, {0, 0, 1}, 1),
         KSV3_BIAS_COMPONENT_AXIS, true},
    };
    for (const row& r : rows) {
        g_node* node = m.system.add(r.geometry);
        ASSERT_NE(node, nullptr) << r.name;
        EXPECT_EQ(KSV3_add_bias_to_g(m.s, node, KSV3_BIAS_TRANSFORM_STRONG, 1.0, r.component),
                  r.taken ? KSV3_OUTCOME_SUCCEEDED : KSV3_OUTCOME_INVALID_PARAMETERS)
            << r.name;
    }
}

// A new bias restarts the node's effective biases from the user values.
TEST(more_adders, BiasRestartsEffectiveBiases)
{
    model m;
    KSV3_g_node& circle = *KSV3_basic_of(m.circle)->gnode();
    ASSERT_EQ(KSV3_add_bias_to_g(m.s, m.circle, KSV3_BIAS_TRANSFORM_STRONG, 0.5, KSV3_BIAS_COMPONENT_WHOLE),
              KSV3_OUTCOME_SUCCEEDED);
    KSV3_res_bias_comp& whole = *circle.real_user_res_bias(KSV3_BIAS_COMPONENT_WHOLE);
    whole.state()->set_eff_bias(KSV3_RES_BIAS_STRONG, 9.0);
    ASSERT_EQ(KSV3_add_bias_to_g(m.s, m.circle, KSV3_BIAS_TRANSFORM_WEAK, 0.25, KSV3_BIAS_COMPONENT_AXIS),
              KSV3_OUTCOME_SUCCEEDED);
    EXPECT_DOUBLE_EQ(whole.state()->bias(KSV3_RES_BIAS_STRONG), 0.5);
    EXPECT_DOUBLE_EQ(circle.real_user_res_bias(KSV3_BIAS_COMPONENT_AXIS)->user_bias(KSV3_RES_BIAS_WEAK), 0.25);
}

// A class of equal sizes takes either kind as a strong bias on its whole
// or first internal freedom only.
TEST(more_adders, EqualSizeBias)
{
    model m;
    KSV3_node_list classes{"classes", -1};
    auto* equal = new KSV3_equal_size(m.partition().globals(), &classes);
    struct row {
        const char* name;
        KSV3_bias kind;
        KSV3_bias_component component;
        bool taken;
    };
    const row rows[] = {
        {"strong whole", KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_COMPONENT_WHOLE, true},
        {"weak first freedom", KSV3_BIAS_TRANSFORM_WEAK, KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1, true},
        {"axis", KSV3_BIAS_TRANSFORM_STRONG, KSV3_BIAS_COMPONENT_AXIS, false},
        {"no kind", static_cast<KSV3_bias>(0), KSV3_BIAS_COMPONENT_WHOLE, false},
    };
    double value = 1.0;
    for (const row& r : rows) {
        value += 1.0;
        EXPECT_EQ(m.api.add_bias(equal, r.kind, value, r.component), r.taken) << r.name;
        if (r.taken) {
            EXPECT_DOUBLE_EQ(equal->real_res_bias()->user_bias(KSV3_RES_BIAS_STRONG), value) << r.name;
        }
    }
    EXPECT_DOUBLE_EQ(equal->real_res_bias()->user_bias(KSV3_RES_BIAS_WEAK), 0.0);
    classes.erase_list_members();
}

// Each new member is journalled under its plain name, a call line and a
// result line; add_v_to_e's result as a boolean.
TEST(more_adders, JournalLines)
{
    journal_path path("more_adders", "adders_");
    model m;
    ASSERT_EQ(KSV3_journal2(m.s, path.name().c_str()), 1);
    v_node* v = KSV3_add_v(m.s, m.host.add_variable(1.0));
    e_node* e = KSV3_add_e(m.s, m.host.add_equation(KSV3_LINEAR_EQUATION, 0.0));
    double coefficient = 1.0;
    KSV3_add_v_to_e(m.s, &coefficient, e, v);
    KSV3_erase_e(m.s, e);
    KSV3_add_d3(m.s, m.host.add_dimension(KSV3_MIDPOINT, 0.0), m.a, m.b, m.mid);
    ASSERT_EQ(KSV3_journal2(m.s, path.name().c_str()), 0);
    for (const char* tag : {"KSV3_add_v", "KSV3_add_e", "KSV3_add_v_to_e", "KSV3_erase_e", "KSV3_add_d3"})
        EXPECT_EQ(lines_with(path.path(), std::string("-> ") + tag + " ( ").size(), 2u) << tag;
    const std::vector<std::string> added = lines_with(path.path(), "-> KSV3_add_v_to_e ( ");
    ASSERT_EQ(added.size(), 2u);
    EXPECT_NE(added[1].find(") : TRUE"), std::string::npos) << added[1];
}
