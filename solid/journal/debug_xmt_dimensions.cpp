// Dimension records of the debug transmit file: a centre point, the
// constraint group, and the entries only dimensions carry.
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/equal_dimension_value.h"
#include "solid/graph/g_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/debug_xmt.h"

#include <cstdio>
#include <limits>

namespace {

KSV3_vec_3d value_of(const KSV3_g_node* node)
{
    const KSV3_geometry* geometry = node != nullptr ? node->geometry() : nullptr;
    return geometry != nullptr ? geometry->value() : KSV3_vec_3d(0, 0, 0);
}

// The geometry at a dimension's end: its geometry node, or for a parameter
// node the geometry node of the parameter.
const KSV3_g_node* end_geometry(const KSV3_g_node* node, KSV3_basic_g_node* basic)
{
    if (node != nullptr)
        return node;
    const auto* parameter = dynamic_cast<const KSV3_p_node*>(basic);
    return parameter != nullptr ? parameter->geometry_node() : nullptr;
}

// The variable a dimension's value stands for, null when none.
KSV3_variable_g_node* variable_of(const KSV3_v_node* node)
{
    const KSV3_cf_node* cf = node->cf_of_variable_g();
    return cf != nullptr ? cf->variable() : nullptr;
}

// The centre shown for a radius: its geometry's value, or its pattern
// reference's; for a node without geometry the average position of its
// equal-dimension value (the origin when that is not known); otherwise
// unknown.
KSV3_vec_3d radius_centre(KSV3_basic_g_node* measured, const KSV3_g_node* geometry_node)
{
    if (geometry_node != nullptr) {
        const KSV3_g_node* reference = geometry_node->a_pattern_node() ? geometry_node->pattern_ref_node() : nullptr;
        return value_of(reference != nullptr ? reference : geometry_node);
    }
    if (KSV3_equal_dimension_value* value = measured != nullptr ? measured->equal_dimension_value() : nullptr) {
        KSV3_vec_3d average(0, 0, 0);
        if (!value->average_value3(&average))
            average = KSV3_vec_3d(0, 0, 0);
        return average;
    }
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    return KSV3_vec_3d(unknown, unknown, unknown);
}

} // namespace

std::int32_t KSV3_debug_xmt::write_expression(KSV3_variable_g_node* variable, bool with_details)
{
    const std::int32_t tag = next_tag();
    write_entry("CLASS EXPRESSION", tag);
    char name[32];
    std::snprintf(name, sizeof name, "v%d", var_g_node_list_pos(variable));
    write_entry("EXPRESSION", name);
    if (with_details) {
        write_entry("USER_LABEL", variable->frustum_pointer());
        write_entry("KSV_LABEL", static_cast<const void*>(variable));
        write_label(variable->text_label());
        if (variable->dormant())
            write_entry("DORMANT_VARIABLE", 1);
    }
    write_udm_details(static_cast<KSV3_basic_g_node*>(variable));
    write_separator();
    return tag;
}

void KSV3_debug_xmt::write_expression_references(KSV3_variable_g_node* variable, std::int32_t expression)
{
    write_entry("FDEBUG_V_INT", basic_g_node_list_pos(variable));
    write_entry("FEXPRESSION TAG", expression);
    write_entry("FEXPRESSION FRUSTUM STATUS", variable->output_status());
}

void KSV3_debug_xmt::write_start_angle(KSV3_d_node* d)
{
    const KSV3_variable_g_node* variable = variable_of(d);
    double start = 0;
    if (variable != nullptr && variable->angle_start_value(&start) == KSV3_VARIABLE_ANGLE_VALUE)
        write_entry("START ANGLE", start);
}

