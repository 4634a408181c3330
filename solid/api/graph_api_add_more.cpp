// KSV3_graph_api: adding dimensions about a reference geometry, on
// parameter nodes and with bounds, relative transforms, equations,
// variables and the variables' terms in equations.

#include "solid/api/graph_api.h"

#include "solid/api/dimension_check_ends.h"
#include "solid/api/dimension_validity_checks.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/array_pattern_d_node.h"
#include "solid/graph/array_pattern_g_node.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/curve_length_d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/e_node_kinds.h"
#include "solid/graph/equal_dimension_d_node.h"
#include "solid/graph/equal_dimension_value.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/inequality_d_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/three_ended_d_nodes.h"
#include "solid/graph/variable_g_node.h"
#include "solid/graph/vkt_callbacks.h"
#include "solid/journal/call_back_enums.h"
#include "solid/solve/partition.h"

namespace {

// The node's cached geometry brought up to date with the host's.
void refresh(KSV3_basic_g_node* node)
{
    if (KSV3_g_node* geometry = node != nullptr ? node->gnode() : nullptr)
        geometry->update_cache(false, false);
}

// Whether the partition is rolling back a solve; nothing is refreshed then.
bool rolling_back(KSV3_partition& partition)
{
    const KSV3_ksv_partition_globals* globals = partition.globals()->ksv_partition_globals();
    return globals != nullptr && globals->rollback_mode();
}

bool parameter_contained(const KSV3_graph& graph, const KSV3_p_node* node)
{
    return node != nullptr && graph.contains(node->geometry_node());
}

bool pattern_type(std::int32_t type) noexcept
{
    return type == KSV3_GT_LINEAR_PATTERN || type == KSV3_GT_CIRCULAR_PATTERN;
}

} // namespace

bool KSV3_graph_api::dormant_during_add(KSV3_v_node* node, KSV3_node_type type, void* application,
                                        KSV3_base_frustum* frustum)
{
    const bool dormant = frustum->make_dormant_during_add(type, application) != 0;
    constraint_added(node, dormant);
    return dormant;
}

KSV3_d_node* KSV3_graph_api::add_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                                   KSV3_basic_g_node* reference, KSV3_base_frustum* frustum)
{
    if (!m_graph->contains(first) || !m_graph->contains(second) || !m_graph->contains(reference))
        return nullptr;
    if (frustum == nullptr)
        frustum = system_frustum();
    const std::int32_t kind = frustum->dimension_type(application);
    KSV3_check_end a = KSV3_check_end_of(*first);
    KSV3_check_end b = KSV3_check_end_of(*second);
    KSV3_check_end c = KSV3_check_end_of(*reference);
    const KSV3_check_call call{application, frustum, system_frustum(), idim_sys().solving_for_vkt()};
    if (!KSV3_three_check(call, a, b, c, kind))
        return nullptr;
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->add_v();
    KSV3_partition& working = *m_graph->unique_partition();
    if (!idim_sys().solving_for_vkt() && !rolling_back(working))
        for (KSV3_basic_g_node* node : {first, second, reference})
            refresh(node);
    m_graph->collapse_partitions();
    idim_sys().initialise();
    KSV3_partition& merged = *m_graph->unique_partition();
    KSV3_ksv3_globals* globals = merged.globals();
    KSV3_node_list* list = merged.dimension_list();
    KSV3_d_node* node = nullptr;
    switch (kind) {
    case KSV3_MIDPOINT:
        node = new KSV3_midpoint_d_node(globals, first, second, reference, list);
        break;
    case KSV3_SYMMETRIC:
        node = new KSV3_symmetric_d_node(globals, first, second, reference, list);
        break;
    case KSV3_ANGLE_PLANAR:
        node = new KSV3_angle_with_axis_d_node(globals, first, second, reference, list);
        break;
    case KSV3_PATTERNED: {
        KSV3_g_node* geometry = reference->gnode();
        KSV3_array_pattern_g_node* array = geometry != nullptr ? geometry->array_pattern_gnode() : nullptr;
        auto* patterned =
            new KSV3_array_pattern_d_node(globals, first, second, list, static_cast<dimension_type>(kind));
        patterned->set_pattern_node(array);
        patterned->create_h3_node(reference);
        node = patterned;
        break;
    }
    case KSV3_EQUAL_DISTANCED: {
        auto* equal = new KSV3_equal_dimension_d_node(globals, first, second, list, static_cast<dimension_type>(kind));
        equal->set_equal_dimension_value(reference->equal_dimension_value());
        equal->create_h3_node(reference);
        node = equal;
        break;
    }
    default:
        break;
    }
    if (node != nullptr) {
        node->make_dimension_data(application, static_cast<dimension_type>(kind), frustum);
        node->output_instant_status();
    }
    const bool dormant = dormant_during_add(node, KSV3_D_NODE, application, frustum);
    if (node != nullptr && dormant)
        node->make_dormant();
    return node;
}

