// Parametric surfaces in the debug transmit file: limits and discontinuities
// in u and v, then a grid of samples (point, first and second partials) over
// the help-point, discontinuity and regular u and v values.

#include "numeric/vector.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/journal/debug_xmt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// Parameters closer than this fraction of their range count as one.
constexpr double parameter_resolution = 2.220446049250313e-15;

KSV3_vec_3d unset()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
}

std::int32_t discontinuity_count(const KSV3_discontinuity_data* discontinuities)
{
    return discontinuities != nullptr ? discontinuities->count() : 0;
}

// The index of the discontinuity at t, -1 when none lies there.
int discontinuity_index(const KSV3_discontinuity_data* discontinuities, double t)
{
    int index = -1;
    if (discontinuities == nullptr || !discontinuities->discontinuity_at_parameter(t, &index))
        return -1;
    return index;
}

// The sample values of one segment: both ends of a bounded direction, the
// start only of a periodic one.
void add_segment_samples(std::vector<double>& values, double start, double end, std::int32_t samples,
                         KSV3_parametric_type type)
{
    const std::int32_t last = type == KSV3_PARAMETRIC_BOUNDED ? samples : samples - 1;
    for (std::int32_t q = 0; q <= last; ++q)
        values.push_back(start + q * (end - start) / samples);
}

void add_direction_samples(std::vector<double>& values, double lower, double upper,
                           const KSV3_discontinuity_data* discontinuities, std::int32_t samples,
                           KSV3_parametric_type type)
{
    Tarvo::ksv3::utility::v1::vector<double, 16> bounds;
    KSV3_debug_xmt::determine_curve_segment_bounds(lower, upper, discontinuities, bounds);
    for (int j = 0; j + 1 < bounds.size(); ++j)
        add_segment_samples(values, bounds[j], bounds[j + 1], samples, type);
}

// Drops every value closer than the range's resolution to one kept before it.
void remove_close_parameters(std::vector<double>& values, double lower, double upper)
{
    const double tolerance = (upper - lower) * parameter_resolution;
    std::vector<double> kept;
    for (double value : values) {
        const bool close = std::any_of(kept.begin(), kept.end(),
                                       [&](double other) { return std::fabs(other - value) < tolerance; });
        if (!close)
            kept.push_back(value);
    }
    values.swap(kept);
}

void sort_parameters(std::vector<double>& values)
{
    std::sort(values.begin(), values.end(), [](double a, double b) { return compare_parameters(&a, &b) < 0; });
}

} // namespace

std::int32_t KSV3_debug_xmt::write_parasurf(std::int32_t samples, KSV3_g_node* node, std::int32_t position)
{
    const KSV3_geometry* g = node->geometry();
    KSV3_i_geom_data* cache = g->cache();
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_BOUNDED;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_BOUNDED;
    double u_lower = 0.0, u_upper = 0.0, v_lower = 0.0, v_upper = 0.0;
    cache->uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    const std::int32_t surface_tag = next_tag();
    write_entry("CLASS DEBUG_PSURF", surface_tag);
    write_entry("FIS_U_PERIODIC", u_type == KSV3_PARAMETRIC_PERIODIC);
    write_entry("U_MIN", u_lower);
    write_entry("U_MAX", u_upper);
    write_entry("FIS_V_PERIODIC", v_type == KSV3_PARAMETRIC_PERIODIC);
    write_entry("V_MIN", v_lower);
    write_entry("V_MAX", v_upper);

    std::vector<double> u_values;
    std::vector<double> v_values;
    const std::int32_t n_d_nodes = node->get_assoc_d_nodes(0, nullptr, nullptr);
    std::vector<KSV3_d_node*> d_nodes(static_cast<std::size_t>(n_d_nodes));
    node->get_assoc_d_nodes(n_d_nodes, d_nodes.data(), nullptr);
    for (const KSV3_d_node* d : d_nodes) {
        double u = 0.0;
        double v = 0.0;
        if (d->type() != DEPENDENCE && d->dimension_data() != nullptr &&
            d->dimension_data()->help_uv_parameters(g, &u, &v)) {
            u_values.push_back(u);
            v_values.push_back(v);
        }
    }

    const KSV3_discontinuity_data* u_discontinuities = cache->my_u_discons();
    const KSV3_discontinuity_data* v_discontinuities = cache->my_v_discons();
    const struct {
        const KSV3_discontinuity_data* discontinuities;
        const char* count_key;
        const char* heading;
        const char* line_format;
        std::vector<double>& values;
    } directions[] = {{u_discontinuities, "NO OF U DISCONS", "U DISCONS:", "UDISCON%d", u_values},
                      {v_discontinuities, "NO OF V DISCONS", "V DISCONS:", "VDISCON%d", v_values}};
    for (const auto& direction : directions) {
        const std::int32_t count = discontinuity_count(direction.discontinuities);
        write_entry(direction.count_key, count);
        if (count > 0)
            write_entry(direction.heading);
        for (std::int32_t i = 0; i < count; ++i) {
            char key[32];
            std::snprintf(key, sizeof key, direction.line_format, i);
            const double t = direction.discontinuities->parameters()[i];
            write_entry(key, t);
            direction.values.push_back(t);
        }
    }

    add_direction_samples(u_values, u_lower, u_upper, u_discontinuities, samples, u_type);
    add_direction_samples(v_values, v_lower, v_upper, v_discontinuities, samples, v_type);
    remove_close_parameters(u_values, u_lower, u_upper);
    remove_close_parameters(v_values, v_lower, v_upper);
    sort_parameters(u_values);
    sort_parameters(v_values);

    write_entry("");
    write_entry("NO OF POINTS", static_cast<std::int32_t>(u_values.size() * v_values.size()));
    write_entry("NO OF U VALUES", static_cast<std::int32_t>(u_values.size()));
    write_entry("NO OF V VALUES", static_cast<std::int32_t>(v_values.size()));
    write_entry("SAMPLE POINTS");
    write_entry("");
    for (double u : u_values) {
        const int u_index = discontinuity_index(u_discontinuities, u);
        for (double v : v_values) {
            const int v_index = discontinuity_index(v_discontinuities, v);
            if (u_index >= 0 && v_index >= 0)
                write_parasurf_sample(node, u_index, v_index);
            else if (u_index >= 0)
                write_parasurf_sample(node, u_index, v);
            else if (v_index >= 0)
                write_parasurf_sample(node, u, v_index);
            else
                write_parasurf_sample(node, u, v);
        }
    }

    write_separator();
    const std::int32_t node_tag = next_tag();
    write_entry("CLASS WORK_DEBUG_PSURF", node_tag);
    write_bgeom(node, position, true);
    write_entry("FMY_PARAMETRIC_SURFACE TAG", surface_tag);
    return node_tag;
}

