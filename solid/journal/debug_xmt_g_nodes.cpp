// The geometry-node records of the debug transmit writer: the shape record
// of each analytic kind, the node body every geometry-node record shares and
// the small reference entries that constraint and dimension records embed.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/si_node.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"

#include <cmath>
#include <cstdio>

namespace {

// Node records are always visible.
constexpr std::int32_t visible = 2;

// The solver answers the whole kind for every torus.
constexpr std::int32_t whole_torus = 0;

// The number of the node's partition, -1 when it lies in none.
std::int32_t node_partition_number(const KSV3_g_node* node)
{
    const KSV3_partition* partition = node->partition();
    return partition != nullptr ? partition->tag() : -1;
}

// The debug integer of the host-level node that node stands for.
std::int32_t application_int(KSV3_ksv_globals* globals, KSV3_g_node* node)
{
    return node->copy_data().original_application_gnode()->int_value(globals);
}

} // namespace

bool KSV3_debug_xmt::in_host_set(const KSV3_g_node* node)
{
    const KSV3_set_g_node* set = node->original_set();
    return set != nullptr && set->geometry() != nullptr && set->geometry()->cache()->external() != nullptr;
}

void KSV3_debug_xmt::write_marker(const char* text)
{
    write_list_head(text);
    write_list_end();
}

void KSV3_debug_xmt::write_analytic_geometry(KSV3_g_node* node, std::int32_t geometry_tag, const char*& node_class,
                                             const char*& back_reference)
{
    const KSV3_geometry* g = node->geometry();
    KSV3_g3_globals* globals = g->globals();
    switch (g->type()) {
    case KSV3_GT_POINT:
        write_entry("CLASS POINT", geometry_tag);
        write_entry("FVALUE", g->point_value());
        node_class = "CLASS VERTEX";
        back_reference = "FMY_POINT TAG";
        break;
    case KSV3_GT_LINE:
        write_entry("CLASS LINE", geometry_tag);
        write_entry("FBASE_POINT", g->line_base_point());
        write_entry("FDIRECTION", g->line_direction());
        node_class = "CLASS BOUNDED_LINE";
        back_reference = "FMY_LINE TAG";
        break;
    case KSV3_GT_CIRCLE:
        write_entry("CLASS CIRCLE", geometry_tag);
        write_entry("FBASE_POINT", g->circle_centre());
        write_entry("FAXIS", g->circle_axis());
        write_entry("FDIRECTION", g->circle_axis().orthogonal(globals));
        write_entry("FRADIUS", g->radius());
        node_class = "CLASS ARC";
        back_reference = "FCIRCLE TAG";
        break;
    case KSV3_GT_ELLIPSE:
        write_entry("CLASS ELLIPSE", geometry_tag);
        write_entry("FBASE_POINT", g->ellipse_centre());
        write_entry("FAXIS", g->ellipse_axis());
        write_entry("FMAJOR_AXIS", g->major_axis_dir());
        write_entry("FMINOR_AXIS", g->minor_axis_dir());
        write_entry("FMAJOR_RADIUS", g->major_radius());
        write_entry("FMINOR_RADIUS", g->minor_radius());
        write_entry("FIN_SET", in_host_set(node));
        write_entry("FRIGIDITY", static_cast<std::int32_t>(g->cache()->rigid_status()));
        node_class = "CLASS ELLIPTICAL_ARC";
        back_reference = "FELLIPSE TAG";
        return;
    case KSV3_GT_PLANE:
        write_entry("CLASS PLANE", geometry_tag);
        write_entry("FBASE_POINT", g->plane_base_point());
        write_entry("FNORMAL", g->plane_normal());
        write_entry("FU", g->plane_normal().orthogonal(globals));
        node_class = "CLASS WORK_PLANE";
        back_reference = "FMY_PLANE TAG";
        break;
    case KSV3_GT_CYLINDER:
        write_entry("CLASS CYLINDER", geometry_tag);
        write_entry("FBASE_POINT", g->cylinder_centre());
        write_entry("FAXIS", g->cylinder_axis_dir());
        write_entry("FDIRECTION", g->cylinder_axis_dir().orthogonal(globals));
        write_entry("FRADIUS", g->radius());
        node_class = "CLASS WORK_CYLINDER";
        back_reference = "FMY_CYLINDER TAG";
        break;
    case KSV3_GT_SPHERE:
        write_entry("CLASS SPHERE", geometry_tag);
        write_entry("FCENTRE", g->sphere_centre());
        write_entry("FU", KSV3_vec_3d(1.0, 0.0, 0.0));
        write_entry("FRADIUS", g->radius());
        node_class = "CLASS WORK_SPHERE";
        back_reference = "FMY_SPHERE TAG";
        break;
    case KSV3_GT_TORUS:
        write_entry("CLASS TORUS", geometry_tag);
        write_entry("FBASE_POINT", g->torus_centre());
        write_entry("FAXIS", g->torus_axis_dir());
        write_entry("FDIRECTION", g->torus_axis_dir().orthogonal(globals));
        write_entry("FMAJOR_RADIUS", g->major_radius());
        write_entry("FMINOR_RADIUS", g->minor_radius());
        write_entry("FTORUS_TYPE", whole_torus);
        node_class = "CLASS WORK_TORUS";
        back_reference = "FMY_TORUS TAG";
        break;
    case KSV3_GT_CONE:
        write_entry("CLASS CONE", geometry_tag);
        write_entry("FBASE_POINT", g->cone_centre());
        write_entry("FAXIS", g->cone_axis_dir());
        write_entry("FDIRECTION", g->cone_axis_dir().orthogonal(globals));
        write_entry("FRADIUS", g->cone_radius());
        write_entry("FSIN_ALPHA", std::sin(g->cone_half_angle()));
        write_entry("FCOS_ALPHA", std::cos(g->cone_half_angle()));
        node_class = "CLASS WORK_CONE";
        back_reference = "FMY_CONE TAG";
        break;
    default:
        return;
    }
    write_entry("FIN_SET", in_host_set(node));
}

