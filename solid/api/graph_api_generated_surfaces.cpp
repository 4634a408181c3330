// KSV3_graph_api: sweep and spin surfaces generated from a rigid spline
// curve. The surface's geometry holds the sweep direction or the spin axis;
// its data names the generator, which lists the surfaces made from it.

#include "solid/api/graph_api.h"

#include "solid/api/generated_surface_checks.h"
#include "solid/api/graph.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/freedom/gen_surf_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/spin_spline_surface_geom.h"
#include "solid/geometry/spline_curve.h"
#include "solid/geometry/sweep_spline_surface_geom.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"
#include "solid/splines/spline_g_node_data.h"

#include <cmath>
#include <vector>

namespace {

bool generated_type(std::int32_t type)
{
    return type == KSV3_GT_SWEEP_SPLINE_SURFACE || type == KSV3_GT_SPIN_SPLINE_SURFACE;
}

KSV3_g_node* generated_surface(KSV3_basic_g_node* node)
{
    KSV3_g_node* view = node != nullptr ? node->gnode() : nullptr;
    return view != nullptr && generated_type(view->type()) && view->generated_surface_data() != nullptr ? view
                                                                                                         : nullptr;
}

// The record's node entries are the host's handles: addresses of basic nodes.
KSV3_g_node* node_of_handle(KSV3_g_node* entry)
{
    auto* node = reinterpret_cast<KSV3_basic_g_node*>(entry);
    return node != nullptr ? node->gnode() : nullptr;
}

KSV3_g_node* handle_of(KSV3_g_node* node)
{
    return reinterpret_cast<KSV3_g_node*>(static_cast<KSV3_basic_g_node*>(node));
}

KSV3_vec_3d vector_of(const double (&v)[3])
{
    return {v[0], v[1], v[2]};
}

KSV3_dir_3d unit(const KSV3_vec_3d& v)
{
    const double size = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const KSV3_vec_3d u(v.x / size, v.y / size, v.z / size);
    return KSV3_dir_3d(&u);
}

// Whether the generator has a first-order (tangent) discontinuity.
bool not_g1(KSV3_g_node& generator)
{
    int count = 0;
    std::vector<double> parameters;
    generator.geometry()->spline_discontinuities(1, &count, &parameters);
    return count > 0;
}

std::vector<KSV3_vec_3d> control_points(const KSV3_g_node& generator)
{
    const KSV3_geometry& geometry = *generator.geometry();
    std::vector<KSV3_vec_3d> points;
    for (int i = 0; i < geometry.n_points(); ++i)
        points.push_back(geometry.my_control_point(i, true));
    return points;
}

// The host type of a generated surface node.
KSV3_g_type host_type(const KSV3_g_node& node)
{
    return node.type() == KSV3_GT_SPIN_SPLINE_SURFACE ? KSV3_SPIN_SPLINE_SURFACE : KSV3_SWEEP_SPLINE_SURFACE;
}

} // namespace

