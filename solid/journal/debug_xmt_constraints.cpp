// Constraint records of the debug transmit file: the internal-dimension
// record, the help points and the constraint record tying them to its ends.
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/array_pattern_d_node.h"
#include "solid/graph/array_pattern_g_node.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/curve_length_d_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/equal_dimension_d_node.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/inequality_d_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/dimension_flags.h"
#include "solid/solve/partition.h"

#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// The host's kind of radius at one end of an equal-radius constraint; a
// plain radius when the host is not asked.
KSV3_d_type radius_kind(const KSV3_d_node* d, const KSV3_g_node* end)
{
    const KSV3_dimension_data* data = d->dimension_data();
    KSV3_base_frustum* frustum = data != nullptr && data->frustum() != nullptr ? data->frustum() : d->frustum();
    void* host_dimension = d->frustum_pointer();
    if (frustum == nullptr || host_dimension == nullptr)
        return KSV3_RADIUS;
    return frustum->equal_radius_type(host_dimension, end != nullptr ? end->application_pointer() : nullptr);
}

// The bounds of a bounded dimension or of an inequality, with the type of
// the dimension data that bounds them.
struct bounds_record {
    dimension_type type;
    bool has_max;
    double max;
    bool has_min;
    double min;
};

std::optional<bounds_record> bounds_of(KSV3_d_node* d, dimension_type data_type)
{
    auto* bounded = d->a_bounded_dimension() ? dynamic_cast<KSV3_bounded_d_node*>(d) : nullptr;
    if (bounded != nullptr && bounded->bounded_dnode() != nullptr) {
        // The bounded node is the dimension itself, so its type is the data's.
        const KSV3_bounded_d_node* b = bounded->bounded_dnode();
        return bounds_record{data_type, b->has_upper(), b->upper_limit(), b->has_lower(), b->lower_limit()};
    }
    if (const KSV3_inequality_d_node* b = d->inequality_d_node()) {
        const KSV3_dimension_data* data = b->dimension_data();
        return bounds_record{data != nullptr ? data->type() : b->type(), b->has_max(), b->max_bound(), b->has_min(),
                             b->min_bound()};
    }
    return std::nullopt;
}

// The kinds that ask two curves for equal derivatives at their meeting point.
bool equal_derivative(const KSV3_d_node* d)
{
    switch (d->type()) {
    case EQUAL_DIRECTION:
    case EQUAL_CURVATURE:
    case EQUAL_FIRST_DERIVATIVE:
    case EQUAL_SECOND_DERIVATIVE:
    case EQUAL_CURVATURE_VECTOR:
    case EQUAL_CURVATURE_DIRECTION:
        return true;
    default:
        return false;
    }
}

// The class of the constraint record: the first rule that applies.
const char* constraint_class(KSV3_d_node* d, dimension_type data_type, bool equal_half_angle)
{
    if (d->a_bounded_dimension() || d->inequality_d_node() != nullptr)
        return "CLASS BOUNDED_DIMENSION";
    switch (d->type()) {
    case SYMMETRIC:
        return "CLASS SYMMETRY_CONSTRAINT";
    case MIDPOINT:
        return "CLASS MIDPOINT_CONSTRAINT";
    case EQUAL_RELATIVE_TRANSFORM:
        return "CLASS EQUAL_RELATIVE_TRANSFORM";
    default:
        break;
    }
    if (data_type == PATTERNED || data_type == PROVISIONAL_62)
        return "CLASS PATTERN_CONSTRAINT";
    if (equal_derivative(d))
        return "CLASS EQUAL_DERIVATIVE_CONSTRAINT";
    if (data_type == EQUAL_RADIUS && !equal_half_angle)
        return "CLASS EQUAL_RADIUS_CONSTRAINT";
    if (d->rigidity())
        return "CLASS PRC_RIG";
    if (d->equal_parameter())
        return "CLASS EQUAL_PARA_CONSTRAINT";
    if (d->constraint())
        return "CLASS CONSTRAINT";
    if (d->minimum())
        return "CLASS MINIMUM_DIMENSION";
    if (d->an_equal_dimension_d_node())
        return d->an_offset_d_node() ? "CLASS EQUAL_DISTANCE" : "CLASS EQUAL_DIMENSION";
    return "CLASS DIMENSION";
}

