// Spline curves in the debug transmit file, written from their spline data:
// degree, knots, control points, weights, settings and interpolation
// conditions, each condition as a record of its own.

#include "numeric/vector.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/enum_names.h"
#include "solid/freedom/gen_surf_data.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

#include <string>

namespace {

// Mask texts wrap before a line reaches this many characters.
constexpr std::size_t mask_width = 80;
// The spline data mask has this many bits, the generated-surface mask this many.
constexpr std::int32_t spline_mask_bits = 26;
constexpr std::int32_t generated_mask_bits = 5;
// Generated-surface masks: type, generator spline (own or a node), direction
// and, for a spin, base point.
constexpr std::uint32_t own_sweep_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_DIRECTION;
constexpr std::uint32_t node_sweep_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_GNODE | KSV3_GS_DIRECTION;
constexpr std::uint32_t own_spin_mask = own_sweep_mask | KSV3_GS_BASEPOINT;
constexpr std::uint32_t node_spin_mask = node_sweep_mask | KSV3_GS_BASEPOINT;

// The names of the set bits of mask, lowest first, joined by "|"; a name
// that would take the running length to 80 or more starts a new line that
// begins with a blank.
std::string mask_text(std::uint32_t mask, std::int32_t bits, const char* (*name_of)(std::int32_t))
{
    std::string text;
    std::size_t length = 0;
    for (std::int32_t bit = 0; bit < bits; ++bit) {
        const std::uint32_t value = 1u << bit;
        if ((mask & value) == 0)
            continue;
        std::string name = name_of(static_cast<std::int32_t>(value));
        if (!text.empty())
            name = "|" + name;
        if (length + name.size() >= mask_width) {
            text += "\n ";
            length = 1;
        }
        text += name;
        length += name.size();
    }
    return text;
}

std::string spline_mask_text(std::uint32_t mask)
{
    return mask_text(mask, spline_mask_bits, KSV3_bs_mask_bit_name);
}

const char* condition_class(KSV3_bs_itype type)
{
    switch (type) {
    case KSV3_BS_ITYPE_COI:
    case KSV3_BS_ITYPE_G_COI:
        return "CLASS SPLINE_COINCIDENT";
    case KSV3_BS_ITYPE_DERIV1:
        return "CLASS SPLINE_DERIV1";
    case KSV3_BS_ITYPE_DERIV2:
        return "CLASS SPLINE_DERIV2";
    case KSV3_BS_ITYPE_CURVATURE:
        return "CLASS SPLINE_CURVATURE";
    case KSV3_BS_ITYPE_DERIV1_DIR:
        return "CLASS SPLINE_TANGENT";
    case KSV3_BS_ITYPE_DERIV1_LEN:
        return "CLASS SPLINE_TANGENT_MAGNITUDE";
    }
    return "CLASS SPLINE_COINCIDENT";
}

// A node the solver made for itself, by its own mark or its identity.
bool system_node(const KSV3_g_node* node)
{
    return node->system() || static_cast<const KSV3_basic_g_node*>(node)->system(true);
}

} // namespace

void KSV3_debug_xmt::write_inline_list_end()
{
    flush_qv_buffer();
    m_stream << " \n";
    m_stream.flush();
    ++m_line_number;
    m_column = 0;
}

void KSV3_debug_xmt::write_spline_type(KSV3_spline_g_node_data*, std::int32_t tag)
{
    write_entry("CLASS SPLINE_CV", tag);
}

void KSV3_debug_xmt::write_spline_geom_tag(KSV3_spline_g_node_data*, std::int32_t tag)
{
    write_entry("FMY_SPLINE_CV_GEOM TAG", tag);
}

void KSV3_debug_xmt::write_spline_geom_type(KSV3_spline_g_node_data*, std::int32_t tag)
{
    write_entry("CLASS SPLINE_CV_GEOM", tag);
}

