// Records of the debug transmit file for nodes without a shape of their
// own: variables, equal-distance values, equations and inequalities, stacked
// in a display column, and relative transforms placed at the mean of the
// constraints that use them.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/e_node.h"
#include "solid/graph/equal_dimension_value.h"
#include "solid/graph/g_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/equation_text.h"
#include "solid/solve/partition.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace {

constexpr std::int32_t visible = 2;
// Non-linear equations stand beside the column, at this x and z.
constexpr double beside_column = 100;

// The number of the node's partition, -1 when it lies in none.
std::int32_t partition_number_of(const KSV3_basic_g_node* node)
{
    const KSV3_partition* partition = node->partition();
    return partition != nullptr ? partition->tag() : -1;
}

// "v" and the variable's number.
std::string variable_name(std::int32_t number)
{
    char text[32];
    std::snprintf(text, sizeof text, "v%d", number);
    return text;
}

} // namespace

void KSV3_debug_xmt::write_variable(KSV3_variable_g_node* variable, std::int32_t position, std::int32_t column)
{
    const std::int32_t point = next_tag();
    write_entry("CLASS POINT", point);
    write_entry("FVALUE", KSV3_vec_3d(0, 0, KSV3_stacked_record_height(column)));
    write_separator();

    write_entry("CLASS VARIABLE", next_tag());
    write_prim(position);
    if (const std::int32_t partition = partition_number_of(variable); partition != 0)
        write_entry("FPARTITION_NUMBER", partition);
    write_entry("FNAME", variable_name(var_g_node_list_pos(variable)));
    write_entry("FPOINT TAG", point);
    write_entry("FVALUE", variable->enquire_value());
    write_entry("USER_LABEL", variable->frustum_pointer());
    write_entry("KSV_LABEL", static_cast<const void*>(variable));
    write_label(variable->text_label());
    write_entry("FRUSTUM STATUS", variable->output_status());
    write_entry("FDEBUG_INT", variable->int_value(m_globals));
    write_resolve_bias(static_cast<KSV3_basic_g_node*>(variable));
    if (variable->dormant())
        write_entry("DORMANT", 1);
    write_udm_details(static_cast<KSV3_basic_g_node*>(variable));
}

void KSV3_debug_xmt::write_eqd_value(KSV3_equal_dimension_value* value, std::int32_t position, std::int32_t column)
{
    const std::int32_t geometry = next_tag();
    write_entry("CLASS EQUAL_DISTANCE_GEOMETRY", geometry);
    write_entry("FEQUAL_DISTANCE_VALUE", value->size());
    write_separator();

    write_entry("CLASS EQUAL_DISTANCE_NODE", next_tag());
    write_entry("FEQUAL_DISTANCE_GEOMETRY TAG", geometry);
    write_prim(position);
    write_entry("FIXED", value->application_fixed());
    if (const std::int32_t partition = partition_number_of(value); partition != 0)
        write_entry("FPARTITION_NUMBER", partition);
    write_entry("FPOSITION", KSV3_vec_3d(0, 0, KSV3_stacked_record_height(column)));
    write_entry("FEXTENDED", value->uses_extended_ksv());
    write_entry("USER_LABEL", value->application_pointer());
    write_entry("KSV_LABEL", static_cast<const void*>(value));
    write_label(value->text_label());
    write_entry("FRUSTUM STATUS", value->output_status());
    if (value->dormant())
        write_entry("DORMANT", 1);
    write_udm_details(static_cast<KSV3_basic_g_node*>(value));
}

void KSV3_debug_xmt::write_linear_equation(KSV3_e_node* e, std::int32_t position, std::int32_t column)
{
    write_linear(e, position, column, false);
}

void KSV3_debug_xmt::write_linear_inequality(KSV3_e_node* e, std::int32_t position, std::int32_t column)
{
    write_linear(e, position, column, true);
}