void KSV3_debug_xmt::write_parasurf_sample(KSV3_g_node* node, std::int32_t u_index, std::int32_t v_index)
{
    const KSV3_i_geom_data* cache = node->geometry()->cache();
    const double u = cache->my_u_discons()->parameters()[u_index];
    const double v = cache->my_v_discons()->parameters()[v_index];
    write_parasurf_sample(node, u_index, v_index, u, v, KSV3_DS_UPPER, KSV3_DS_UPPER);
    write_parasurf_sample(node, u_index, v_index, u, v, KSV3_DS_UPPER, KSV3_DS_LOWER);
    write_parasurf_sample(node, u_index, v_index, u, v, KSV3_DS_LOWER, KSV3_DS_UPPER);
    write_parasurf_sample(node, u_index, v_index, u, v, KSV3_DS_LOWER, KSV3_DS_LOWER);
}

void KSV3_debug_xmt::write_parasurf_sample(KSV3_g_node* node, std::int32_t u_index, double v)
{
    const double u = node->geometry()->cache()->my_u_discons()->parameters()[u_index];
    write_parasurf_sample(node, u_index, -1, u, v, KSV3_DS_UPPER, KSV3_DS_NO_DISCONTINUITY);
    write_parasurf_sample(node, u_index, -1, u, v, KSV3_DS_LOWER, KSV3_DS_NO_DISCONTINUITY);
}

void KSV3_debug_xmt::write_parasurf_sample(KSV3_g_node* node, double u, std::int32_t v_index)
{
    const double v = node->geometry()->cache()->my_v_discons()->parameters()[v_index];
    write_parasurf_sample(node, -1, v_index, u, v, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER);
    write_parasurf_sample(node, -1, v_index, u, v, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER);
}

void KSV3_debug_xmt::write_parasurf_sample(KSV3_g_node* node, std::int32_t u_index, std::int32_t v_index, double u,
                                           double v, KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side)
{
    KSV3_vec_3d p = unset(), pu = unset(), pv = unset(), puu = unset(), puv = unset(), pvv = unset();
    node->geometry()->parasurface_discon_data(&p, &pu, &pv, &puu, &puv, &pvv, u_index, v_index, u, v, u_side, v_side);
    write_surface_sample_block(u, v, p, pu, pv, puu, puv, pvv);
}

void KSV3_debug_xmt::write_parasurf_sample(KSV3_g_node* node, double u, double v)
{
    KSV3_vec_3d p = unset(), pu = unset(), pv = unset(), puu = unset(), puv = unset(), pvv = unset();
    node->geometry()->uv_evaluator(u, v, &p, &pu, &pv, &puu, &puv, &pvv, KSV3_DS_NO_DISCONTINUITY,
                                   KSV3_DS_NO_DISCONTINUITY, true, true);
    write_surface_sample_block(u, v, p, pu, pv, puu, puv, pvv);
}

void KSV3_debug_xmt::write_surface_sample_block(double u, double v, const KSV3_vec_3d& p, const KSV3_vec_3d& pu,
                                                const KSV3_vec_3d& pv, const KSV3_vec_3d& puu,
                                                const KSV3_vec_3d& puv, const KSV3_vec_3d& pvv)
{
    write_entry(" U  ", u);
    write_entry(" V  ", v);
    write_entry(" Q  ", p);
    write_entry(" QU ", pu);
    write_entry(" QV ", pv);
    write_entry(" QUU", puu);
    write_entry(" QUV", puv);
    write_entry(" QVV", pvv);
    write_entry("");
}