void KSV3_debug_xmt::write_spline_properties(KSV3_spline_g_node_data* data, std::int32_t& position,
                                             Tarvo::ksv3::utility::v1::vector<std::int32_t, 16>& tags)
{
    const KSV3_geometry* g = data->gnode()->geometry();
    const KSV3_i_geom_data* cache = g->cache();
    const std::uint32_t mask = data->data_mask();
    const auto& points = data->control_points();
    const auto& conditions = data->conditions();
    const std::int32_t n = static_cast<std::int32_t>(points.size());
    const std::int32_t k = static_cast<std::int32_t>(conditions.size());
    const std::int32_t order = cache->my_order();

    write_entry("RIGIDITY", data->rigidity() == 0 ? KSV3_BS_RIGIDITY_RIGID : KSV3_BS_RIGIDITY_FLEXIBLE);
    double lower = 0.0;
    double upper = 0.0;
    write_entry("PERIODICITY", g->parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC
                                   ? KSV3_BS_PERIODICITY_PER
                                   : KSV3_BS_PERIODICITY_NON_PER);
    if ((mask & KSV3_BS_RATIONALITY) != 0)
        write_entry("RATIONALITY", cache->rational() ? KSV3_BS_RATIONALITY_RAT : KSV3_BS_RATIONALITY_NON_RAT);
    if ((mask & KSV3_BS_INTERP_MAGNITUDE) != 0)
        write_entry("INTERP_TANGENT_MAGNITUDE", data->interp_magnitude());
    write_entry("PLANARITY", data->planarity());
    write_entry("DEPENDENCE", data->dependence());
    write_entry("SOLVING_MODE", data->solving_mode());
    write_entry("PARAMETERISATION", data->parameterisation());
    write_entry("KNOT_GENERATION", data->knot_generation());
    write_entry("DEGREE", order - 1);
    if (data->planarity() == KSV3_BS_PLANARITY_PLA && g->type_bp() == KSV3_BP_PLANAR_SPLINE_CURVE) {
        write_entry("FPLA_POINT", g->pcurve_plane_point());
        write_entry("FPLA_DIRECTION", g->pcurve_direction());
    }
    write_entry("KNOT_VECTOR");
    for (std::int32_t i = 0; i < order + n; ++i)
        write_list_entry(cache->my_knot(i));
    write_inline_list_end();
    write_entry("N_CPOINTS", n);
    write_entry("CP_VECTORS");
    for (std::int32_t i = 0; i < n; ++i)
        write_list_entry(g->my_control_point(i, true));
    write_entry("CP_WEIGHTS");
    for (std::int32_t i = 0; i < n; ++i)
        write_list_entry(cache->my_weight(i));
    write_inline_list_end();
    write_entry("CP_FREEDOMS");
    for (const auto& point : points)
        write_list_entry(point.freedom);
    write_inline_list_end();

    write_entry("N_IPOINTS", k);
    if (k > 0) {
        write_entry("INTERP_VECTORS");
        for (const auto& condition : conditions)
            write_list_entry(condition.vector);
        if ((mask & KSV3_BS_INTERP_PARAMETERS) != 0) {
            write_entry("INTERP_PARAMETERS");
            for (const auto& condition : conditions)
                write_list_entry(condition.parameter);
            if (cache->periodic())
                write_list_entry(data->closing_parameter());
            write_inline_list_end();
        }
        write_entry("INTERP_TYPES");
        for (const auto& condition : conditions)
            write_list_entry(condition.type);
        write_inline_list_end();
        write_entry("INTERP_WEIGHTS");
        for (const auto& condition : conditions)
            write_list_entry(condition.weight);
        write_inline_list_end();
        write_entry("INTERP_DURATIONS");
        for (const auto& condition : conditions)
            write_list_entry(condition.duration);
        write_inline_list_end();
        write_entry("INTERP_STATUSES");
        for (const auto& condition : conditions)
            write_list_entry(condition.status);
        write_inline_list_end();
    }
    write_separator();
    write_udm_details(data);

    for (std::int32_t i = 0; i < k; ++i) {
        const KSV3_interp_condition& condition = conditions[static_cast<std::size_t>(i)];
        tags[i] = next_tag();
        write_entry(condition_class(condition.type), tags[i]);
        write_prim(position++);
        write_entry("PARAMETER", condition.parameter);
        write_entry("VALUE", condition.vector);
        write_entry("DURATION", condition.duration);
        write_entry("WEIGHT", condition.weight);
        write_entry("STATUS", condition.status);
        if (condition.type == KSV3_BS_ITYPE_G_COI && condition.point_node != nullptr)
            write_entry("GEOMETRY_TAG", condition.point_node->int_value(m_globals));
        write_separator();
    }
}

