#include "solid/journal/journal_records.h"

#include "solid/foundation/safe_file.h"
#include "solid/foundation/version.h"
#include "solid/journal/enum_names.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/splines/interpolation_conditions.h"

#include <cmath>

namespace {

// Bits of a B-spline curve mask, of a B-spline surface mask and of a generated-surface mask.
constexpr std::int32_t bs_mask_bits = 26;
constexpr std::int32_t bs_surface_mask_bits = 12;
constexpr std::int32_t gs_mask_bits = 5;
constexpr std::int32_t gs_status_bits = 4;
constexpr std::int32_t all_bits = 32;

// The call-back table's entries in the order the journal writes them, with their slots.
struct frustum_entry {
    const char* name;
    std::int32_t slot;
};
constexpr frustum_entry frustum_entries[] = {
    {"g_identify", 0},
    {"point_point", 1},
    {"line_point", 2},
    {"line_direction", 3},
    {"circle_center", 4},
    {"circle_axis", 5},
    {"circle_radius", 6},
    {"plane_normal", 7},
    {"plane_point", 8},
    {"cylinder_center", 9},
    {"cylinder_axis", 10},
    {"cylinder_radius", 11},
    {"sphere_center", 12},
    {"sphere_radius", 13},
    {"cone_data", 14},
    {"torus_data", 15},
    {"ellipse_data", 16},
    {"ellipse_rigid", 17},
    {"dof_of_set", 20},
    {"transform_of_set", 21},
    {"dimension_type", 22},
    {"dimension_value", 23},
    {"dimension_bounds", 25},
    {"angle_axis", 26},
    {"directed_distance", 43},
    {"dimension_align", 27},
    {"dimension_align_ellipse_major_axes", 28},
    {"tangent_alignment", 29},
    {"dimension_half_space", 30},
    {"dimension_surface_orientation", 31},
    {"equal_radius_type", 32},
    {"d_status", 33},
    {"dimension_to_component", 34},
    {"dimension_point", 35},
    {"dimension_point_update", 36},
    {"dimension_parameter", 37},
    {"dimension_parameter_update", 38},
    {"dimension_parameters", 39},
    {"dimension_parameters_update", 40},
    {"ellipse_dimension_parameter", 41},
    {"dimension_rigid", 42},
    {"transform", 47},
    {"set_radius", 48},
    {"set_minor_radius", 49},
    {"set_half_angle", 50},
    {"g_status", 53},
    {"p_status", 54},
    {"new_underdefined_status", 55},
    {"sweep_limits", 56},
    {"sweep_evaluator", 57},
    {"sweep_direction", 58},
    {"sweep_n_discons", 59},
    {"sweep_discon_values", 60},
    {"sweep_discon_data", 61},
    {"spin_limits", 62},
    {"spin_evaluator", 63},
    {"spin_axis", 64},
    {"parametric_curve_limits", 65},
    {"parametric_curve_evaluator", 66},
    {"pcurve_n_discons", 67},
    {"pcurve_discon_values", 68},
    {"pcurve_discon_data", 69},
    {"parametric_curve_planar", 70},
    {"parametric_surface_limits", 71},
    {"parametric_surface_evaluator", 72},
    {"psurf_n_discons", 73},
    {"psurf_discon_values", 74},
    {"psurf_discon_data", 75},
    {"spline_changed", 76},
    {"spline_status", 77},
    {"spline_update", 78},
    {"equation_constant_value", 79},
    {"equation_coefficient_value", 80},
    {"variable_start_value", 81},
    {"variable_new_value", 82},
    {"variable_angle_value", 83},
    {"e_status", 84},
    {"v_status", 85},
    {"equation_type", 86},
    {"equation_derivative_value", 87},
    {"equation_residual", 88},
    {"erased_node", 89},
    {"run_multiple_tasks", 94},
    {"parametric_regenerate", 90},
    {"integration_debug_message", 91},
    {"debug_message", 96},
    {"abort_continue", 92},
    {"abort_stop", 93},
    {"abort_ksv", 95},
    {"d_satisfied_status", 44},
    {"e_satisfied_status", 45},
    {"r_satisfied_status", 46},
    {"pattern_data", 18},
    {"pattern_multipliers", 24},
    {"pattern_new_value", 51},
    {"equal_distance_new_value", 52},
    {"equal_distance_start_value", 19},
};
static_assert(sizeof frustum_entries / sizeof frustum_entries[0] == KSV3_frustum_table_size);

// "[", the names of the set bits from bit `first` on among `count` bits, "|" between two, "]".
KSV3_journalling& put_bit_names(KSV3_journalling& j, std::uint32_t mask, std::int32_t first, std::int32_t count,
                                const char* (*name)(std::int32_t))
{
    j.put("[");
    bool separator = false;
    for (std::int32_t bit = first; bit < count; ++bit) {
        const std::uint32_t value = 1u << bit;
        if ((mask & value) == 0)
            continue;
        if (separator)
            j.put("|");
        separator = true;
        write_enum(j, name(static_cast<std::int32_t>(value)), static_cast<std::int32_t>(value));
    }
    return j.put("]");
}

bool has(std::uint32_t mask, std::uint32_t bit)
{
    return (mask & bit) != 0;
}

template <class T> KSV3_journalling& put_values(KSV3_journalling& j, const T* data, std::int32_t count)
{
    if (data == nullptr)
        return j.put("NULL");
    j.put("[");
    for (std::int32_t i = 0; i < count; ++i)
        j << data[i];
    return j.put("]");
}

KSV3_journalling& put_nodes(KSV3_journalling& j, KSV3_g_node* const* nodes, std::int32_t count)
{
    return j << KSV3_jarray_void_cptr{reinterpret_cast<const void* const*>(nodes), count};
}

// Control points that interpolation conditions determine.
std::int32_t control_points_from_parameters(const KSV3_bs_data& data, std::int32_t conditions)
{
    return KSV3_n_control_points_of_conditions(conditions, data.interp_parameters, data.interp_types);
}

// The sizes the arrays of a curve record are written with.
struct curve_sizes {
    std::int32_t degree;
    bool periodic;
    std::int32_t control_points;
    std::int32_t conditions;
};

curve_sizes sizes_of(const KSV3_bs_data& data, const KSV3_spline_node_sizes* node)
{
    const std::uint32_t mask = data.data_mask;
    curve_sizes s{-1, false, -1, -1};
    if (has(mask, KSV3_BS_DEGREE))
        s.degree = data.degree;
    else if (node != nullptr)
        s.degree = node->order() - 1;
    if (has(mask, KSV3_BS_PERIODICITY))
        s.periodic = data.periodicity == KSV3_BS_PERIODICITY_PER;
    else if (node != nullptr)
        s.periodic = node->periodic();
    if (has(mask, KSV3_BS_INTERP_N))
        s.conditions = data.interp_n;
    else if (node != nullptr)
        s.conditions = node->n_interp_conditions();
    if (has(mask, KSV3_BS_CP_N)) {
        s.control_points = data.cp_n;
    } else if (node != nullptr) {
        s.control_points = node->n_control_points();
    } else if (has(mask, KSV3_BS_INTERP_N)) {
        s.control_points = data.interp_n;
        if (has(mask, KSV3_BS_INTERP_PARAMETERS) && data.interp_parameters != nullptr) {
            s.control_points = control_points_from_parameters(data, data.interp_n);
            if (s.periodic)
                s.control_points += s.degree;
        }
    }
    return s;
}

void put_curve_pointers(KSV3_journalling& j, const KSV3_bs_data& d)
{
    const std::uint32_t m = d.data_mask;
    const struct {
        std::uint32_t bit;
        const void* pointer;
    } arrays[] = {
        {KSV3_BS_KNOT_VECTOR, d.knot_vector},
        {KSV3_BS_CP_G_NODES, d.cp_g_nodes},
        {KSV3_BS_CP_VECTORS, d.cp_vectors},
        {KSV3_BS_CP_WEIGHTS, d.cp_weights},
        {KSV3_BS_CP_FREEDOMS, d.cp_freedoms},
        {KSV3_BS_INTERP_G_NODES, d.interp_g_nodes},
        {KSV3_BS_INTERP_VECTORS, d.interp_vectors},
        {KSV3_BS_INTERP_PARAMETERS, d.interp_parameters},
        {KSV3_BS_INTERP_TYPES, d.interp_types},
        {KSV3_BS_INTERP_WEIGHTS, d.interp_weights},
        {KSV3_BS_INTERP_DURATIONS, d.interp_durations},
        {KSV3_BS_INTERP_STATUSES, d.interp_statuses},
        {KSV3_BS_INTERP_D_STATUSES, d.interp_d_statuses},
    };
    for (const auto& a : arrays)
        if (has(m, a.bit))
            j << a.pointer;
}

void put_curve_contents(KSV3_journalling& j, const KSV3_bs_data& d, const KSV3_spline_node_sizes* node)
{
    const std::uint32_t m = d.data_mask;
    if (has(m, KSV3_BS_RIGIDITY))
        j << d.rigidity;
    if (has(m, KSV3_BS_PERIODICITY))
        j << d.periodicity;
    if (has(m, KSV3_BS_RATIONALITY))
        j << d.rationality;
    if (has(m, KSV3_BS_PLANARITY))
        j << d.planarity;
    if (has(m, KSV3_BS_DEPENDENCE))
        j << d.dependence;
    if (has(m, KSV3_BS_SOLVING_MODE))
        j << d.solving_mode;
    if (has(m, KSV3_BS_PARAMETERISATION))
        j << d.parameterisation;
    if (has(m, KSV3_BS_KNOT_GENERATION))
        j << d.knot_generation;
    if (has(m, KSV3_BS_DEGREE))
        j << d.degree;

    const curve_sizes s = sizes_of(d, node);
    const std::int32_t h = s.control_points;
    const std::int32_t l = s.conditions;
    if (has(m, KSV3_BS_KNOT_VECTOR))
        put_values(j, d.knot_vector, s.degree + h + 1);
    if (has(m, KSV3_BS_CP_N))
        j << h;
    if (has(m, KSV3_BS_CP_G_NODES))
        put_nodes(j, d.cp_g_nodes, h);
    if (has(m, KSV3_BS_CP_VECTORS))
        put_values(j, d.cp_vectors, 3 * h);
    if (has(m, KSV3_BS_CP_WEIGHTS))
        put_values(j, d.cp_weights, h);
    if (has(m, KSV3_BS_CP_FREEDOMS))
        put_values(j, d.cp_freedoms, h);
    if (has(m, KSV3_BS_INTERP_N))
        j << l;
    if (has(m, KSV3_BS_INTERP_G_NODES))
        put_nodes(j, d.interp_g_nodes, l);
    if (has(m, KSV3_BS_INTERP_VECTORS))
        put_values(j, d.interp_vectors, 3 * l);
    if (has(m, KSV3_BS_INTERP_PARAMETERS))
        put_values(j, d.interp_parameters, s.periodic ? l + 1 : l); // a periodic curve repeats its first parameter
    if (has(m, KSV3_BS_INTERP_TYPES))
        put_values(j, d.interp_types, l);
    if (has(m, KSV3_BS_INTERP_WEIGHTS))
        put_values(j, d.interp_weights, l);
    if (has(m, KSV3_BS_INTERP_DURATIONS))
        put_values(j, d.interp_durations, l);
    if (has(m, KSV3_BS_INTERP_STATUSES))
        put_values(j, d.interp_statuses, l);
    if (has(m, KSV3_BS_INTERP_CON_BAL))
        j << d.interp_con_bal;
    if (has(m, KSV3_BS_INTERP_D_STATUSES))
        put_values(j, d.interp_d_statuses, l);
    if (has(m, KSV3_BS_INTERP_MAGNITUDE))
        j << d.interp_magnitude;
}

} // namespace

