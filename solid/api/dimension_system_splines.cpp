// KSV3_dimension_system: spline curves and surfaces described by value.
// Records go into the journal by value where the solver reads them and as
// their array addresses where it will write into them.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/bs_data.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/journal/journal_contents.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journal_records.h"
#include "solid/journal/journalling.h"
#include "solid/splines/spline_g_node_data.h"

namespace {

KSV3_graph_api& graph_api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

// What the record writers read of a spline node when a record leaves a size out.
class node_sizes : public KSV3_spline_node_sizes {
public:
    explicit node_sizes(g_node* handle)
        : m_node(handle != nullptr ? KSV3_basic_of(handle)->gnode() : nullptr),
          m_geometry(m_node != nullptr ? m_node->geometry() : nullptr)
    {
    }
    std::int32_t order() const override { return m_geometry != nullptr ? m_geometry->my_order() : 0; }
    bool periodic() const override { return m_geometry != nullptr && m_geometry->periodic(); }
    std::int32_t n_control_points() const override { return m_geometry != nullptr ? m_geometry->n_points() : 0; }
    std::int32_t n_interp_conditions() const override
    {
        const KSV3_spline_g_node_data* data = m_node != nullptr ? m_node->spline_g_node() : nullptr;
        return data != nullptr ? static_cast<std::int32_t>(data->conditions().size()) : 0;
    }
    std::int32_t u_order() const override { return m_geometry != nullptr ? m_geometry->my_u_order() : 0; }
    std::int32_t v_order() const override { return m_geometry != nullptr ? m_geometry->my_v_order() : 0; }
    std::int32_t u_n_control_points() const override { return m_geometry != nullptr ? m_geometry->n_ucp() : 0; }
    std::int32_t v_n_control_points() const override { return m_geometry != nullptr ? m_geometry->n_vcp() : 0; }

private:
    KSV3_g_node* m_node;
    const KSV3_geometry* m_geometry;
};

const void* address(const void* p)
{
    return p;
}

} // namespace

g_node* KSV3_dimension_system::add_spline_g(void* application, KSV3_bs_data* data, KSV3_bs_status* status)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_spline_g", "KSV3_add_spline_g");
    KSV3_journalling& j = call.record();
    write_bs_data(j << address(application), data, true, false, nullptr) << address(status) << jendl;
    g_node* result = KSV3_handle_of(graph_api(*this).add_spline_g(application, data, status, nullptr, nullptr));
    const node_sizes sizes(result);
    contents(write_bs_data(j << address(application), data, true, true, &sizes), status)
        << returning << address(result) << jendl;
    return result;
}