void KSV3_debug_xmt::write_spline_tail(KSV3_spline_g_node_data* data, std::int32_t node_tag, std::int32_t& position,
                                       const Tarvo::ksv3::utility::v1::vector<std::int32_t, 16>& tags)
{
    write_entry("FREGENERATED", 1);
    write_entry("FADD_CONSTRAINTS", 0);
    if ((data->data_mask() & KSV3_BS_CP_G_NODES) != 0) {
        write_list_head("CONTROL VERTICES");
        for (const auto& point : data->control_points())
            write_list_entry(point.point_node != nullptr ? point.point_node->int_value(m_globals) : 0);
        write_inline_list_end();
    }
    if (!data->conditions().empty()) {
        write_list_head("SPLINE_CONSTRAINTS");
        for (std::size_t i = 0; i < data->conditions().size(); ++i)
            write_list_entry(tags[static_cast<int>(i)]);
        write_inline_list_end();
    }
    for (const auto& point : data->control_points()) {
        if (point.point_node == nullptr || point.freedom == KSV3_BS_CP_FREEDOM_FREE)
            continue;
        const KSV3_g_node* original = point.point_node->copy_data().original();
        if (system_node(original))
            continue;
        const std::int32_t tag = next_tag();
        write_separator();
        write_entry("CLASS SPLINE_FREEDOM", tag);
        write_prim(position++);
        write_entry("FREEDOM", point.freedom);
        write_entry("VERTEX_TAG", original->int_value(m_globals));
        write_entry("SPLINE_TAG", node_tag);
    }
}

std::int32_t KSV3_debug_xmt::write_spline(KSV3_spline_g_node_data* data, std::int32_t& position)
{
    KSV3_g_node* node = data->gnode();
    const std::int32_t geometry_tag = next_tag();
    write_spline_geom_type(data, geometry_tag);
    write_entry("MASK", spline_mask_text(data->data_mask()));
    write_entry("FIN_SET", in_host_set(node));
    Tarvo::ksv3::utility::v1::vector<std::int32_t, 16> tags;
    tags.resize(static_cast<int>(data->conditions().size()));
    for (int i = 0; i < tags.size(); ++i)
        tags[i] = 0;
    write_spline_properties(data, position, tags);
    const std::int32_t node_tag = next_tag();
    write_spline_type(data, node_tag);
    write_bgeom(node, position++, true);
    write_spline_geom_tag(data, geometry_tag);
    write_spline_tail(data, node_tag, position, tags);
    return node_tag;
}

std::int32_t KSV3_debug_xmt::write_generated_spline(KSV3_gen_surf_data* data, std::int32_t& position, bool spin)
{
    KSV3_g_node* node = data->gnode();
    const KSV3_geometry* g = node->geometry();
    KSV3_spline_g_node_data* generator = data->generator_data();
    const bool own = data->own_generator();
    const std::int32_t geometry_tag = next_tag();
    std::uint32_t mask = own ? own_sweep_mask : node_sweep_mask;
    if (spin) {
        mask = own ? own_spin_mask : node_spin_mask;
        write_entry("CLASS SPIN_SPLINE_SURFACE", geometry_tag);
        write_entry("GS_DATA_MASK", mask_text(mask, generated_mask_bits, KSV3_gs_mask_bit_name));
        write_entry("SPIN_DIRECTION", g->spin_direction());
        write_entry("SPIN_BASEPOINT", g->spin_centre());
    } else {
        write_entry("CLASS SWEEP_SPLINE_SURFACE", geometry_tag);
        write_entry("GS_DATA_MASK", mask_text(mask, generated_mask_bits, KSV3_gs_mask_bit_name));
        write_entry("SWEEP_DIRECTION", g->sweep_direction());
    }
    write_entry("MASK", spline_mask_text(generator->data_mask()));
    Tarvo::ksv3::utility::v1::vector<std::int32_t, 16> tags;
    tags.resize(static_cast<int>(generator->conditions().size()));
    for (int i = 0; i < tags.size(); ++i)
        tags[i] = 0;
    if (own)
        write_spline_properties(generator, position, tags);
    write_entry("FIN_SET", in_host_set(node));
    const std::int32_t node_tag = next_tag();
    write_entry(spin ? "CLASS WORK_SPIN_SPLINE" : "CLASS WORK_SWEEP_SPLINE", node_tag);
    write_bgeom(node, position++, true);
    write_entry(spin ? "FMY_SPIN_SPLINE_SURFACE_GEOM TAG" : "FMY_SWEEP_SPLINE_SURFACE_GEOM TAG", geometry_tag);
    if (!own)
        write_entry("FGENERATOR TAG", data->generator()->int_value(m_globals));
    write_spline_tail(generator, node_tag, position, tags);
    return node_tag;
}