KSV3_d_node* KSV3_graph_api::add_d(void* application, KSV3_p_node* first, KSV3_p_node* second)
{
    if (!parameter_contained(*m_graph, first) || !parameter_contained(*m_graph, second))
        return nullptr;
    KSV3_base_frustum* frustum = system_frustum();
    const std::int32_t kind = frustum->dimension_type(application);
    if (kind != KSV3_EQUAL_PARAMETER && kind != KSV3_CURVE_LENGTH)
        return nullptr;
    m_graph->collapse_partitions();
    idim_sys().initialise();
    KSV3_partition& working = *m_graph->unique_partition();
    KSV3_d_node* node = nullptr;
    if (kind == KSV3_EQUAL_PARAMETER) {
        node = new KSV3_equal_parameter_d_node(working.globals(), application, first, second,
                                               working.dimension_list(), frustum);
    } else {
        // The length runs along the curve of the first parameter's end.
        auto* length = new KSV3_curve_length_d_node(working.globals(), first->geometry_node(),
                                                    second->geometry_node(), working.dimension_list(), CURVE_LENGTH);
        length->set_parameter_nodes(first, second);
        length->make_dimension_data(application, CURVE_LENGTH, frustum);
        node = length;
    }
    node->output_instant_status();
    if (dormant_during_add(node, KSV3_D_NODE, application, frustum))
        node->make_dormant();
    return node;
}

KSV3_d_node* KSV3_graph_api::add_bounded_d(void* application, KSV3_basic_g_node* first, KSV3_basic_g_node* second)
{
    if (!m_graph->contains(first) || !m_graph->contains(second) || first == second)
        return nullptr;
    KSV3_base_frustum* frustum = system_frustum();
    const std::int32_t kind = frustum->dimension_type(application);
    if (kind != KSV3_DISTANCE && kind != KSV3_ANGLE)
        return nullptr;
    std::int32_t checked = 0;
    std::unique_ptr<KSV3_dim_end> ends[2];
    if (!pair_check(application, *first, *second, frustum, checked, &ends) || checked != kind)
        return nullptr;
    bool has_lower = false;
    bool has_upper = false;
    double lower = 0.0;
    double upper = 0.0;
    frustum->dimension_bounds(application, &has_lower, &lower, &has_upper, &upper, false);
    if (!has_lower && !has_upper)
        return nullptr;
    if (!rolling_back(*m_graph->unique_partition())) {
        refresh(first);
        refresh(second);
    }
    m_graph->collapse_partitions();
    idim_sys().initialise();
    KSV3_partition& working = *m_graph->unique_partition();
    const auto type = static_cast<dimension_type>(kind);
    KSV3_d_node* node = nullptr;
    if (working.globals()->user_settings()->new_bounded_dimensions()) {
        auto* inequality = new KSV3_inequality_d_node(working.globals(), first, second, working.dimension_list(), type);
        if (has_lower)
            inequality->set_min(lower);
        if (has_upper)
            inequality->set_max(upper);
        node = inequality;
    } else {
        auto* bounded =
            new KSV3_bounded_d_node(working.globals(), first, second, working.dimension_list(), type, has_lower, has_upper);
        bounded->set_limits(lower, upper);
        node = bounded;
    }
    node->make_dimension_data(application, type, frustum);
    KSV3_keep_dimension_ends(*node, ends);
    node->output_instant_status();
    if (dormant_during_add(node, KSV3_D_NODE, application, frustum))
        node->make_dormant();
    return node;
}

