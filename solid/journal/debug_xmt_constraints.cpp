// Constraint records of the debug transmit file: the internal-dimension
// record, the help points and the constraint record tying them to its ends.
#include "solid/geometry/base_frustum.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/journal/debug_xmt.h"

#include <numbers>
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

// The bounded node of a bounded dimension, else null.
KSV3_bounded_d_node* bounded_of(KSV3_d_node* d)
{
    auto* bounded = d->a_bounded_dimension() ? dynamic_cast<KSV3_bounded_d_node*>(d) : nullptr;
    return bounded != nullptr ? bounded->bounded_dnode() : nullptr;
}

// The class of the constraint record: the first rule that applies.
const char* constraint_class(const KSV3_d_node* d, dimension_type data_type, bool equal_half_angle)
{
    if (d->a_bounded_dimension())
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

} // namespace

void KSV3_debug_xmt::write_constraint(KSV3_d_node* d, std::int32_t position, bool use_original_geometry)
{
    const KSV3_dimension_data* data = d->dimension_data();
    const dimension_type data_type = data != nullptr ? data->type() : d->type();

    // An equal radius between half angles is written as an equal half angle.
    const KSV3_d_type first_radius = data_type == EQUAL_RADIUS ? radius_kind(d, d->gorig_a()) : KSV3_RADIUS;
    const bool equal_half_angle = first_radius == KSV3_HALF_ANGLE;

    const std::int32_t internal_tag = next_tag();
    if (const KSV3_bounded_d_node* bounded = bounded_of(d)) {
        // The bounded node is the dimension itself, so its type is the data's.
        write_entry("CLASS KSV_BOUNDED_IDIMENSION", internal_tag);
        write_entry("TYPE", static_cast<std::int32_t>(data_type));
        write_entry("HAS_MAX", bounded->has_upper());
        if (bounded->has_upper())
            write_entry("MAX_BOUND", bounded->upper_limit());
        write_entry("HAS_MIN", bounded->has_lower());
        if (bounded->has_lower())
            write_entry("MIN_BOUND", bounded->lower_limit());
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
        write_entry("TYPE", static_cast<std::int32_t>(data_type));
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
    if (help_1 != -1)
        write_entry("HP_DATA1 TAG", help_1);
    if (help_2 != -1)
        write_entry("HP_DATA2 TAG", help_2);
    write_entry("FDIMENSION TAG", internal_tag);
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
}

std::int32_t KSV3_debug_xmt::write_help_point(KSV3_d_node* d, KSV3_g_node* end)
{
    const KSV3_dimension_data* data = d->dimension_data();
    const bool first = end == d->gact() || end == d->gorig_a();
    if (end == nullptr || data == nullptr || !data->help_point_available(first))
        return -1;
    // The records need the end's help-point position, which the dimension data does not keep yet.
    return -1;
}
