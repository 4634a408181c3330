// KSV3_graph_api: spline curves and spline surfaces the host describes by
// value. Records are checked before anything changes; a spline made or
// validly changed sends the model back to its unevaluated state.

#include "solid/api/graph_api.h"

#include "solid/api/bs_data.h"
#include "solid/api/graph.h"
#include "solid/api/idimension_system.h"
#include "solid/api/interp_spline_solver.h"
#include "solid/api/spline_record_checks.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/internal_spline_curve.h"
#include "solid/geometry/spline_curve.h"
#include "solid/geometry/spline_surface_geom.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

#include <algorithm>
#include <vector>

namespace {

// The record's node entries are the host's handles: addresses of basic nodes.
bool is_point_node(const KSV3_g_node* entry)
{
    const auto* node = reinterpret_cast<const KSV3_basic_g_node*>(entry);
    return node != nullptr && node->type() == KSV3_GT_POINT;
}

KSV3_g_node* node_of_type(KSV3_basic_g_node* node, std::int32_t type)
{
    KSV3_g_node* view = node->gnode();
    return view != nullptr && view->type() == type ? view : nullptr;
}

void clear_bad_masks(KSV3_bs_data* data, KSV_csc_bs_data* extended)
{
    if (data != nullptr)
        data->bad_data_mask = 0;
    if (extended != nullptr)
        extended->bad_data_mask = 0;
}

// The first three rows of a 4 by 4 matrix.
void rows_3x4(const double (*matrix)[4], double (&out)[3][4])
{
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            out[i][k] = matrix[i][k];
}

// A curve as it is, in the record form the update checks read.
class curve_state {
public:
    explicit curve_state(const KSV3_spline_g_node_data& data)
    {
        const KSV3_geometry* geometry = data.gnode()->geometry();
        for (const KSV3_interp_condition& c : data.conditions()) {
            m_types.push_back(c.type);
            m_parameters.push_back(c.parameter);
            if (c.type == KSV3_BS_ITYPE_G_COI && c.point_node != nullptr && !c.point_node->system())
                m_now.host_point_condition = true;
        }
        m_parameters.push_back(data.closing_parameter());
        m_record = KSV3_bs_data{};
        m_record.data_mask = data.data_mask();
        m_record.rigidity = static_cast<KSV3_bs_rigidity>(data.rigidity());
        m_record.periodicity = data.periodic() ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER;
        m_record.rationality = geometry->rational() ? KSV3_BS_RATIONALITY_RAT : KSV3_BS_RATIONALITY_NON_RAT;
        m_record.dependence = data.dependence();
        m_record.parameterisation = data.parameterisation();
        m_record.degree = geometry->my_order() - 1;
        m_record.cp_n = geometry->n_points();
        m_record.interp_n = static_cast<std::int32_t>(data.conditions().size());
        m_record.interp_types = m_types.data();
        m_record.interp_parameters = m_parameters.data();
        m_now.state = &m_record;
        m_now.knot_count = geometry->n_knots();
        m_now.generates_surfaces = !data.generated_surfaces().empty();
    }
    curve_state(const curve_state&) = delete;
    curve_state& operator=(const curve_state&) = delete;

    const KSV3_bs_data& record() const noexcept { return m_record; }
    const KSV3_bs_curve_now& now() const noexcept { return m_now; }

private:
    std::vector<KSV3_bs_itype> m_types;
    std::vector<double> m_parameters;
    KSV3_bs_data m_record;
    KSV3_bs_curve_now m_now;
};

} // namespace

void KSV3_graph_api::spline_added(KSV3_g_node& node, KSV3_partition& working)
{
    node.set_worse_output_status(node.ksv_status());
    if (static_cast<std::int32_t>(node.fixed_type(false)) <= 2 && working.resolved_state())
        working.set_counted_constraints(KSV3_constraint_count::not_counted);
    else
        idim_sys().initialise();
    freedom_added(&node);
}