KSV3_r_node* KSV3_graph_api::add_r(void* application, KSV3_basic_g_node* node, KSV3_base_frustum* frustum)
{
    if (application == nullptr || node == nullptr)
        return nullptr;
    if (frustum == nullptr)
        frustum = system_frustum();
    const KSV3_g_node* geometry = node->gnode();
    std::int32_t kind = 0;
    if (node->equal_dimension_value() != nullptr)
        kind = 128;
    else if (pattern_type(node->type()) && geometry != nullptr && geometry->pattern_ref_node() != nullptr)
        kind = KSV3_PATTERN_VALUE;
    else
        kind = frustum->dimension_type(application);
    if (!KSV3_relative_transform_check(KSV3_check_end_of(*node).facts, kind))
        return nullptr;
    KSV3_partition& working = *m_graph->unique_partition();
    if (!idim_sys().solving_for_vkt() && !rolling_back(working))
        refresh(node);
    m_graph->collapse_partitions();
    idim_sys().initialise();
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->add_v();
    KSV3_partition& merged = *m_graph->unique_partition();
    auto* r = new KSV3_r_node(merged.globals(), merged.radius_list(), application, node,
                              static_cast<dimension_type>(kind), frustum->dimension_value(application),
                              frustum->dimension_rigid(application) == KSV3_DIMENSION_RIGID);
    r->output_instant_status();
    if (dormant_during_add(r, KSV3_R_NODE, application, frustum)) {
        r->set_dormant(true);
        r->move_to_list(merged.dormant_r_list());
    }
    return r;
}

KSV3_e_node* KSV3_graph_api::equation_added(KSV3_e_node* node)
{
    node->output_instant_status();
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->add_v();
    if (dormant_during_add(node, KSV3_E_NODE, node->application_pointer(), system_frustum())) {
        node->set_dormant(true);
        node->move_to_list(m_graph->unique_partition()->dormant_e_list());
    }
    return node;
}

KSV3_e_node* KSV3_graph_api::add_e(void* application)
{
    idim_sys().initialise();
    KSV3_base_frustum* frustum = system_frustum();
    const ::equation_type type = frustum->equation_type(application);
    if (type != KSV3_LINEAR_EQUATION && type != KSV3_NON_LINEAR_EQUATION && type != KSV3_LINEAR_INEQUALITY)
        return nullptr;
    m_graph->collapse_partitions();
    KSV3_partition& working = *m_graph->unique_partition();
    KSV3_equation_data data;
    if (type != KSV3_NON_LINEAR_EQUATION)
        data.constant = frustum->equation_constant_value(application);
    KSV3_e_node* node = nullptr;
    if (type == KSV3_LINEAR_EQUATION)
        node = new KSV3_e_node(working.globals(), working.equation_list(), application, KSV3_equation_kind::linear,
                               data, false);
    else if (type == KSV3_NON_LINEAR_EQUATION)
        node = new KSV3_non_linear_e_node(working.globals(), working.equation_list(), application);
    else
        node = new KSV3_inequality_e_node(working.globals(), working.equation_list(), application, data);
    return equation_added(node);
}

KSV3_e_node* KSV3_graph_api::add_e(void* application, double constant)
{
    idim_sys().initialise();
    const ::equation_type type = system_frustum()->equation_type(application);
    if (type != KSV3_LINEAR_EQUATION && type != KSV3_LINEAR_INEQUALITY)
        return nullptr;
    m_graph->collapse_partitions();
    KSV3_partition& working = *m_graph->unique_partition();
    KSV3_equation_data data;
    data.constant = constant;
    data.constant_fixed = true;
    KSV3_e_node* node = nullptr;
    if (type == KSV3_LINEAR_EQUATION)
        node = new KSV3_e_node(working.globals(), working.equation_list(), application, KSV3_equation_kind::linear,
                               data, false);
    else
        node = new KSV3_inequality_e_node(working.globals(), working.equation_list(), application, data);
    return equation_added(node);
}

KSV3_variable_g_node* KSV3_graph_api::add_v(void* application)
{
    return add_v_core(application, nullptr);
}

KSV3_variable_g_node* KSV3_graph_api::add_v(void* application, KSV3_v_node* node)
{
    return node != nullptr ? add_v_core(application, node) : nullptr;
}

namespace {

// Kinds whose value a variable cannot stand for.
bool refused_for_variable(KSV3_v_node& node)
{
    KSV3_d_node* dimension = node.dnode();
    return node.a_bounded_dimension() || node.inequality_d_node() != nullptr ||
           (dimension != nullptr &&
            (dimension->equal_dimension_d_node() != nullptr || dimension->array_pattern_d_node() != nullptr));
}

// An angle variable for an angle-measuring node, else a distance variable.
std::int32_t variable_type_for(KSV3_v_node& node)
{
    if (KSV3_r_node* r = node.rnode())
        return r->an_angle() ? KSV3_variable_g_node::angle_variable : KSV3_variable_g_node::distance_variable;
    const KSV3_dimension_data* data = node.dimension_data();
    const bool angle = data != nullptr && (data->type() == ANGLE || data->type() == ANGLE_PLANAR);
    return angle ? KSV3_variable_g_node::angle_variable : KSV3_variable_g_node::distance_variable;
}

} // namespace