void KSV3_debug_xmt::write_radius(KSV3_r_node* r, std::int32_t position)
{
    KSV3_basic_g_node* measured = r->measured_node();
    KSV3_g_node* geometry_node = measured != nullptr ? measured->gnode() : nullptr;
    const std::int32_t centre = next_tag();
    write_entry("CLASS POINT", centre);
    write_entry("FVALUE", radius_centre(measured, geometry_node));
    write_separator();

    KSV3_variable_g_node* variable = variable_of(r);
    const std::int32_t expression = variable != nullptr ? write_expression(variable, false) : 0;

    // A pattern value measured from a reference, and an equal-dimension
    // value, are shown as radii.
    const bool referenced_pattern =
        geometry_node != nullptr && geometry_node->a_pattern_node() && geometry_node->pattern_ref_node() != nullptr;
    dimension_type type = r->type();
    if ((type == PATTERN_VALUE_FREEDOM && referenced_pattern) || type == EQUAL_DIMENSION_VALUE)
        type = RADIUS;
    const std::int32_t internal = next_tag();
    write_entry("CLASS KSV_IDIMENSION", internal);
    write_entry("TYPE", static_cast<std::int32_t>(type));
    write_entry("VALUE", r->value());
    write_separator();

    const std::int32_t tag = next_tag();
    write_entry("CLASS DIMENSION", tag);
    write_entry("POSITION", position);
    write_entry("VISIBLE", 2);
    write_entry("FEND_1 TAG", measured != nullptr ? measured->int_value(m_globals) : 0);
    write_entry("FDIMENSION TAG", internal);
    if (r->rigid())
        write_entry("FRIGID_DIMENSION 1");
    write_entry("FDEBUG_INT", r->int_value(m_globals));
    write_entry("USER_LABEL", r->frustum_pointer());
    write_entry("KSV_LABEL", static_cast<const void*>(r));
    write_label(r->text_label());
    write_entry("FRUSTUM STATUS", r->output_status());
    write_entry("FCENTRE TAG", centre);
    write_entry("N_ROOT", 0);
    write_entry("DISPLAY_VEC", KSV3_vec_3d(0, 0, 1));
    write_entry("CIR_CENTRE", -1);
    if (variable != nullptr)
        write_expression_references(variable, expression);
    if (r->dormant())
        write_entry("DORMANT", 1);
    write_udm_details(static_cast<KSV3_v_node*>(r));
    r->set_int(m_globals, tag);
}

void KSV3_debug_xmt::write_dimension(KSV3_d_node* d, std::int32_t position, bool use_original_geometry)
{
    const KSV3_g_node* a = end_geometry(use_original_geometry ? d->gorig_a() : d->gact(),
                                        use_original_geometry ? d->bgorig_a() : d->bgact());
    const KSV3_g_node* o = end_geometry(use_original_geometry ? d->gorig_o() : d->goth(),
                                        use_original_geometry ? d->bgorig_o() : d->bgoth());
    const KSV3_vec_3d va = value_of(a);
    const KSV3_vec_3d vo = value_of(o);
    const std::int32_t centre = next_tag();
    write_entry("CLASS POINT", centre);
    write_entry("FVALUE", KSV3_vec_3d((va.x + vo.x) / 2, (va.y + vo.y) / 2, (va.z + vo.z) / 2));
    write_separator();

    // A bounded dimension's variable is written with its bounds, not as an expression.
    KSV3_variable_g_node* variable = d->a_bounded_dimension() ? nullptr : variable_of(d);
    const std::int32_t expression = variable != nullptr ? write_expression(variable, true) : 0;

    write_constraint(d, position, use_original_geometry);
    write_half_space(d);
    if (d->rigid())
        write_entry("FRIGID_DIMENSION 1");
    write_entry("FCENTRE TAG", centre);
    write_entry("N_ROOT", 0);
    write_entry("DISPLAY_VEC", KSV3_vec_3d(0, 0, 1));
    if (KSV3_g_node* axis = d->angle_axis()) {
        write_angle_axis(axis);
        write_entry("FPLANAR_ANGLE", 1);
    }
    if (variable != nullptr)
        write_expression_references(variable, expression);
    const KSV3_dimension_data* data = d->dimension_data();
    if (data != nullptr && data->type() == ANGLE) {
        write_entry("FKSV_ANGLE", 1);
        if (variable != nullptr)
            write_start_angle(d);
    }
    KSV3_dir_3d direction; // NaN components until the host gives one
    KSV3_g_node* along = nullptr;
    switch (d->directed_distance(&direction, &along)) {
    case KSV3_FIXED_DIRECTION:
        write_entry("FDIR_DIS_DIR", direction);
        break;
    case KSV3_PARALLEL_TO_GEOM:
        // A host that answers parallel without naming the geometry gives no reference.
        if (along != nullptr)
            write_entry("FDIR_DIS_GEOM TAG", along->int_value(m_globals));
        break;
    default:
        break;
    }
    if (d->rope() != nullptr)
        write_entry("FROPE", 1);
}

void KSV3_debug_xmt::write_half_space(KSV3_d_node* d)
{
    const KSV3_dimension_data* data = d->dimension_data();
    const KSV3_g_node* a = d->gorig_a();
    const KSV3_g_node* o = d->gorig_o();
    const std::int32_t first = data != nullptr && a != nullptr ? data->cached_raw_half_space(a->geometry(), true) : 0;
    const std::int32_t second = data != nullptr && o != nullptr ? data->cached_raw_half_space(o->geometry(), false) : 0;
    write_entry("FHALF_SPACE", half_space_code(first, second));
}

std::int32_t KSV3_debug_xmt::half_space_code(std::int32_t a, std::int32_t b) noexcept
{
    // Anything but positive (1) or negative (2) counts as not specified.
    const auto known = [](std::int32_t side) { return side == 1 || side == 2 ? side : 0; };
    const std::int32_t first = known(a);
    const std::int32_t second = known(b);
    return second == 0 ? first : 2 + 2 * first + second;
}