std::int32_t KSV3_n_dof(KSV3_bs_itype type)
{
    switch (type) {
    case KSV3_BS_ITYPE_COI:
    case KSV3_BS_ITYPE_G_COI:
    case KSV3_BS_ITYPE_DERIV1:
    case KSV3_BS_ITYPE_DERIV2:
        return 3;
    case KSV3_BS_ITYPE_DERIV1_DIR:
        return 2;
    case KSV3_BS_ITYPE_CURVATURE:
    case KSV3_BS_ITYPE_DERIV1_LEN:
        return 1;
    }
    return 0;
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_piece_data pieces)
{
    if (pieces.data == nullptr)
        return j.put("NULL");
    j.put("[");
    for (std::int32_t i = 0; i < pieces.count; ++i) {
        const KSV3_piece_data& p = pieces.data[i];
        j.put("(");
        j << p.node << p.first << p.first_to << p.second << p.second_to << p.third << p.third_to << p.type << p.last;
        j.put(")");
    }
    return j.put("]");
}

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_jtransform_ptr transforms)
{
    if (transforms.data == nullptr)
        return j.put("NULL");
    j.put("[");
    for (std::int32_t i = 0; i < transforms.count; ++i)
        transform3(j, transforms.data[i]);
    return j.put("]");
}