KSV3_basic_g_node* KSV3_graph_api::add_spline_g(void* application, KSV3_bs_data* data, KSV3_bs_status* status,
                                                KSV_csc_bs_data* extended, KSV3_interp_conditions_strategy* strategy)
{
    clear_bad_masks(data, extended);
    const auto answer = [status](KSV3_bs_status s) {
        if (status != nullptr)
            *status = s;
    };
    if (data == nullptr || (extended == nullptr) != (strategy == nullptr)) {
        answer(KSV3_BS_STATUS_BAD_DATA);
        return nullptr;
    }
    KSV3_bs_check_context context;
    context.extended = extended != nullptr;
    context.splines_29 = idim_sys().splines_29();
    context.is_point = is_point_node;
    const KSV3_bs_status valid = validate_new_spline(data, context);
    answer(valid);
    if (valid != KSV3_BS_STATUS_OK)
        return nullptr;

    m_graph->collapse_partitions();
    KSV3_partition& working = *m_graph->default_application_working_partition();
    KSV3_ksv3_globals* globals = working.globals();
    KSV3_g_node* node = nullptr;
    if (application != nullptr) {
        node = new KSV3_g_node(globals, application, working.unknown_list(), KSV3_GT_SPLINE_CURVE, system_frustum());
    } else {
        auto geometry = std::make_unique<KSV3_geometry>(
            globals, nullptr, KSV3_internal_handle(new KSV3_internal_spline_curve(globals)), KSV3_GT_SPLINE_CURVE,
            nullptr);
        node = new KSV3_g_node(globals, working.unknown_list(), std::move(geometry));
    }
    KSV3_spline_g_node_data& spline = *node->spline_g_node();
    spline.set_data_mask(data->data_mask);
    if (strategy != nullptr)
        spline.set_strategy(strategy->create_copy());
    else
        spline.set_strategy(std::make_unique<KSV3_interp_spline_solver>());
    answer(spline.apply_record(*data, extended));

    spline_added(*node, working);
    return node;
}

KSV3_basic_g_node* KSV3_graph_api::add_spline_surface_g(void* application, KSV3_bs_surface_data* data,
                                                        KSV3_bs_status* status)
{
    const KSV3_bs_status valid = validate_new_spline_surface(data);
    if (status != nullptr)
        *status = valid;
    if (valid != KSV3_BS_STATUS_OK)
        return nullptr;
    m_graph->collapse_partitions();
    KSV3_partition& working = *m_graph->default_application_working_partition();
    auto* node = new KSV3_g_node(working.globals(), application, working.unknown_list(), KSV3_GT_SPLINE_SURFACE,
                                 system_frustum());
    // The solver keeps the surface itself, with or without the host's object.
    if (application == nullptr)
        node->geometry()->set_cache(std::make_unique<KSV3_spline_surface_geom>(node->geometry(), nullptr));
    const KSV3_bs_status applied = node->spline_surface_g_node()->apply_record(*data);
    if (status != nullptr)
        *status = applied;
    spline_added(*node, working);
    return node;
}

