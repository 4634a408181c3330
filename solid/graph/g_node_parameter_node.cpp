// The parameter node of a dimension's end on a geometry node: found, or
// made when the end keeps a help point with parameters to solve.

#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/p_node.h"
#include "solid/solve/partition.h"

namespace {

// Points, lines, circles, planes, cylinders, spheres, sweeps, parametric and
// spline curves, ellipses, surfaces with parameters, tori, cones, spins, the
// curve variants and the patterns: bits 0 to 9, 12 to 19, 27 and 28.
constexpr std::uint32_t help_parameter_kinds = 0x3ffu | (0xffu << 12) | (1u << 27) | (1u << 28);

// d's end on g: end a when g is its current or original end a, end o when
// g is its current or original end o; null otherwise.
KSV3_h_node* end_on(const KSV3_g_node* g, const KSV3_d_node* d)
{
    if (g == d->gact() || g == d->gorig_a())
        return d->end_a();
    if (g == d->goth() || g == d->gorig_o())
        return d->end_o();
    return nullptr;
}

} // namespace

KSV3_p_node* KSV3_g_node::parameter_node(const KSV3_d_node* d) const
{
    if (d == nullptr || (type_bp() & help_parameter_kinds) == 0)
        return nullptr;
    const KSV3_h_node* end = end_on(this, d);
    return end != nullptr ? end->p_node() : nullptr;
}

bool KSV3_g_node::make_parameter_node(void* application, KSV3_d_node* d, KSV3_p_node** out, bool system)
{
    if (KSV3_p_node* existing = parameter_node(d)) {
        if (existing->application_pointer() == nullptr)
            existing->set_application_pointer(application);
        if (!system)
            existing->make_not_internal();
        *out = existing;
        return true;
    }
    if (d == nullptr)
        return false;
    KSV3_h_node* end = end_on(this, d);
    if (end == nullptr)
        return false;
    KSV3_g_node* g = end->gnode();
    const KSV3_dimension_data* data = d->dimension_data();
    const bool kind = d->a_distance() || KSV3_equal_derivative_constraint(d->type()) || d->surface_normal();
    if (!kind || g == nullptr || g->a_torus() || g->a_cone() || g->n_parameters(false) < 1 || data == nullptr ||
        !data->help_point_available(g == d->gorig_a()))
        return false;
    KSV3_partition* p = partition();
    auto* node = new KSV3_p_node(globals(), application, end, p != nullptr ? p->unknown_list() : owner(), system);
    node->initialise(3);
    *out = node;
    return true;
}