KSV3_journalling& jnl_mask(KSV3_journalling& j, std::uint32_t mask)
{
    return put_bit_names(j, mask, 0, bs_mask_bits, KSV3_bs_mask_bit_name);
}

KSV3_journalling& spline_mask(KSV3_journalling& j, std::uint32_t mask)
{
    return jnl_mask(j, mask);
}

KSV3_journalling& write_generated_surface_mask(KSV3_journalling& j, std::uint32_t mask)
{
    return put_bit_names(j, mask, 0, gs_mask_bits, KSV3_gs_mask_bit_name);
}

KSV3_journalling& write_generated_surface_status(KSV3_journalling& j, const std::uint32_t* status)
{
    if (status == nullptr)
        return j.put("[").put("]");
    return put_bit_names(j, *status, 0, gs_status_bits, KSV3_gs_status_bit_name);
}

KSV3_journalling& write_data_checking_mode(KSV3_journalling& j, std::uint32_t mode)
{
    if (mode == 0) {
        j.put("[") << KSV3_DATA_CHECKING_OFF;
        return j.put("]");
    }
    return put_bit_names(j, mode, 0, all_bits, KSV3_data_checking_mode_name);
}

KSV3_journalling& write_journal_options(KSV3_journalling& j, std::uint32_t options)
{
    j.put("[");
    const std::int32_t lowest = static_cast<std::int32_t>(options & 1u);
    write_enum(j, KSV3_journal_option_name(lowest), lowest);
    for (std::int32_t bit = 1; bit < all_bits; ++bit) {
        const std::uint32_t value = 1u << bit;
        if ((options & value) == 0)
            continue;
        j.put("|");
        write_enum(j, KSV3_journal_option_name(static_cast<std::int32_t>(value)), static_cast<std::int32_t>(value));
    }
    return j.put("]");
}