void KSV3_debug_xmt::write_g_node(KSV3_g_node* node, std::int32_t& position)
{
    const std::int32_t type = node->geometry() != nullptr ? node->geometry()->type() : node->type();
    switch (type) {
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SPLINE_SURFACE:
        // Written from their spline data in passes of their own.
        return;
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        node->set_int(m_globals, write_parametric(m_samples_per_segment, node, position));
        ++position;
        break;
    case KSV3_GT_PARAMETRIC_SURFACE:
        node->set_int(m_globals, write_parasurf(m_samples_per_segment, node, position));
        ++position;
        break;
    default: {
        if (type < KSV3_GT_POINT || type > KSV3_GT_CONE || node->geometry() == nullptr) {
            node->set_int(m_globals, 0);
            break;
        }
        const char* node_class = nullptr;
        const char* back_reference = nullptr;
        const std::int32_t geometry_tag = next_tag();
        write_analytic_geometry(node, geometry_tag, node_class, back_reference);
        write_separator();
        const std::int32_t node_tag = next_tag();
        write_entry(node_class, node_tag);
        write_bgeom(node, position, true);
        ++position;
        write_entry(back_reference, geometry_tag);
        node->set_int(m_globals, node_tag);
        break;
    }
    }
    if (xmit_for_lnk())
        write_entry("FADD_TO_TPX 0");
    if (xmit_for_vkt())
        write_entry("FADD_TO_TPX 0");
}

void KSV3_debug_xmt::write_prim(std::int32_t position)
{
    write_entry("POSITION", position);
    write_entry("VISIBLE", visible);
}