void KSV3_debug_xmt::write_linear(KSV3_e_node* e, std::int32_t position, std::int32_t column, bool inequality)
{
    write_entry(inequality ? "CLASS INEQUALITY" : "CLASS EQUATION", next_tag());
    write_prim(position + 1);
    write_entry("FPOSITION", KSV3_vec_3d(0, 0, KSV3_stacked_record_height(column)));
    write_list_head("TERMS");
    std::string text;
    const double constant = inequality ? get_inequality(e, text) : get_equation(e, text);
    write_inline_list_end();
    write_entry("FCONST", constant);
    write_entry("FSTRING", text);
    const KSV3_equation_data& data = e->equation_data();
    write_entry("FGIVEN",
                2 * static_cast<std::int32_t>(data.second_given) + static_cast<std::int32_t>(data.constant_fixed));
    write_entry("USER_LABEL", e->application_pointer());
    write_entry("KSV_LABEL", static_cast<const void*>(e));
    write_label(e->text_label());
    write_entry("FRUSTUM STATUS", e->output_status());
    if (e->dormant())
        write_entry("DORMANT", 1);
    write_udm_details(static_cast<KSV3_v_node*>(e));
}

double KSV3_debug_xmt::get_equation(KSV3_e_node* e, std::string& text)
{
    std::vector<KSV3_equation_term> terms;
    for (const KSV3_cf_node* term : e->terms()) {
        KSV3_variable_g_node* variable = term->variable();
        terms.push_back({term->coefficient(), var_g_node_list_pos(variable)});
        write_list_entry(term->coefficient());
        // The variable is referred to by the node whose value it stands for, when it has one.
        const KSV3_node* referred = variable->variable_v() != nullptr
                                        ? static_cast<const KSV3_node*>(variable->variable_v())
                                        : static_cast<const KSV3_node*>(variable);
        write_list_entry(referred->int_value(m_globals));
    }
    write_inline_list_end();
    write_list_head("GIVEN_TERMS");
    for (const KSV3_cf_node* term : e->terms())
        write_list_entry(term->host_coefficient() ? "P" : "C");
    const KSV3_equation_data& data = e->equation_data();
    return KSV3_linear_equation_text(terms.data(), static_cast<std::int32_t>(terms.size()), data.constant,
                                     data.constant_fixed, e->angle_expression(), e->inequality(), m_globals->resnor(),
                                     text);
}

double KSV3_debug_xmt::get_inequality(KSV3_e_node* e, std::string& text)
{
    return get_equation(e, text);
}

void KSV3_debug_xmt::get_nl_equation(KSV3_e_node* e, std::ostream& out)
{
    std::vector<std::int32_t> numbers;
    for (const KSV3_cf_node* term : e->terms())
        numbers.push_back(var_g_node_list_pos(term->variable()));
    out << KSV3_nl_equation_text(numbers.data(), static_cast<std::int32_t>(numbers.size()));
}

void KSV3_debug_xmt::write_non_linear_equation(KSV3_e_node* e, std::int32_t position, std::int32_t column)
{
    write_entry("CLASS NL_EQUATION", next_tag());
    write_prim(position + 1);
    write_entry("FPOSITION", KSV3_vec_3d(beside_column, KSV3_stacked_record_height(column), beside_column));
    write_entry("USER_LABEL", e->application_pointer());
    write_entry("KSV_LABEL", static_cast<const void*>(e));
    write_label(e->text_label());
    std::ostringstream text;
    get_nl_equation(e, text);
    write_entry("FSTRING", text.str());
    write_entry("FRUSTUM STATUS", e->output_status());
    if (e->dormant())
        write_entry("DORMANT", 1);
    write_udm_details(static_cast<KSV3_v_node*>(e));
}

void KSV3_debug_xmt::write_relative_transform(KSV3_g_node* node, std::int32_t position)
{
    const std::int32_t geometry = next_tag();
    write_entry("CLASS RELATIVE_TRANSFORM_GEOMETRY", geometry);
    write_entry("FVALUE", KSV3_star_ends_mean(node));
    write_entry("FTRANSFORM", node->geometry()->relative_transform());
    write_separator();
    write_entry("CLASS RELATIVE_TRANSFORM", next_tag());
    write_entry("FMY_GEOMETRY TAG", geometry);
    write_bgeom(node, position, true);
}

void KSV3_debug_xmt::write_eqd_node(KSV3_equal_dimension_value* value)
{
    write_entry("FEQUAL_DISTANCE_NODE TAG", value->int_value(m_globals));
}

void KSV3_debug_xmt::write_relative_transform_node(KSV3_g_node* node)
{
    write_entry("FRELATIVE_TRANSFORM TAG", node->copy_data().original_application_gnode()->int_value(m_globals));
}