KSV3_journalling& write_version(KSV3_journalling& j, const KSV3_version_info& version)
{
    j.put("{") << version.major << version.minor << version.patch;
    return j.put("}");
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_version_info* version)
{
    if (version == nullptr)
        return j.put("NULL");
    j.measure();
    j.put("&");
    j.suppress_space();
    return write_version(j, *version);
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_file* file)
{
    if (file == nullptr)
        return j.put("NULL");
    j.measure();
    j.put("&");
    j.suppress_space();
    j.put("{");
    j << static_cast<const void*>(file->file) << reinterpret_cast<const void*>(file->write)
      << reinterpret_cast<const void*>(file->flush);
    return j.put("}");
}

KSV3_journalling& write_frustum_table(KSV3_journalling& j, const void* const* slots)
{
    j.put("{");
    for (const frustum_entry& entry : frustum_entries) {
        j.put("{");
        quote(j, entry.name);
        j << slots[entry.slot];
        j.put("}");
    }
    return j.put("}");
}

KSV3_journalling& contents_frustum_table(KSV3_journalling& j, const void* const* slots)
{
    if (slots == nullptr)
        return j.put("NULL");
    j.measure();
    j.put("&");
    j.suppress_space();
    return write_frustum_table(j, slots);
}

KSV3_journalling& write_bs_data(KSV3_journalling& j, const KSV3_bs_data* data, bool contents, bool second_mask,
                                const KSV3_spline_node_sizes* node)
{
    const KSV3_bs_data empty{};
    const KSV3_bs_data& d = data != nullptr ? *data : empty; // a null record counts as an empty mask
    j.put("&(");
    jnl_mask(j, d.data_mask);
    if (!contents) {
        put_curve_pointers(j, d);
        return j.put(")");
    }
    if (second_mask)
        spline_mask(j, d.bad_data_mask);
    put_curve_contents(j, d, node);
    return j.put(")");
}