std::int32_t KSV3_debug_xmt::write_sweep_spline(KSV3_gen_surf_data* data, std::int32_t& position)
{
    return write_generated_spline(data, position, false);
}

std::int32_t KSV3_debug_xmt::write_spin_spline(KSV3_gen_surf_data* data, std::int32_t& position)
{
    return write_generated_spline(data, position, true);
}

std::int32_t KSV3_debug_xmt::write_spline_surface(KSV3_spline_surface_g_node_data* data, std::int32_t& position)
{
    KSV3_g_node* node = data->gnode();
    const KSV3_geometry* g = node->geometry();
    const KSV3_i_geom_data* cache = g->cache();
    const std::int32_t u_order = cache->my_u_order();
    const std::int32_t v_order = cache->my_v_order();
    const std::int32_t nu = cache->n_ucp();
    const std::int32_t nv = cache->n_vcp();
    const std::int32_t geometry_tag = next_tag();
    write_entry("CLASS SPLINE_SF_GEOM", geometry_tag);
    write_entry("RIGIDITY", data->rigidity() == 0 ? KSV3_BS_RIGIDITY_RIGID : KSV3_BS_RIGIDITY_FLEXIBLE);
    write_entry("RATIONALITY", cache->surface_rational() ? KSV3_BS_RATIONALITY_RAT : KSV3_BS_RATIONALITY_NON_RAT);
    write_entry("UDEGREE", u_order - 1);
    write_entry("VDEGREE", v_order - 1);
    write_entry("UPERIODICITY", cache->u_periodic() ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER);
    write_entry("VPERIODICITY", cache->v_periodic() ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER);
    write_entry("N_UCP", nu);
    write_entry("N_VCP", nv);
    write_marker("CP_VECTORS");
    for (std::int32_t i = 0; i < nu; ++i)
        for (std::int32_t j = 0; j < nv; ++j)
            write_list_entry(g->my_surface_control_point(i, j, true));
    write_list_head("CP_WEIGHTS");
    for (std::int32_t i = 0; i < nu; ++i)
        for (std::int32_t j = 0; j < nv; ++j)
            write_list_entry(cache->my_weight(i, j));
    write_inline_list_end();
    write_list_head("U_KNOT_VECTOR");
    for (std::int32_t i = 0; i < nu + u_order; ++i)
        write_list_entry(cache->my_u_knot(i));
    write_inline_list_end();
    write_list_head("V_KNOT_VECTOR");
    for (std::int32_t i = 0; i < nv + v_order; ++i)
        write_list_entry(cache->my_v_knot(i));
    write_inline_list_end();
    write_entry("FIN_SET", in_host_set(node));
    write_separator();
    const std::int32_t node_tag = next_tag();
    write_entry("CLASS SPLINE_SF", node_tag);
    write_bgeom(node, position++, true);
    write_entry("FMY_SPLINE_SURFACE_GEOM TAG", geometry_tag);
    write_udm_details(static_cast<KSV3_basic_g_node*>(node));
    return node_tag;
}