// 0 for constraints, -2 for a dimension without a variable inside one set, else 2.
std::int32_t visibility(const KSV3_d_node* d)
{
    if (d->constraint() || d->equal_parameter() || d->dependence())
        return 0;
    const KSV3_g_node* a = d->gorig_a();
    const KSV3_g_node* o = d->gorig_o();
    if (a != nullptr && o != nullptr && a->original_set() != nullptr && a->original_set() == o->original_set() &&
        !d->a_variable())
        return -2;
    return 2;
}

// The other end link of the link's dimension.
const KSV3_h_node* partner_of(const KSV3_h_node* link)
{
    const KSV3_d_node* d = link != nullptr ? link->d_node() : nullptr;
    if (d == nullptr)
        return nullptr;
    return d->end_a() == link ? d->end_o() : d->end_a();
}

// The debug integer of the host-level node standing for the link's geometry; 0 without one.
std::int32_t link_geometry_int(KSV3_ksv_globals* globals, const KSV3_h_node* link)
{
    KSV3_g_node* g = link != nullptr ? link->gnode() : nullptr;
    return g != nullptr ? g->copy_data().original_application_gnode()->int_value(globals) : 0;
}

// The debug integer of the host-level node standing for the plane.
std::int32_t link_plane_int(KSV3_ksv_globals* globals, KSV3_g_node* plane)
{
    return plane->copy_data().original_application_gnode()->int_value(globals);
}

// The end's record holds a host dimension point.
bool host_point(const KSV3_dimension_data* data, bool first)
{
    const KSV3_dim_end* record = data->end(first);
    return record != nullptr && record->host_point;
}

} // namespace

