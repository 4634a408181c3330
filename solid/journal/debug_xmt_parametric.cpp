// Parametric curves, sweep and spin surfaces in the debug transmit file:
// the curve (or profile) as a sampled record, then the records of the node
// and, for a surface, of the surface itself.

#include "numeric/vector.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/debug_xmt.h"

#include <algorithm>
#include <vector>

namespace {

// Line, circle, ellipse, planar parametric and planar spline curves.
constexpr KSV3_geometry_type_bp planar_curves = 0x30106;

// A coincidence of a planar curve with a plane says nothing about where on
// the curve it acts, so it gives no help parameter.
bool coincidence_with_plane(const KSV3_g_node* node, const KSV3_d_node* d)
{
    if ((node->geometry()->type_bp() & planar_curves) == 0 || !d->coincident())
        return false;
    const KSV3_g_node* first = d->gorig_a();
    const KSV3_g_node* second = d->gorig_o();
    return (first != nullptr && first->a_plane()) || (second != nullptr && second->a_plane());
}

bool discontinuity_at(const KSV3_discontinuity_data* discontinuities, double t)
{
    int index = 0;
    return discontinuities != nullptr && discontinuities->discontinuity_at_parameter(t, &index);
}

} // namespace

std::int32_t KSV3_debug_xmt::write_parametric(std::int32_t samples, KSV3_g_node* node, std::int32_t position)
{
    const KSV3_geometry* g = node->geometry();
    double lower = 0.0;
    double upper = 0.0;
    const KSV3_parametric_type type = g->parametric_limits(&lower, &upper);
    const std::int32_t curve_tag = next_tag();
    write_entry("CLASS DEBUG_PAR_GEOM", curve_tag);
    write_entry("FIS_PERIODIC", type == KSV3_PARAMETRIC_PERIODIC ? 1 : 0);
    write_entry("MAX PARAMETER", upper);
    write_entry("MIN PARAMETER", lower);
    const bool surface = node->a_sweep_surface() || node->a_spin_surface();
    if ((g->type_bp() & KSV3_BP_DIRECTED) != 0 && !surface) {
        write_entry("FPLA_POINT", g->pcurve_plane_point());
        write_entry("FPLA_DIRECTION", g->pcurve_direction());
    }
    generate_sample_points(node, samples, upper, lower);
    write_entry("FIN_SET", in_host_set(node));
    write_separator();
    const std::int32_t curve_node_tag = next_tag();
    if (!surface) {
        write_entry("CLASS DEBUG_PCURVE", curve_node_tag);
        write_bgeom(node, position, true);
        write_entry("FMY_DEBUG_PAR_GEOM TAG", curve_tag);
        return curve_node_tag;
    }
    write_entry("CLASS DEBUG_PARAMETRIC", curve_node_tag);
    write_entry("FMY_DEBUG_PAR_GEOM TAG", curve_tag);
    write_separator();
    const std::int32_t surface_tag = next_tag();
    if (node->a_sweep_surface()) {
        write_entry("CLASS SWEEP_SURFACE", surface_tag);
        write_entry("FAXIS", g->sweep_direction());
    } else {
        write_entry("CLASS SPIN_SURFACE", surface_tag);
        write_entry("FBASE_POINT", g->spin_centre());
        write_entry("FAXIS", g->spin_direction());
    }
    write_entry("FBASE_CURVE TAG", curve_tag);
    write_separator();
    const std::int32_t node_tag = next_tag();
    write_entry(node->a_sweep_surface() ? "CLASS WORK_SWEEP" : "CLASS WORK_SPIN", node_tag);
    write_bgeom(node, position, true);
    write_entry("FBASE_CURVE TAG", curve_node_tag);
    write_entry(node->a_sweep_surface() ? "FMY_SWEEP_SURFACE TAG" : "FMY_SPIN_SURFACE TAG", surface_tag);
    return node_tag;
}

void KSV3_debug_xmt::generate_sample_points(KSV3_g_node* node, std::int32_t samples, double upper, double lower)
{
    const KSV3_geometry* g = node->geometry();
    const KSV3_discontinuity_data* discontinuities = g->cache()->discons();
    const std::int32_t n_discontinuities = discontinuities != nullptr ? discontinuities->count() : 0;
    write_entry("NO OF DISCONS", n_discontinuities);
    if (n_discontinuities > 0) {
        write_marker("DISCON DATA");
        for (std::int32_t i = 0; i < n_discontinuities; ++i)
            write_sample(g, i);
    }

    std::vector<double> help;
    const std::int32_t n_d_nodes = node->get_assoc_d_nodes(0, nullptr, nullptr);
    std::vector<KSV3_d_node*> d_nodes(static_cast<std::size_t>(n_d_nodes));
    node->get_assoc_d_nodes(n_d_nodes, d_nodes.data(), nullptr);
    for (KSV3_d_node* d : d_nodes) {
        if (coincidence_with_plane(node, d) || !d->a_distance() || d->dimension_data() == nullptr)
            continue;
        const bool first = d->gact() == node;
        if (!d->dimension_data()->help_point_available(first))
            continue;
        double t = -1.0;
        d->dimension_data()->help_parameter(first, &t, nullptr, nullptr);
        help.push_back(t);
    }
    std::sort(help.begin(), help.end(), [](double a, double b) { return compare_parameters(&a, &b) < 0; });
    write_entry("NO OF HELP PARAMS", static_cast<std::int32_t>(help.size()));
    if (!help.empty()) {
        write_marker("HELP PARAM DATA");
        for (double t : help)
            write_sample(g, t);
    }

    Tarvo::ksv3::utility::v1::vector<double, 16> bounds;
    determine_curve_segment_bounds(lower, upper, discontinuities, bounds);
    const bool checking = data_checking_on();
    std::vector<double> kept;
    bool swapped = n_discontinuities > 0;
    for (int j = 0; j + 1 < bounds.size(); ++j) {
        const double start = bounds[j];
        const double end = bounds[j + 1];
        for (std::int32_t q = 0; q < samples; ++q) {
            const double u = q * (end - start) / samples + start;
            if (!discontinuity_at(discontinuities, u))
                kept.push_back(u);
        }
        if (checking && !kept.empty()) {
            const std::size_t back = std::min(kept.size(), static_cast<std::size_t>(samples / 2));
            check_segment(g, start, kept[kept.size() - back], end, swapped);
        }
    }
    if (checking && swapped)
        write_check_warning("Upper and lower values swapped at all discontinuities");
    if (!discontinuity_at(discontinuities, upper))
        kept.push_back(upper);

    write_entry("NO OF POINTS", static_cast<std::int32_t>(kept.size()));
    write_marker("SAMPLE POINTS");
    for (double t : kept) {
        if (checking)
            check_derivative(g, t);
        write_sample(g, t);
    }
}