KSV3_basic_g_node* KSV3_graph_api::add_generated_surface_g(void* application, KSV3_generated_surface_data* data,
                                                           std::uint32_t* status)
{
    std::uint32_t result = 0;
    const auto answer = [&]() -> KSV3_basic_g_node* {
        if (status != nullptr)
            *status = result;
        return nullptr;
    };
    KSV3_partition& working = *m_graph->unique_partition();
    const double resabs = working.globals()->resabs();
    KSV3_generator_node_facts facts;
    KSV3_g_node* given_node = nullptr;
    if (data != nullptr && (data->data_mask & KSV3_GS_GENERATOR_GNODE) != 0) {
        given_node = node_of_handle(data->generator_gnode);
        if (given_node != nullptr && given_node->type() == KSV3_GT_SPLINE_CURVE && given_node->spline_g_node()) {
            facts.spline_curve = true;
            facts.rigid = given_node->spline_g_node()->rigidity() == KSV3_BS_RIGIDITY_RIGID;
            facts.planar = given_node->spline_g_node()->planarity() == KSV3_BS_PLANARITY_PLA;
        }
    }
    result = check_new_generated_surface(data, &facts, resabs);
    if (result != 0)
        return answer();
    const bool spin = data->type == KSV3_SPIN_SPLINE_SURFACE;
    const bool by_record = (data->data_mask & KSV3_GS_GENERATOR_BS) != 0;

    KSV3_g_node* generator = given_node;
    if (by_record) {
        KSV3_basic_g_node* made = add_spline_g(nullptr, data->generator_bs, nullptr, nullptr, nullptr);
        generator = made != nullptr ? made->gnode() : nullptr;
    }
    if (generator == nullptr || generator->type() != KSV3_GT_SPLINE_CURVE) {
        result = KSV3_GS_STATUS_INVALID_GENERATOR;
        if (by_record)
            data->bad_data_mask |= KSV3_GS_GENERATOR_BS;
        return answer();
    }
    if (!spin && not_g1(*generator))
        result |= KSV3_GS_STATUS_SWEEP_GENERATOR_NOT_G1_CONTINUOUS;
    if (spin) {
        const std::vector<KSV3_vec_3d> points = control_points(*generator);
        if (!spin_axis_check(points, vector_of(data->basepoint), vector_of(data->direction), resabs,
                             working.globals()->resnor(), &result, &data->bad_data_mask)) {
            if (by_record)
                erase(generator);
            return answer();
        }
        if (not_g1(*generator))
            result |= KSV3_GS_STATUS_SPIN_GENERATOR_NOT_G1_CONTINUOUS;
    }

    const std::int32_t type = spin ? KSV3_GT_SPIN_SPLINE_SURFACE : KSV3_GT_SWEEP_SPLINE_SURFACE;
    auto* node = new KSV3_g_node(working.globals(), application, working.unknown_list(), type, system_frustum());
    KSV3_geometry& geometry = *node->geometry();
    // The solver keeps the surface's placement itself, with or without the host's object.
    if (application == nullptr) {
        if (spin)
            geometry.set_cache(std::make_unique<KSV3_spin_spline_surface_geom>(&geometry, nullptr));
        else
            geometry.set_cache(std::make_unique<KSV3_sweep_spline_surface_geom>(&geometry, nullptr));
    }
    node->generated_surface_data()->set_generator(generator, by_record);
    geometry.set_generator(generator->geometry());
    const KSV3_dir_3d direction = unit(vector_of(data->direction));
    if (spin)
        geometry.set_spin_centre(vector_of(data->basepoint));
    geometry.set_direction(direction);
    node->update_cache(false, false);
    freedom_added(node);
    if (status != nullptr)
        *status = result;
    return node;
}

std::uint32_t KSV3_graph_api::enquire_generated_surface(KSV3_basic_g_node* node, KSV3_generated_surface_data* data)
{
    KSV3_g_node* surface = generated_surface(node);
    if (surface == nullptr || data == nullptr)
        return KSV3_GS_STATUS_UNDEFINED_ERROR;
    data->bad_data_mask = 0;
    const std::uint32_t m = data->data_mask;
    std::uint32_t result = 0;
    const KSV3_gen_surf_data& generated = *surface->generated_surface_data();
    const KSV3_geometry& geometry = *surface->geometry();
    const bool spin = surface->type() == KSV3_GT_SPIN_SPLINE_SURFACE;
    if ((m & KSV3_GS_TYPE) != 0)
        data->type = host_type(*surface);
    if ((m & KSV3_GS_DIRECTION) != 0) {
        const KSV3_vec_3d d = (spin ? geometry.spin_direction() : geometry.sweep_direction()).vec_3d();
        data->direction[0] = d.x;
        data->direction[1] = d.y;
        data->direction[2] = d.z;
    }
    if ((m & KSV3_GS_BASEPOINT) != 0 && spin) {
        const KSV3_vec_3d p = geometry.spin_centre();
        data->basepoint[0] = p.x;
        data->basepoint[1] = p.y;
        data->basepoint[2] = p.z;
    }
    if ((m & KSV3_GS_GENERATOR_BS) != 0) {
        if (generated.own_generator() && generated.generator() != nullptr) {
            if (enquire_spline(generated.generator(), data->generator_bs, nullptr) != KSV3_BS_STATUS_OK)
                result |= KSV3_GS_STATUS_INVALID_GENERATOR;
        } else {
            data->bad_data_mask |= KSV3_GS_GENERATOR_BS;
            result |= KSV3_GS_STATUS_INVALID_GENERATOR;
        }
    }
    if (!spin && generated.generator() != nullptr && not_g1(*generated.generator()))
        result |= KSV3_GS_STATUS_SWEEP_GENERATOR_NOT_G1_CONTINUOUS;
    if ((m & KSV3_GS_GENERATOR_GNODE) != 0 && !generated.own_generator())
        data->generator_gnode = handle_of(generated.generator());
    return result;
}