void KSV3_debug_xmt::write_constraint(KSV3_d_node* d, std::int32_t position, bool use_original_geometry)
{
    const KSV3_dimension_data* data = d->dimension_data();
    const dimension_type data_type = data != nullptr ? data->type() : d->type();

    // An equal radius between half angles is written as an equal half angle.
    const KSV3_d_type first_radius = data_type == EQUAL_RADIUS ? radius_kind(d, d->gorig_a()) : KSV3_RADIUS;
    const bool equal_half_angle = first_radius == KSV3_HALF_ANGLE;

    const std::int32_t internal_tag = next_tag();
    if (const std::optional<bounds_record> bounds = bounds_of(d, data_type)) {
        write_entry("CLASS KSV_BOUNDED_IDIMENSION", internal_tag);
        write_entry("TYPE", static_cast<std::int32_t>(bounds->type));
        write_entry("HAS_MAX", bounds->has_max);
        if (bounds->has_max)
            write_entry("MAX_BOUND", bounds->max);
        write_entry("HAS_MIN", bounds->has_min);
        if (bounds->has_min)
            write_entry("MIN_BOUND", bounds->min);
        if (!d->constraint())
            write_entry("FIXED_VALUE", d->rigid());
    } else if (data_type == INTERSECT) {
        write_entry("CLASS KSV_IDIMENSION", internal_tag);
        write_entry("TYPE", 0);
        write_entry("VALUE", 0);
        write_entry("FIXED_VALUE", 1);
    } else if (equal_half_angle) {
        write_entry("CLASS KSV_IDIMENSION", internal_tag);
        write_entry("TYPE", static_cast<std::int32_t>(EQUAL_HALF_ANGLES));
    } else {
        write_entry("CLASS KSV_IDIMENSION", internal_tag);
        // A planar angle about an axis is written as such, an equal dimension as equal distanced.
        const bool equal_dimension = d->an_equal_dimension_d_node() && !d->an_offset_d_node();
        const dimension_type written = d->planar_angle_with_axis() ? ANGLE_PLANAR : data_type;
        write_entry("TYPE", equal_dimension ? 64 : static_cast<std::int32_t>(written));
        double value = 0.0;
        d->value(&value);
        write_entry("VALUE", d->add_pi() ? value - std::numbers::pi : value);
        if (!d->constraint())
            write_entry("FIXED_VALUE", d->rigid());
    }
    write_separator();

    const std::int32_t help_1 = write_help_point(d, use_original_geometry ? d->gorig_a() : d->gact());
    const std::int32_t help_2 = write_help_point(d, use_original_geometry ? d->gorig_o() : d->goth());

    const std::int32_t tag = next_tag();
    write_entry(constraint_class(d, data_type, equal_half_angle), tag);
    write_entry("POSITION", position);
    write_entry("VISIBLE", visibility(d));
    write_constraint_ends(d, true);
    if (data != nullptr && data->xmit_cc(true) != -1)
        write_entry("FDIMENSION_TO1", data->xmit_cc(true));
    if (data != nullptr && data->xmit_cc(false) != -1)
        write_entry("FDIMENSION_TO2", data->xmit_cc(false));
    if (help_1 != -1)
        write_entry("HP_DATA1 TAG", help_1);
    if (data != nullptr && host_point(data, true))
        write_entry("FDIM_LOCATION1", static_cast<std::int32_t>(data->application_dimension_point(true)));
    if (help_2 != -1)
        write_entry("HP_DATA2 TAG", help_2);
    if (data != nullptr && host_point(data, false))
        write_entry("FDIM_LOCATION2", static_cast<std::int32_t>(data->application_dimension_point(false)));
    write_entry("FDIMENSION TAG", internal_tag);
    if (data != nullptr && data->has_align())
        write_entry("FALIGNMENT", static_cast<std::int32_t>(d->alignment()));
    if (data != nullptr && data->has_major_axes_align())
        write_entry("FALIGNMENT_MAJOR_AXIS", static_cast<std::int32_t>(data->major_axes_alignment()));
    if (data != nullptr) {
        // The current alignment is written as such whatever was stored with it; free is not written.
        if (data->tan_alignment() != KSV3_TAN_ALIGNMENT_FREE)
            write_entry("FTAN_ALIGNMENT", static_cast<std::int32_t>(data->tan_alignment()));
    }
    if (data != nullptr && d->surface_orientable())
        write_entry("FSURFACE_ORIENTATION", static_cast<std::int32_t>(data->cached_surface_orientation()));
    if (d->user_info())
        write_entry("FINFO_DIMENSION 1");
    // The third end of a symmetry is its axis or plane, of a midpoint its
    // centre, and of a patterned constraint its pattern.
    KSV3_basic_g_node* third = d->third_bgnode();
    KSV3_g_node* third_g = third != nullptr ? third->gnode() : nullptr;
    if ((d->type() == SYMMETRIC || d->type() == MIDPOINT) && third_g != nullptr)
        write_third_end(third_g);
    // The third end of an equal relative transform is the transform.
    if (d->type() == EQUAL_RELATIVE_TRANSFORM && third_g != nullptr)
        write_relative_transform_node(third_g);
    if (data_type == PATTERNED && third_g != nullptr && data != nullptr) {
        const std::vector<int> multipliers = data->multiplier_vec();
        write_pattern_node(third_g, multipliers.empty() ? 0 : multipliers.front());
    }
    if (data_type == PROVISIONAL_62 && d->array_pattern_d_node() != nullptr)
        write_array_pattern_d_node(d->array_pattern_d_node());
    if (KSV3_equal_dimension_d_node* equal = d->equal_dimension_d_node(); equal != nullptr)
        write_eqd_node(equal->equal_dimension_value());
    write_entry("FDEBUG_INT", d->int_value(m_globals));
    const KSV3_h_node* first_h = d->end_a();
    const KSV3_h_node* second_h = d->end_o();
    write_entry("FDEBUG_H_INT1", first_h != nullptr ? first_h->int_value(m_globals) : 0);
    write_entry("FDEBUG_H_INT2", second_h != nullptr ? second_h->int_value(m_globals) : 0);
    write_entry("USER_LABEL", static_cast<const void*>(d->frustum_pointer()));
    write_entry("KSV_LABEL", static_cast<const void*>(d));
    write_label(d->text_label());
    write_entry("FRUSTUM STATUS", d->output_status());
    d->set_int(m_globals, tag);
    if (data_type == EQUAL_RADIUS && !equal_half_angle) {
        if (first_radius != KSV3_RADIUS)
            write_entry("FRT1", static_cast<std::int32_t>(first_radius));
        if (const KSV3_d_type second_radius = radius_kind(d, d->gorig_o()); second_radius != KSV3_RADIUS)
            write_entry("FRT2", static_cast<std::int32_t>(second_radius));
    }
    if (data_type == EQUAL_RELATIVE_TRANSFORM) {
        const auto* cached = dynamic_cast<const KSV3_cached_dimension_data*>(data);
        write_entry("FRELATIVE_TRANSFORM_DEFINING", cached != nullptr && cached->defines_relative_transform());
    }
    if (d->external()) {
        if (d->dormant())
            write_entry("DORMANT", 1);
        write_udm_details(static_cast<KSV3_v_node*>(d));
    }
    if (const KSV3_cf_node* cf = d->cf_of_variable_g(); cf != nullptr && cf->variable() != nullptr)
        write_resolve_bias(static_cast<KSV3_basic_g_node*>(cf->variable()));
    if (const KSV3_offset_d_node* offset = d->offset_d_node(); offset != nullptr && offset->common_plane() != nullptr) {
        write_entry("FCOMMON_PLANE TAG", link_plane_int(m_globals, offset->common_plane()));
        write_entry("FPLANAR_HALF_SPACES", offset->planar_half_spaces_for_xmit());
    }
}

