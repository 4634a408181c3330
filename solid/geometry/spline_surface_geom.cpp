#include "solid/geometry/spline_surface_geom.h"

#include "solid/foundation/bs3_arrays.h"
#include "solid/foundation/geo_3d.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/bs3_surface.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"

#include <algorithm>
#include <cmath>

namespace {

// The rounding limit of the periodic wrap.
constexpr double wrap_rounding = 2.220446049250313e-15;

double map_into_range(double t, KSV3_parametric_type type, double lower, double upper)
{
    if (type != KSV3_PARAMETRIC_PERIODIC)
        return std::clamp(t, lower, upper);
    const double range = upper - lower;
    double d = std::fmod(t - lower, range);
    if (d <= -wrap_rounding)
        d += range;
    return lower + d;
}

void set_basis(KSV3_bs3_basis_funcs& basis, bool periodic, int order, int count, const std::vector<double>& knots)
{
    basis.set(order - 1, knots.empty() ? 0 : order + count, knots.empty() ? nullptr : knots.data());
    basis.periodic(periodic ? 1 : 0);
}

// The interior knots of a basis repeated at least minimum times.
std::vector<double> repeated_knots(const KSV3_bs3_basis_funcs& basis, int minimum)
{
    std::vector<double> values(basis.nknots());
    int count = 0;
    basis.knot_multiplicity(minimum, KSV3_bs3_basis_funcs::INTERIOR_KNOTS, count, values.data(), nullptr);
    values.resize(count);
    return values;
}

KSV3_bs3_parameter sided(double t, KSV3_discontinuity_side side)
{
    return KSV3_bs3_parameter(t,
                              side == KSV3_DS_LOWER ? KSV3_bs3_parameter::LOWER_SIDE : KSV3_bs3_parameter::UPPER_SIDE);
}

} // namespace

KSV3_spline_surface_geom::KSV3_spline_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
    : KSV3_geom_cache(geometry, host), m_u_type(KSV3_PARAMETRIC_BOUNDED), m_v_type(KSV3_PARAMETRIC_BOUNDED)
{
}

KSV3_spline_surface_geom::~KSV3_spline_surface_geom() = default;

void KSV3_spline_surface_geom::update_spline_surface_geometry(bool u_periodic, bool v_periodic, bool rational,
                                                              int u_order, int v_order, int u_count, int v_count,
                                                              const std::vector<KSV3_vec_3d>& points,
                                                              const std::vector<double>& weights,
                                                              const std::vector<double>& u_knots,
                                                              const std::vector<double>& v_knots)
{
    m_u_type = u_periodic ? KSV3_PARAMETRIC_PERIODIC : KSV3_PARAMETRIC_BOUNDED;
    m_v_type = v_periodic ? KSV3_PARAMETRIC_PERIODIC : KSV3_PARAMETRIC_BOUNDED;
    m_rational = rational;
    if (m_surface)
        m_surface->clear();
    else
        m_surface = std::make_unique<KSV3_bs3_surface>();
    set_basis(m_surface->u_basis(), u_periodic, u_order, u_count, u_knots);
    set_basis(m_surface->v_basis(), v_periodic, v_order, v_count, v_knots);
    std::vector<KSV3_bs3_wvec> net;
    net.reserve(static_cast<std::size_t>(u_count) * v_count);
    for (int k = 0; k < u_count * v_count; ++k)
        net.emplace_back(KSV3_bs3_evec(points[k].x, points[k].y, points[k].z), weights[k]);
    m_surface->set_cp(net.data());
    if (!u_knots.empty()) {
        m_u_lower = u_knots[u_order - 1];
        m_u_upper = u_knots[u_knots.size() - u_order];
    }
    if (!v_knots.empty()) {
        m_v_lower = v_knots[v_order - 1];
        m_v_upper = v_knots[v_knots.size() - v_order];
    }
    get_parametric_discontinuities();
    update_cache(false, false);
}

bool KSV3_spline_surface_geom::u_periodic() const
{
    return m_u_type == KSV3_PARAMETRIC_PERIODIC;
}

bool KSV3_spline_surface_geom::v_periodic() const
{
    return m_v_type == KSV3_PARAMETRIC_PERIODIC;
}

// The knots of full multiplicity in each direction, mapped into range.
void KSV3_spline_surface_geom::get_parametric_discontinuities()
{
    if (!m_surface)
        return;
    KSV3_geometry* g = geometry();
    std::vector<double> u_values = repeated_knots(m_surface->u_basis(), m_surface->u_basis().degree());
    std::vector<double> v_values = repeated_knots(m_surface->v_basis(), m_surface->v_basis().degree());
    m_u_discontinuities = mapped_uv_discontinuity_data(g, true, m_u_type, std::move(u_values), m_u_upper, m_u_lower,
                                                       m_v_lower);
    m_v_discontinuities = mapped_uv_discontinuity_data(g, false, m_v_type, std::move(v_values), m_v_upper, m_v_lower,
                                                       m_u_lower);
}