KSV3_variable_g_node* KSV3_graph_api::add_v_core(void* application, KSV3_v_node* node)
{
    KSV3_base_frustum* frustum = system_frustum();
    KSV3_variable_g_node* variable = nullptr;
    if (node != nullptr) {
        if (refused_for_variable(*node))
            return nullptr;
        KSV3_d_node* dimension = node->dnode();
        KSV3_r_node* transform = node->rnode();
        if (dimension != nullptr) {
            refresh(dimension->bgorig_a());
            refresh(dimension->bgorig_o());
            dimension->turn_off_locking_on_cache();
        } else if (transform != nullptr) {
            refresh(transform->measured_node());
        }
        const KSV3_node_type dormant_kind = dimension != nullptr ? KSV3_D_NODE : KSV3_R_NODE;
        const KSV3_cf_node* link = node->cf_of_variable_g();
        variable = link != nullptr ? link->variable() : nullptr;
        if (variable == nullptr) {
            m_graph->collapse_partitions();
            idim_sys().initialise();
            KSV3_partition& working = *m_graph->unique_partition();
            variable = new KSV3_variable_g_node(working.globals(), working.unknown_list(), application, frustum,
                                                variable_type_for(*node), frustum->variable_start_value(application));
            // The node is variable from now on: its value is the variable's.
            node->set_cf_of_variable_g(new KSV3_cf_node(variable, 1.0, false));
            variable->set_variable_v(node);
            if (frustum->make_dormant_during_add(dormant_kind, application) != 0)
                variable->make_dormant();
            node->output_instant_status();
            freedom_added(variable);
            connect_freedom(variable, node);
        }
        if (KSV3_dimension_data* data = node->dimension_data()) {
            data->make_variable();
            data->set_variable_value(variable->enquire_value());
        }
    } else {
        m_graph->collapse_partitions();
        idim_sys().initialise();
        KSV3_partition& working = *m_graph->unique_partition();
        variable = new KSV3_variable_g_node(working.globals(), working.unknown_list(), application, frustum,
                                            KSV3_variable_g_node::simple_variable,
                                            frustum->variable_start_value(application));
        freedom_added(variable);
    }
    if (KSV3_vkt_callbacks* callbacks = vkt_callbacks())
        callbacks->add_v();
    return variable;
}

std::int32_t KSV3_graph_api::add_v_to_e(void* coefficient, KSV3_e_node* equation, KSV3_variable_g_node* variable)
{
    if (equation == nullptr || variable == nullptr)
        return 0;
    idim_sys().initialise();
    const double value = system_frustum()->equation_coefficient_value(equation->application_pointer(),
                                                                      variable->application_pointer(), coefficient);
    return add_v_to_e_core(value, true, equation, variable);
}

std::int32_t KSV3_graph_api::add_v_to_e(double coefficient, KSV3_e_node* equation, KSV3_variable_g_node* variable)
{
    if (equation == nullptr || variable == nullptr)
        return 0;
    idim_sys().initialise();
    if (!equation->linear_equation() && !equation->inequality())
        return 0;
    return add_v_to_e_core(coefficient, false, equation, variable);
}

std::int32_t KSV3_graph_api::add_v_to_e_core(double coefficient, bool host_coefficient, KSV3_e_node* equation,
                                             KSV3_variable_g_node* variable)
{
    if (KSV3_cf_node* term = equation->term_of(variable)) {
        // Added again: the variable leaves the equation.
        m_graph->collapse_partitions();
        term->erase();
        disconnect_freedom(variable, equation);
        return 0;
    }
    m_graph->collapse_partitions();
    equation->add_term(new KSV3_cf_node(variable, coefficient, host_coefficient));
    connect_freedom(variable, equation);
    equation->output_instant_status();
    return 1;
}

void KSV3_graph_api::erase(KSV3_p_node* node)
{
    if (node == nullptr)
        return;
    m_graph->collapse_partitions();
    idim_sys().initialise();
    node->erase();
}