void KSV3_debug_xmt::write_array_pattern_d_node(KSV3_array_pattern_d_node* node)
{
    const KSV3_array_pattern_g_node* pattern = node->pattern_node();
    write_entry("FPATTERN_NODE TAG", pattern != nullptr ? pattern->int_value(m_globals) : 0);
    // One line of at most 1000 characters: multipliers that do not fit are left off.
    constexpr std::size_t line_size = 1000;
    std::string values;
    const KSV3_dimension_data* data = node->dimension_data();
    const std::vector<double> multipliers = data != nullptr ? data->double_multiplier_vec() : std::vector<double>{};
    const std::size_t count = pattern != nullptr ? pattern->patterns().size() : 0;
    for (std::size_t k = 0; k < count && k < multipliers.size(); ++k) {
        char value[20];
        std::snprintf(value, sizeof value, "%f ", multipliers[k]);
        if (std::strlen("FMULTIPLIERS ") + values.size() + std::strlen(value) + std::strlen(" \n") >= line_size)
            break;
        values += value;
    }
    write_line("FMULTIPLIERS", values, " \n");
}

void KSV3_debug_xmt::write_constraint_ends(KSV3_d_node* d, bool use_original_geometry)
{
    // An equal parameter ties two help parameters: both ends of each one's dimension, then the parameters.
    if (const auto* equal = dynamic_cast<const KSV3_equal_parameter_d_node*>(d)) {
        const KSV3_p_node* first = equal->first();
        const KSV3_p_node* second = equal->second();
        const KSV3_h_node* first_link = first != nullptr ? first->h_node() : nullptr;
        const KSV3_h_node* second_link = second != nullptr ? second->h_node() : nullptr;
        write_entry("FEND_1 TAG", link_geometry_int(m_globals, first_link));
        write_entry("FEND_2 TAG", link_geometry_int(m_globals, partner_of(first_link)));
        write_entry("FEND_3 TAG", link_geometry_int(m_globals, second_link));
        write_entry("FEND_4 TAG", link_geometry_int(m_globals, partner_of(second_link)));
        write_entry("FPN_1 TAG", first != nullptr ? first->int_value(m_globals) : 0);
        write_entry("FPN_2 TAG", second != nullptr ? second->int_value(m_globals) : 0);
        return;
    }
    const KSV3_basic_g_node* first = use_original_geometry ? d->bgorig_a() : d->bgact();
    const KSV3_basic_g_node* second = use_original_geometry ? d->bgorig_o() : d->bgoth();
    write_entry("FEND_1 TAG", first != nullptr ? first->int_value(m_globals) : 0);
    const bool to_set = second != nullptr && second->a_set();
    write_entry(to_set ? "FSET TAG" : "FEND_2 TAG", second != nullptr ? second->int_value(m_globals) : 0);
    if (const KSV3_curve_length_d_node* length = d->curve_length_d_node()) {
        const KSV3_p_node* pn1 = length->curve_length_pn1();
        const KSV3_p_node* pn2 = length->curve_length_pn2();
        write_entry("FPN_1 TAG", pn1 != nullptr ? pn1->int_value(m_globals) : 0);
        write_entry("FPN_2 TAG", pn2 != nullptr ? pn2->int_value(m_globals) : 0);
    }
}