g_node* KSV3_dimension_system::add_spline_surface_g(void* application, KSV3_bs_surface_data* data,
                                                    KSV3_bs_status* status)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_spline_surface_g", "KSV3_add_spline_surface_g");
    KSV3_journalling& j = call.record();
    write_bs_surface_data(j << address(application), data, true, nullptr) << address(status) << jendl;
    g_node* result = KSV3_handle_of(graph_api(*this).add_spline_surface_g(application, data, status));
    const node_sizes sizes(result);
    contents(write_bs_surface_data(j << address(application), data, true, &sizes), status)
        << returning << address(result) << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::enquire_spline(g_node* node, KSV3_bs_data* data)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::enquire_spline", "KSV3_enquire_spline");
    KSV3_journalling& j = call.record();
    const node_sizes sizes(node);
    write_bs_data(j << address(node), data, false, false, &sizes) << jendl;
    const KSV3_bs_status result = graph_api(*this).enquire_spline(KSV3_basic_of(node), data, nullptr);
    write_bs_data(j << address(node), data, true, true, &sizes) << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::enquire_spline_surface(g_node* node, KSV3_bs_surface_data* data)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::enquire_spline_surface", "KSV3_enquire_spline_surface");
    KSV3_journalling& j = call.record();
    const node_sizes sizes(node);
    write_bs_surface_data(j << address(node), data, false, &sizes) << jendl;
    const KSV3_bs_status result = graph_api(*this).enquire_spline_surface(KSV3_basic_of(node), data);
    write_bs_surface_data(j << address(node), data, true, &sizes) << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::update_spline(g_node* node, KSV3_bs_data* data)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::update_spline", "KSV3_update_spline");
    KSV3_journalling& j = call.record();
    const node_sizes sizes(node);
    write_bs_data(j << address(node), data, true, false, &sizes) << jendl;
    const KSV3_bs_status result = graph_api(*this).update_spline(KSV3_basic_of(node), data, nullptr);
    write_bs_data(j << address(node), data, true, true, &sizes) << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::update_spline_surface(g_node* node, KSV3_bs_surface_data* data)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::update_spline_surface", "KSV3_update_spline_surface");
    KSV3_journalling& j = call.record();
    const node_sizes sizes(node);
    write_bs_surface_data(j << address(node), data, true, &sizes) << jendl;
    const KSV3_bs_status result = graph_api(*this).update_spline_surface(KSV3_basic_of(node), data);
    write_bs_surface_data(j << address(node), data, true, &sizes) << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::spline_evaluator(g_node* node, double t, int n, KSV3_discontinuity_side side,
                                                       double* out)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::spline_evaluator", "KSV3_spline_evaluator");
    KSV3_journalling& j = call.record();
    j << address(node) << t << n << side << address(out) << jendl;
    const KSV3_bs_status result = graph_api(*this).spline_evaluator(KSV3_basic_of(node), t, n, side, out);
    j << address(node) << t << n << side;
    if (out != nullptr && result == KSV3_BS_STATUS_OK && n >= 0)
        j << KSV3_jarray_double{out, 3 * (n + 1)};
    else
        j << address(out);
    j << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::spline_discontinuities(g_node* node, int level, int* count, double* parameters)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::spline_discontinuities", "KSV3_spline_discontinuities");
    KSV3_journalling& j = call.record();
    j << address(node) << level << address(count) << address(parameters) << jendl;
    const KSV3_bs_status result = graph_api(*this).spline_discontinuities(KSV3_basic_of(node), level, count, parameters);
    contents(j << address(node) << level, count) << address(parameters) << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::spline_parameter_limits(g_node* node, double* low, double* high)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::spline_parameter_limits", "KSV3_spline_parameter_limits");
    KSV3_journalling& j = call.record();
    j << address(node) << address(low) << address(high) << jendl;
    const KSV3_bs_status result = graph_api(*this).spline_parameter_limits(KSV3_basic_of(node), low, high);
    contents(contents(j << address(node), low), high) << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::spline_surface_evaluator(g_node* node, double u, double v, int n,
                                                               KSV3_discontinuity_side u_side,
                                                               KSV3_discontinuity_side v_side, double* out)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::spline_surface_evaluator", "KSV3_spline_surface_evaluator");
    KSV3_journalling& j = call.record();
    j << address(node) << u << v << n << u_side << v_side << address(out) << jendl;
    const KSV3_bs_status result =
        graph_api(*this).spline_surface_evaluator(KSV3_basic_of(node), u, v, n, u_side, v_side, out);
    j << address(node) << u << v << n << u_side << v_side;
    if (out != nullptr && result == KSV3_BS_STATUS_OK)
        j << KSV3_jarray_double{out, 3 * (n + 1) * (n + 2) / 2};
    else
        j << address(out);
    j << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::spline_surface_discontinuities(g_node* node, int u_level, int v_level,
                                                                     int* u_count, int* v_count, double* u_parameters,
                                                                     double* v_parameters)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::spline_surface_discontinuities",
                       "KSV3_spline_surface_discontinuities");
    KSV3_journalling& j = call.record();
    j << address(node) << u_level << v_level << address(u_count) << address(v_count) << address(u_parameters)
      << address(v_parameters) << jendl;
    const KSV3_bs_status result = graph_api(*this).spline_surface_discontinuities(
        KSV3_basic_of(node), u_level, v_level, u_count, v_count, u_parameters, v_parameters);
    contents(contents(j << u_level << v_level, u_count), v_count)
        << address(u_parameters) << address(v_parameters) << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::spline_surface_parameter_limits(g_node* node, double* u_low, double* u_high,
                                                                      double* v_low, double* v_high)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::spline_surface_parameter_limits",
                       "KSV3_spline_surface_parameter_limits");
    KSV3_journalling& j = call.record();
    j << address(node) << address(u_low) << address(u_high) << address(v_low) << address(v_high) << jendl;
    const KSV3_bs_status result =
        graph_api(*this).spline_surface_parameter_limits(KSV3_basic_of(node), u_low, u_high, v_low, v_high);
    contents(contents(contents(contents(j << address(node), u_low), u_high), v_low), v_high)
        << returning << result << jendl;
    return result;
}

KSV3_bs_status KSV3_dimension_system::transform_spline(g_node* node, double matrix[4][4])
{
    KSV3_api_call call(*this, "KSV3_dimension_system::transform_spline", "KSV3_transform_spline");
    KSV3_journalling& j = call.record();
    const auto write_matrix = [&j, matrix]() -> KSV3_journalling& {
        if (matrix == nullptr)
            return j << address(nullptr);
        for (int i = 0; i < 4; ++i)
            j << KSV3_jarray_double{matrix[i], 4};
        return j;
    };
    j << address(node);
    write_matrix() << jendl;
    const KSV3_bs_status result = graph_api(*this).transform_spline(KSV3_basic_of(node), matrix);
    j << address(node);
    write_matrix() << returning << result << jendl;
    return result;
}