std::uint32_t KSV3_graph_api::update_generated_surface(KSV3_basic_g_node* node, KSV3_generated_surface_data* data)
{
    KSV3_g_node* surface = generated_surface(node);
    if (surface == nullptr || data == nullptr)
        return KSV3_GS_STATUS_UNDEFINED_ERROR;
    KSV3_gen_surf_data& generated = *surface->generated_surface_data();
    KSV3_geometry& geometry = *surface->geometry();
    const bool spin = surface->type() == KSV3_GT_SPIN_SPLINE_SURFACE;
    const double resabs = m_graph->unique_partition()->globals()->resabs();
    KSV3_generated_surface_update plan;
    std::uint32_t result =
        check_generated_surface_update(data, host_type(*surface), generated.own_generator(), resabs, &plan);
    if (plan.set_direction)
        geometry.set_direction(KSV3_dir_3d(&plan.unit_direction));
    if (plan.set_basepoint && spin)
        geometry.set_spin_centre(plan.basepoint);
    KSV3_g_node* generator = generated.generator();
    if (plan.update_generator && generator != nullptr &&
        update_spline(generator, data->generator_bs, nullptr) != KSV3_BS_STATUS_OK)
        result |= KSV3_GS_STATUS_INVALID_GENERATOR;
    if (generator != nullptr) {
        if (not_g1(*generator))
            result |= spin ? KSV3_GS_STATUS_SPIN_GENERATOR_NOT_G1_CONTINUOUS
                           : KSV3_GS_STATUS_SWEEP_GENERATOR_NOT_G1_CONTINUOUS;
        if (spin) {
            const KSV3_vec_3d base = (data->data_mask & KSV3_GS_BASEPOINT) != 0 ? vector_of(data->basepoint)
                                                                                 : geometry.spin_centre();
            const KSV3_vec_3d direction = (data->data_mask & KSV3_GS_DIRECTION) != 0
                                              ? vector_of(data->direction)
                                              : geometry.spin_direction().vec_3d();
            spin_axis_check(control_points(*generator), base, direction, resabs,
                            m_graph->unique_partition()->globals()->resnor(), &result, &data->bad_data_mask);
        }
    }
    surface->update_cache(false, false);
    return result;
}

std::uint32_t KSV3_graph_api::generated_surface_evaluator(KSV3_basic_g_node* node, double u, double v, int n,
                                                          KSV3_discontinuity_side side, double* out)
{
    KSV3_g_node* surface = generated_surface(node);
    if (surface == nullptr || out == nullptr)
        return KSV3_GS_STATUS_UNDEFINED_ERROR;
    KSV3_g_node* generator = surface->generated_surface_data()->generator();
    const KSV3_spline_curve* curve = generator != nullptr ? generator->geometry()->spline_curve() : nullptr;
    if (curve == nullptr)
        return KSV3_GS_STATUS_INVALID_GENERATOR;
    KSV3_vec_3d values[3] = {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 0)};
    curve->evaluate(u, &values[0], n >= 1 ? &values[1] : nullptr, n >= 2 ? &values[2] : nullptr, nullptr, side);
    const KSV3_geometry& geometry = *surface->geometry();
    KSV3_generated_surface_frame frame;
    frame.spin = surface->type() == KSV3_GT_SPIN_SPLINE_SURFACE;
    if (frame.spin) {
        frame.origin = geometry.spin_centre();
        frame.direction = geometry.spin_direction().vec_3d();
        frame.x_axis = geometry.x_axis().vec_3d();
        frame.y_axis = geometry.y_axis().vec_3d();
    } else {
        frame.direction = geometry.sweep_direction().vec_3d();
    }
    generated_surface_values(frame, values, v, n, out);
    return 0;
}

std::uint32_t KSV3_graph_api::generated_surface_discontinuities(KSV3_basic_g_node* node, int level, int* count,
                                                                double* parameters)
{
    KSV3_g_node* surface = generated_surface(node);
    if (surface == nullptr)
        return KSV3_GS_STATUS_UNDEFINED_ERROR;
    KSV3_g_node* generator = surface->generated_surface_data()->generator();
    if (generator == nullptr)
        return KSV3_GS_STATUS_INVALID_GENERATOR;
    int found = 0;
    std::vector<double> values;
    generator->geometry()->spline_discontinuities(level, &found, &values);
    if (count != nullptr)
        *count = found;
    if (parameters != nullptr)
        std::copy(values.begin(), values.end(), parameters);
    return 0;
}

std::uint32_t KSV3_graph_api::generated_surface_parameter_limits(KSV3_basic_g_node* node, double* low, double* high)
{
    KSV3_g_node* surface = generated_surface(node);
    if (surface == nullptr)
        return KSV3_GS_STATUS_UNDEFINED_ERROR;
    KSV3_g_node* generator = surface->generated_surface_data()->generator();
    if (generator == nullptr)
        return KSV3_GS_STATUS_INVALID_GENERATOR;
    generator->geometry()->parametric_curve_limits(low, high);
    return 0;
}