int KSV3_spline_surface_geom::my_u_order() const
{
    return m_surface ? m_surface->u_basis().degree() + 1 : 0;
}

int KSV3_spline_surface_geom::my_v_order() const
{
    return m_surface ? m_surface->v_basis().degree() + 1 : 0;
}

int KSV3_spline_surface_geom::n_ucp() const
{
    return m_surface ? m_surface->net().rows() : 0;
}

int KSV3_spline_surface_geom::n_vcp() const
{
    return m_surface ? m_surface->net().columns() : 0;
}

KSV3_vec_3d KSV3_spline_surface_geom::my_surface_control_point(int u_index, int v_index, bool) const
{
    const double w = my_weight(u_index, v_index);
    if (!(w > 0.0))
        return KSV3_vec_3d(0, 0, 0);
    const KSV3_bs3_wvec& p = m_surface->net()(u_index, v_index);
    return KSV3_vec_3d(p.X / w, p.Y / w, p.Z / w);
}

double KSV3_spline_surface_geom::my_weight(int u_index, int v_index) const
{
    return m_surface ? m_surface->net()(u_index, v_index).W : 0.0;
}

double KSV3_spline_surface_geom::my_u_knot(int index) const
{
    return m_surface ? m_surface->u_basis().knots()[index] : 0.0;
}

double KSV3_spline_surface_geom::my_v_knot(int index) const
{
    return m_surface ? m_surface->v_basis().knots()[index] : 0.0;
}

double KSV3_spline_surface_geom::u_parameter_map_into_range(double u) const
{
    return map_into_range(u, m_u_type, m_u_lower, m_u_upper);
}

double KSV3_spline_surface_geom::v_parameter_map_into_range(double v) const
{
    return map_into_range(v, m_v_type, m_v_lower, m_v_upper);
}

void KSV3_spline_surface_geom::spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count,
                                                              int* v_count, std::vector<double>* u_parameters,
                                                              std::vector<double>* v_parameters)
{
    if (!m_surface)
        return;
    *u_parameters = repeated_knots(m_surface->u_basis(), m_surface->u_basis().degree() - u_continuity + 1);
    *v_parameters = repeated_knots(m_surface->v_basis(), m_surface->v_basis().degree() - v_continuity + 1);
    *u_count = static_cast<int>(u_parameters->size());
    *v_count = static_cast<int>(v_parameters->size());
}

// Homogeneous points take the matrix as they are: a weight w carries the
// translation w t with it.
void KSV3_spline_surface_geom::transform_surface(const KSV3_matrix_3x4& matrix)
{
    if (!m_surface)
        return;
    const double m[4][4] = {{matrix[0][0], matrix[0][1], matrix[0][2], matrix[0][3]},
                            {matrix[1][0], matrix[1][1], matrix[1][2], matrix[1][3]},
                            {matrix[2][0], matrix[2][1], matrix[2][2], matrix[2][3]},
                            {0, 0, 0, 1}};
    m_surface->transform(m);
}

void KSV3_spline_surface_geom::update_spline_surface_cache()
{
    const KSV3_transform_3d transform = geometry()->transform();
    KSV3_matrix_3x4 m;
    KSV3_transform_matrix_rows(transform, m);
    transform_surface(m);
}

void KSV3_spline_surface_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                         KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    *u_type = m_u_type;
    *u_lower = m_u_lower;
    *u_upper = m_u_upper;
    *v_type = m_v_type;
    *v_lower = m_v_lower;
    *v_upper = m_v_upper;
}

void KSV3_spline_surface_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                            KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                            KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side, bool, bool)
{
    if (!m_surface)
        return;
    const KSV3_temp_apply_transforms untransformed(geometry()->globals(), KSV3_AT_STATUS_0);
    u = u_parameter_map_into_range(u);
    v = v_parameter_map_into_range(v);
    const int order = duu != nullptr || duv != nullptr || dvv != nullptr ? 2 : du != nullptr || dv != nullptr ? 1 : 0;
    KSV3_bs3_evec values[6];
    m_surface->evaluate(sided(u, u_side), sided(v, v_side), order, values);
    KSV3_vec_3d* outputs[6] = {point, du, dv, duu, duv, dvv};
    for (int k = 0; k < (order + 1) * (order + 2) / 2; ++k)
        if (outputs[k] != nullptr)
            *outputs[k] = KSV3_vec_3d(values[k].x, values[k].y, values[k].z);
}