KSV3_journalling& write_bs_surface_data(KSV3_journalling& j, const KSV3_bs_surface_data* data, bool contents,
                                        const KSV3_spline_node_sizes* node)
{
    const KSV3_bs_surface_data empty{};
    const KSV3_bs_surface_data& d = data != nullptr ? *data : empty;
    const std::uint32_t m = d.data_mask;
    j.put("&(");
    put_bit_names(j, m, 0, bs_surface_mask_bits, KSV3_bs_surface_mask_bit_name);
    if (!contents) {
        if (has(m, KSV3_BS_SURFACE_U_KNOT_VECTOR))
            j << static_cast<const void*>(d.u_knot_vector);
        if (has(m, KSV3_BS_SURFACE_V_KNOT_VECTOR))
            j << static_cast<const void*>(d.v_knot_vector);
        if (has(m, KSV3_BS_SURFACE_CP_VECTORS))
            j << static_cast<const void*>(d.cp_vectors);
        if (has(m, KSV3_BS_SURFACE_CP_WEIGHTS))
            j << static_cast<const void*>(d.cp_weights);
        return j.put(")");
    }
    if (has(m, KSV3_BS_SURFACE_RIGIDITY))
        j << d.rigidity;
    if (has(m, KSV3_BS_SURFACE_U_PERIODICITY))
        j << d.u_periodicity;
    if (has(m, KSV3_BS_SURFACE_V_PERIODICITY))
        j << d.v_periodicity;
    if (has(m, KSV3_BS_SURFACE_RATIONALITY))
        j << d.rationality;
    if (has(m, KSV3_BS_SURFACE_U_DEGREE))
        j << d.u_degree;
    if (has(m, KSV3_BS_SURFACE_V_DEGREE))
        j << d.v_degree;
    const auto size = [&](std::uint32_t bit, std::int32_t given, std::int32_t from_node) {
        return has(m, bit) ? given : node != nullptr ? from_node : -1;
    };
    const std::int32_t du = size(KSV3_BS_SURFACE_U_DEGREE, d.u_degree, node ? node->u_order() - 1 : -1);
    const std::int32_t dv = size(KSV3_BS_SURFACE_V_DEGREE, d.v_degree, node ? node->v_order() - 1 : -1);
    const std::int32_t nu = size(KSV3_BS_SURFACE_U_CP_N, d.u_cp_n, node ? node->u_n_control_points() : -1);
    const std::int32_t nv = size(KSV3_BS_SURFACE_V_CP_N, d.v_cp_n, node ? node->v_n_control_points() : -1);
    if (has(m, KSV3_BS_SURFACE_U_KNOT_VECTOR))
        put_values(j, d.u_knot_vector, du + nu + 1);
    if (has(m, KSV3_BS_SURFACE_V_KNOT_VECTOR))
        put_values(j, d.v_knot_vector, dv + nv + 1);
    if (has(m, KSV3_BS_SURFACE_U_CP_N))
        j << nu;
    if (has(m, KSV3_BS_SURFACE_V_CP_N))
        j << nv;
    if (has(m, KSV3_BS_SURFACE_CP_VECTORS))
        put_values(j, d.cp_vectors, 3 * nu * nv);
    if (has(m, KSV3_BS_SURFACE_CP_WEIGHTS))
        put_values(j, d.cp_weights, nu * nv);
    return j.put(")");
}

KSV3_journalling& write_generated_surface_data(KSV3_journalling& j, const KSV3_generated_surface_data* data,
                                               bool contents, bool second_mask, const KSV3_spline_node_sizes* node)
{
    if (data == nullptr)
        return j.put("&(nullptr)");
    const std::uint32_t m = data->data_mask;
    j.put("&(");
    write_generated_surface_mask(j, m);
    if (!contents) {
        if (has(m, KSV3_GS_GENERATOR_BS))
            write_bs_data(j, data->generator_bs, false, false, node);
        return j.put(")");
    }
    if (second_mask)
        write_generated_surface_mask(j, data->bad_data_mask);
    if (has(m, KSV3_GS_TYPE)) {
        j.put(second_mask ? "&" : "");
        j << data->type;
    }
    if (has(m, KSV3_GS_GENERATOR_BS))
        write_bs_data(j, data->generator_bs, true, second_mask, node);
    if (has(m, KSV3_GS_GENERATOR_GNODE))
        j << static_cast<const void*>(data->generator_gnode);
    if (has(m, KSV3_GS_DIRECTION))
        j << KSV3_jarray_double{data->direction, 3};
    if (has(m, KSV3_GS_BASEPOINT))
        j << KSV3_jarray_double{data->basepoint, 3};
    return j.put(")");
}