KSV3_bs_status KSV3_graph_api::enquire_spline(KSV3_basic_g_node* node, KSV3_bs_data* data, KSV_csc_bs_data* extended)
{
    clear_bad_masks(data, extended);
    if (node == nullptr || data == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* curve = node_of_type(node, KSV3_GT_SPLINE_CURVE);
    if (curve == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    if (!bs_pointer_check(*data))
        return KSV3_BS_STATUS_BAD_DATA;
    const KSV3_spline_g_node_data& spline = *curve->spline_g_node();
    const curve_state state(spline);
    const KSV3_bs_status allowed = check_spline_enquiry(data, state.record());
    if (allowed != KSV3_BS_STATUS_OK)
        return allowed;
    spline.fill_record(*data);
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status KSV3_graph_api::enquire_spline_surface(KSV3_basic_g_node* node, KSV3_bs_surface_data* data)
{
    if (node == nullptr || data == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* surface = node_of_type(node, KSV3_GT_SPLINE_SURFACE);
    if (surface == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    const std::uint32_t m = data->data_mask;
    if (((m & KSV3_BS_SURFACE_CP_VECTORS) != 0 && data->cp_vectors == nullptr) ||
        ((m & KSV3_BS_SURFACE_CP_WEIGHTS) != 0 && data->cp_weights == nullptr) ||
        ((m & KSV3_BS_SURFACE_U_KNOT_VECTOR) != 0 && data->u_knot_vector == nullptr) ||
        ((m & KSV3_BS_SURFACE_V_KNOT_VECTOR) != 0 && data->v_knot_vector == nullptr))
        return KSV3_BS_STATUS_BAD_DATA;
    surface->spline_surface_g_node()->fill_record(*data);
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status KSV3_graph_api::update_spline(KSV3_basic_g_node* node, KSV3_bs_data* data, KSV_csc_bs_data* extended)
{
    if (node != nullptr && node->gnode() != nullptr)
        if (KSV3_set_g_node* set = node->gnode()->set())
            set->update_cache(false, false);
    clear_bad_masks(data, extended);
    if (node == nullptr || data == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* curve = node_of_type(node, KSV3_GT_SPLINE_CURVE);
    if (curve == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    KSV3_spline_g_node_data& spline = *curve->spline_g_node();
    if (extended == nullptr && spline.in_update_callback())
        return spline.apply_in_update_callback(*data);
    if (data->data_mask != 0 || (extended != nullptr && extended->data_mask != 0)) {
        KSV3_bs_check_context context;
        context.extended = extended != nullptr;
        context.splines_29 = idim_sys().splines_29();
        context.is_point = is_point_node;
        KSV3_bs_status valid = KSV3_BS_STATUS_OK;
        {
            const curve_state state(spline);
            valid = validate_spline_update(data, state.now(), context);
        }
        if (valid != KSV3_BS_STATUS_OK || !bs_pointer_check(*data))
            return KSV3_BS_STATUS_BAD_DATA;
        m_graph->collapse_partitions();
        idim_sys().initialise();
    }
    return spline.apply_record(*data, extended);
}

KSV3_bs_status KSV3_graph_api::update_spline_surface(KSV3_basic_g_node* node, KSV3_bs_surface_data* data)
{
    if (node == nullptr || data == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* surface = node_of_type(node, KSV3_GT_SPLINE_SURFACE);
    if (surface == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    m_graph->collapse_partitions();
    KSV3_spline_surface_g_node_data& spline = *surface->spline_surface_g_node();
    if (data->data_mask != 0) {
        const KSV3_geometry& geometry = *surface->geometry();
        KSV3_bs_surface_data current{};
        current.data_mask = spline.data_mask();
        current.u_periodicity = geometry.u_periodic() ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER;
        current.v_periodicity = geometry.v_periodic() ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER;
        current.rationality = geometry.surface_rational() ? KSV3_BS_RATIONALITY_RAT : KSV3_BS_RATIONALITY_NON_RAT;
        current.u_degree = geometry.my_u_order() - 1;
        current.v_degree = geometry.my_v_order() - 1;
        current.u_cp_n = geometry.n_ucp();
        current.v_cp_n = geometry.n_vcp();
        if (validate_spline_surface_update(data, current) != KSV3_BS_STATUS_OK)
            return KSV3_BS_STATUS_BAD_DATA;
    }
    idim_sys().initialise();
    return spline.apply_record(*data);
}

KSV3_bs_status KSV3_graph_api::spline_evaluator(KSV3_basic_g_node* node, double t, int n, KSV3_discontinuity_side side,
                                                double* out)
{
    if (node == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* curve = node_of_type(node, KSV3_GT_SPLINE_CURVE);
    if (curve == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    // The host's curve and the solver's own both keep their B-spline in the
    // geometry's data.
    const KSV3_spline_curve* spline = curve->geometry()->spline_curve();
    return spline != nullptr && spline->external_evaluate(t, n, out, side) ? KSV3_BS_STATUS_OK
                                                                           : KSV3_BS_STATUS_BAD_DATA;
}

KSV3_bs_status KSV3_graph_api::spline_discontinuities(KSV3_basic_g_node* node, int level, int* count,
                                                      double* parameters)
{
    if (node == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* curve = node_of_type(node, KSV3_GT_SPLINE_CURVE);
    if (curve == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    KSV3_geometry& geometry = *curve->geometry();
    if (level < 1 || level >= geometry.my_order() - 1)
        return KSV3_BS_STATUS_BAD_DATA;
    int found = 0;
    std::vector<double> values;
    geometry.spline_discontinuities(level, &found, &values);
    if (count != nullptr)
        *count = found;
    if (parameters != nullptr)
        std::copy(values.begin(), values.end(), parameters);
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status KSV3_graph_api::spline_parameter_limits(KSV3_basic_g_node* node, double* low, double* high)
{
    if (node == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* curve = node_of_type(node, KSV3_GT_SPLINE_CURVE);
    if (curve == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    curve->geometry()->parametric_curve_limits(low, high);
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status KSV3_graph_api::spline_surface_evaluator(KSV3_basic_g_node* node, double u, double v, int n,
                                                        KSV3_discontinuity_side u_side,
                                                        KSV3_discontinuity_side v_side, double* out)
{
    if (node == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* surface = node_of_type(node, KSV3_GT_SPLINE_SURFACE);
    if (surface == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    if (n < 0 || n > 2 || out == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_vec_3d values[6];
    surface->geometry()->uv_evaluator(u, v, &values[0], n >= 1 ? &values[1] : nullptr, n >= 1 ? &values[2] : nullptr,
                                      n == 2 ? &values[3] : nullptr, n == 2 ? &values[4] : nullptr,
                                      n == 2 ? &values[5] : nullptr, u_side, v_side, false, true);
    const int written = (n + 1) * (n + 2) / 2;
    for (int i = 0; i < written; ++i) {
        out[3 * i] = values[i].x;
        out[3 * i + 1] = values[i].y;
        out[3 * i + 2] = values[i].z;
    }
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status KSV3_graph_api::spline_surface_discontinuities(KSV3_basic_g_node* node, int u_level, int v_level,
                                                              int* u_count, int* v_count, double* u_parameters,
                                                              double* v_parameters)
{
    if (node == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* surface = node_of_type(node, KSV3_GT_SPLINE_SURFACE);
    if (surface == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    if (u_level <= 0 && v_level <= 0)
        return KSV3_BS_STATUS_BAD_DATA;
    int nu = 0;
    int nv = 0;
    std::vector<double> us;
    std::vector<double> vs;
    surface->geometry()->spline_surface_discontinuities(u_level, v_level, &nu, &nv, &us, &vs);
    if (u_count != nullptr)
        *u_count = nu;
    if (v_count != nullptr)
        *v_count = nv;
    if (u_parameters != nullptr)
        std::copy(us.begin(), us.end(), u_parameters);
    if (v_parameters != nullptr)
        std::copy(vs.begin(), vs.end(), v_parameters);
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status KSV3_graph_api::spline_surface_parameter_limits(KSV3_basic_g_node* node, double* u_low,
                                                               double* u_high, double* v_low, double* v_high)
{
    if (node == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* surface = node_of_type(node, KSV3_GT_SPLINE_SURFACE);
    if (surface == nullptr)
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    KSV3_parametric_type u_type{};
    KSV3_parametric_type v_type{};
    surface->geometry()->uv_limits(&u_type, u_low, u_high, &v_type, v_low, v_high);
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status KSV3_graph_api::transform_spline(KSV3_basic_g_node* node, const double (*matrix)[4])
{
    if (node == nullptr || matrix == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_g_node* view = node->gnode();
    if (view == nullptr || (view->type() != KSV3_GT_SPLINE_CURVE && view->type() != KSV3_GT_SPLINE_SURFACE))
        return KSV3_BS_STATUS_NOT_A_SPLINE;
    double rows[3][4];
    rows_3x4(matrix, rows);
    if (view->type() == KSV3_GT_SPLINE_CURVE)
        view->geometry()->transform_curve(rows);
    else
        view->geometry()->transform_surface(rows);
    return KSV3_BS_STATUS_OK;
}