std::int32_t KSV3_debug_xmt::write_help_point(KSV3_d_node* d, KSV3_g_node* end)
{
    const KSV3_dimension_data* data = d->dimension_data();
    if (end == nullptr || end->geometry() == nullptr || data == nullptr)
        return -1;
    const bool first = end == d->gact() || end == d->gorig_a();
    if (!data->help_point_available(first))
        return -1;
    // A host point away from the help point on a geometry without parameters needs no record.
    const std::int32_t type = end->geometry()->type();
    const bool parametric =
        type >= KSV3_GT_PARAMETRIC_CURVE && type <= KSV3_GT_SPIN_SPLINE_SURFACE && type != KSV3_GT_ISO_PARAMETER_CURVE;
    const KSV3_dim_end* record = data->end(first);
    if (!parametric && record != nullptr && record->host_point && record->point_status != KSV3_DIM_TO_HELP_POINT)
        return -1;

    write_entry("CLASS HELP_POINT_GEOM", next_tag());
    KSV3_help_point point(end->geometry()->globals(), *end->geometry(), data->alias_type_of(first));
    const bool curve_length_ref = data->hp_unmapped(first);
    if (curve_length_ref)
        point.add_curve_length_ref();
    data->enquire_help_point(first, point);
    write_entry("FVEC", data->help_vector(first));
    KSV3_g_node* this_end = d->gact() != nullptr && d->gact()->copy_data().original() == end->copy_data().original()
                                ? d->gact()
                                : d->goth();
    KSV3_g_node* other_end = this_end == d->gact() ? d->goth() : d->gact();
    const std::int32_t status =
        KSV3_help_point_status(this_end != nullptr ? d->dimensioned_to(this_end) : -1, data->type(),
                               other_end != nullptr ? d->dimensioned_to(other_end) : -1);
    if (status == 8 || status == 10 || (type == KSV3_GT_ELLIPSE && curve_length_ref)) {
        if (point.has_uv_parameters()) {
            double u = 0.0;
            double v = 0.0;
            point.uv_parameters(&u, &v);
            write_entry("FUPARAMETER", u);
            write_entry("FVPARAMETER", v);
        } else if (point.has_parameter()) {
            write_entry("FUPARAMETER", point.parameter());
        }
    }
    write_separator();
    const std::int32_t data_tag = next_tag();
    write_entry("CLASS HELP_POINT_DATA", data_tag);
    write_entry("FH_POINT TAG", data_tag - 1);
    // The parameter node the dimension holds on this end, unless the solver made it.
    const KSV3_h_node* link = first ? d->end_a() : d->end_o();
    if (KSV3_p_node* parameter = link != nullptr ? link->p_node() : nullptr;
        parameter != nullptr && !parameter->system(true)) {
        write_entry("IS PNODE", 1);
        write_entry("FIXED", parameter->fixed());
        const KSV3_partition* partition = parameter->partition();
        if (const std::int32_t number = partition != nullptr ? partition->tag() : 0; number != 0)
            write_entry("FPARTITION_NUMBER", number);
        write_entry("FDEBUG_INT", parameter->int_value(m_globals));
        write_entry("USER_LABEL", parameter->application_pointer());
        write_entry("KSV_LABEL", static_cast<const void*>(parameter));
        write_label(parameter->text_label());
        write_entry("FRUSTUM STATUS", parameter->output_status());
        if (parameter->dormant())
            write_entry("DORMANT", 1);
        parameter->set_int(m_globals, data_tag);
        write_resolve_bias(static_cast<KSV3_basic_g_node*>(parameter));
        write_udm_details(parameter);
    }
    write_separator();
    return data_tag;
}