void KSV3_debug_xmt::write_bgeom(KSV3_g_node* node, std::int32_t position, bool with_fixed)
{
    write_prim(position);
    if (with_fixed)
        write_entry("FIXED", really_fixed(node));
    const std::int32_t partition = node_partition_number(node);
    if (partition != 0)
        write_entry("FPARTITION_NUMBER", partition);
    write_entry("FDEBUG_INT", node->int_value(m_globals));
    write_entry("USER_LABEL", node->application_pointer());
    write_entry("KSV_LABEL", static_cast<const void*>(node));
    write_resolve_bias(node);
    write_set_instance_int(node);
    write_label(node->text_label());
    write_entry("FDEBUG_CREATION_NUMBER", node->creation_number());
    write_entry("FRUSTUM STATUS", node->output_status());
    if (node->dormant())
        write_entry("DORMANT", 1);
    write_udm_details(static_cast<KSV3_basic_g_node*>(node));
}

void KSV3_debug_xmt::write_set_instance_int(const KSV3_g_node* node)
{
    const KSV3_set_g_node* set = node->original_set();
    if (set == nullptr || set->fixed_master_set())
        return;
    const KSV3_si_node* instance = node->si_node(true);
    if (instance != nullptr && instance->int_value(m_globals) != 0)
        write_entry("FDEBUG_SET_INT", instance->int_value(m_globals));
}

void KSV3_debug_xmt::write_angle_axis(KSV3_g_node* axis)
{
    write_entry("FANGLE_AXIS TAG", application_int(m_globals, axis));
}

void KSV3_debug_xmt::write_third_end(KSV3_g_node* third)
{
    write_entry("FMID_G TAG", application_int(m_globals, third));
}

void KSV3_debug_xmt::write_pattern_node(KSV3_g_node* pattern, std::int32_t multiplier)
{
    write_entry("FPATTERN_NODE TAG", application_int(m_globals, pattern));
    write_entry("FMULTIPLIER", multiplier);
}

void KSV3_debug_xmt::write_discon_entry(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, " %.16g\n", value);
    flush_qv_buffer();
    m_stream << text;
    m_stream.flush();
    ++m_line_number;
    m_column = 0;
}

void KSV3_debug_xmt::write_resolve_bias(KSV3_basic_g_node* node)
{
    const KSV3_res_bias_comp* bias = node->real_res_bias();
    if (bias == nullptr)
        return;
    write_biases(bias, "FBIAS_STRONG", "FBIAS_WEAK");
}

void KSV3_debug_xmt::write_resolve_bias(KSV3_g_node* node)
{
    struct keys {
        KSV3_bias_component component;
        const char* strong;
        const char* weak;
    };
    static constexpr keys components[] = {
        {KSV3_BIAS_COMPONENT_WHOLE, "FBIAS_WHOLE_STRONG", "FBIAS_WHOLE_WEAK"},
        {KSV3_BIAS_COMPONENT_CENTRE_POINT, "FBIAS_CENTRE_STRONG", "FBIAS_CENTRE_WEAK"},
        {KSV3_BIAS_COMPONENT_AXIS, "FBIAS_AXIS_STRONG", "FBIAS_AXIS_WEAK"},
        {KSV3_BIAS_COMPONENT_DIRECTION, "FBIAS_DIRECTION_STRONG", "FBIAS_DIRECTION_WEAK"},
        {KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1, "FBIAS_IF1_STRONG", "FBIAS_IF1_WEAK"},
        {KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2, "FBIAS_IF2_STRONG", "FBIAS_IF2_WEAK"},
    };
    for (const keys& k : components)
        if (const KSV3_res_bias_comp* bias = node->real_user_res_bias(k.component))
            write_biases(bias, k.strong, k.weak);
}

void KSV3_debug_xmt::write_biases(const KSV3_res_bias_comp* bias, const char* strong, const char* weak)
{
    // A NaN bias is not equal to 0, so it is written.
    if (const double value = bias->original_user_bias(KSV3_RES_BIAS_STRONG); !(value == 0.0))
        write_entry(strong, value);
    if (const double value = bias->original_user_bias(KSV3_RES_BIAS_WEAK); !(value == 0.0))
        write_entry(weak, value);
}
