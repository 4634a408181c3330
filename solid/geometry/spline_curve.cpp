#include "solid/geometry/spline_curve.h"

#include "solid/foundation/bs3_arrays.h"
#include "solid/foundation/geo_3d.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/bs3_curve.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/rotation_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>

namespace {

// The rounding limit of knot comparisons and of the periodic wrap.
constexpr double knot_rounding = 2.220446049250313e-15;

double norm(const std::vector<double>& v)
{
    double sum = 0.0;
    for (double x : v)
        sum += x * x;
    return std::sqrt(sum);
}

bool knots_apart(const std::vector<double>& k1, const std::vector<double>& k2)
{
    if (k1.size() != k2.size())
        return true;
    double difference = 0.0;
    for (std::size_t i = 0; i < k1.size(); ++i)
        difference += (k1[i] - k2[i]) * (k1[i] - k2[i]);
    const double d = std::max({norm(k1) * knot_rounding, norm(k2) * knot_rounding, knot_rounding});
    return difference > d * d;
}

// A plane no host geometry is likely to lie in, until one is set.
KSV3_pla_3d initial_plane()
{
    const KSV3_vec_3d point(-1, 2, -3);
    const KSV3_vec_3d normal = point / length(point);
    return KSV3_pla_3d(point, KSV3_dir_3d(&normal));
}

} // namespace

bool KSV3_equal_knots(const std::vector<double>& k1, const std::vector<double>& k2)
{
    return !knots_apart(k1, k2);
}

double KSV3_knot_tolerance(const std::vector<double>& k)
{
    return norm(k) * knot_rounding;
}

KSV3_spline_curve::KSV3_spline_curve(KSV3_g3_globals* globals)
    : m_globals(globals), m_para_type(KSV3_PARAMETRIC_BOUNDED), m_plane(initial_plane())
{
}

KSV3_spline_curve::KSV3_spline_curve(KSV3_g3_globals* globals, KSV3_geometry* owner, const KSV3_spline_curve& other)
    : m_globals(globals), m_para_type(other.m_para_type), m_rational(other.m_rational),
      m_curve(other.m_curve ? std::make_unique<KSV3_bs3_curve>(*other.m_curve) : nullptr), m_lower(other.m_lower),
      m_upper(other.m_upper), m_parameters_scaled(other.m_parameters_scaled), m_scaling_factor(other.m_scaling_factor),
      m_cached_points(other.m_cached_points), m_cached_knots(other.m_cached_knots), m_plane(other.m_plane)
{
    if (other.m_discontinuities)
        get_parametric_discontinuities(owner);
}

KSV3_spline_curve::~KSV3_spline_curve() = default;

void KSV3_spline_curve::update_spline_geometry(KSV3_geometry* owner, bool periodic, bool rational, bool, int order,
                                               int count, const std::vector<KSV3_vec_3d>& points,
                                               const std::vector<double>& weights, const std::vector<double>& knots)
{
    m_para_type = periodic ? KSV3_PARAMETRIC_PERIODIC : KSV3_PARAMETRIC_BOUNDED;
    m_rational = rational;
    if (m_curve)
        m_curve->clear();
    else
        m_curve = std::make_unique<KSV3_bs3_curve>();
    const int degree = order - 1;
    m_curve->bf().set(degree, knots.empty() ? 0 : order + count, knots.empty() ? nullptr : knots.data());
    m_curve->bf().periodic(periodic ? 1 : 0);
    std::vector<KSV3_bs3_wvec> homogeneous;
    homogeneous.reserve(count);
    for (int i = 0; i < count; ++i)
        homogeneous.emplace_back(KSV3_bs3_evec(points[i].x, points[i].y, points[i].z), weights[i]);
    m_curve->set_cp(homogeneous.data());
    if (!knots.empty()) {
        m_lower = knots[degree];
        m_upper = knots[knots.size() - degree - 1];
    }
    if (std::fabs(m_upper - m_lower) > 100) {
        m_scaling_factor = std::fabs(m_upper - m_lower);
        m_parameters_scaled = true;
    }
    get_parametric_discontinuities(owner);
    for (auto& copy : m_cached_points)
        copy.resize(count, KSV3_vec_3d(0, 0, 0));
    for (auto& copy : m_cached_knots)
        copy.resize(order + count, 0.0);
}

void KSV3_spline_curve::get_parametric_discontinuities(KSV3_geometry* owner)
{
    m_discontinuities.reset();
    if (!m_curve || m_curve->bf().nknots() == 0)
        return;
    int count = 0;
    std::vector<double> values(m_curve->bf().nknots());
    m_curve->bf().knot_multiplicity(m_curve->bf().degree(), KSV3_bs3_basis_funcs::INTERIOR_KNOTS, count, values.data(),
                                    nullptr);
    if (count > 0)
        m_discontinuities = std::make_unique<KSV3_discontinuity_data>(owner, m_para_type, count, values.data(), m_upper,
                                                                      m_lower, owner->parametric_accuracy());
}

double KSV3_spline_curve::map_into_range(double t) const
{
    if (m_para_type != KSV3_PARAMETRIC_PERIODIC)
        return std::clamp(t, m_lower, m_upper);
    const double range = m_upper - m_lower;
    double d = std::fmod(t - m_lower, range);
    if (d <= -knot_rounding)
        d += range;
    return m_lower + d;
}

std::vector<KSV3_bs3_evec> KSV3_spline_curve::derivatives(double t, int count, KSV3_discontinuity_side side) const
{
    std::vector<KSV3_bs3_evec> out(count + 1);
    m_curve->evaluate(KSV3_bs3_parameter(map_into_range(t), side == KSV3_DS_LOWER ? KSV3_bs3_parameter::LOWER_SIDE
                                                                                  : KSV3_bs3_parameter::UPPER_SIDE),
                      count, out.data());
    return out;
}

void KSV3_spline_curve::evaluate(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                 KSV3_vec_3d* third, KSV3_discontinuity_side side) const
{
    if (!m_curve)
        return;
    const int wanted = third != nullptr ? 3 : second != nullptr ? 2 : first != nullptr ? 1 : 0;
    const std::vector<KSV3_bs3_evec> out = derivatives(t, wanted, side);
    KSV3_vec_3d* outputs[4] = {point, first, second, third};
    for (int k = 0; k <= wanted; ++k)
        if (outputs[k] != nullptr)
            *outputs[k] = KSV3_vec_3d(out[k].x, out[k].y, out[k].z);
}

bool KSV3_spline_curve::external_evaluate(double t, int k, double* values, KSV3_discontinuity_side side) const
{
    if (values == nullptr || k < 0)
        return false;
    std::fill(values, values + 3 * (k + 1), 0.0);
    if (!m_curve)
        return true;
    const std::vector<KSV3_bs3_evec> out = derivatives(t, std::min(k, m_curve->bf().degree()), side);
    for (std::size_t i = 0; i < out.size(); ++i) {
        values[3 * i] = out[i].x;
        values[3 * i + 1] = out[i].y;
        values[3 * i + 2] = out[i].z;
    }
    return true;
}

KSV3_parametric_type KSV3_spline_curve::limits(double* lower, double* upper) const
{
    if (lower != nullptr)
        *lower = m_lower;
    if (upper != nullptr)
        *upper = m_upper;
    return m_para_type;
}

double KSV3_spline_curve::basis_function_evaluator(int i, double t) const
{
    if (!m_curve)
        return 0.0;
    const KSV3_bs3_basis_funcs& basis = m_curve->bf();
    const int p = basis.degree();
    const double* k = basis.knots();
    const int last_knot = basis.nknots() - 1;
    if (i == 0 && t == k[0])
        return 1.0;
    if (i == basis.ncp() - 1 && t == k[last_knot])
        return 1.0;
    if (t < k[i] || t >= k[i + p + 1])
        return 0.0;
    std::vector<double> n(p + 1);
    for (int j = 0; j <= p; ++j)
        n[j] = k[i + j] <= t && t < k[i + j + 1] ? 1.0 : 0.0;
    for (int q = 1; q <= p; ++q) {
        for (int j = 0; j + q <= p; ++j) {
            const double left = n[j] == 0.0 ? 0.0 : (t - k[i + j]) / (k[i + j + q] - k[i + j]) * n[j];
            const double right =
                n[j + 1] == 0.0 ? 0.0 : (k[i + j + q + 1] - t) / (k[i + j + q + 1] - k[i + j + 1]) * n[j + 1];
            n[j] = left + right;
        }
    }
    return n[0];
}

int KSV3_spline_curve::knot_multiplicity(double value, double tolerance) const
{
    if (!m_curve)
        return 0;
    const KSV3_bs3_basis_funcs& basis = m_curve->bf();
    return static_cast<int>(std::count_if(basis.knots(), basis.knots() + basis.nknots(),
                                          [&](double k) { return std::fabs(k - value) <= tolerance; }));
}

void KSV3_spline_curve::spline_discontinuities(int continuity, int* count, std::vector<double>* values) const
{
    *count = 0;
    values->clear();
    if (!m_curve)
        return;
    const KSV3_bs3_basis_funcs& basis = m_curve->bf();
    values->resize(basis.nknots());
    basis.knot_multiplicity(basis.degree() - continuity + 1, KSV3_bs3_basis_funcs::INTERIOR_KNOTS, *count,
                            values->data(), nullptr);
    values->resize(*count);
}

std::vector<double> KSV3_spline_curve::knot_vector() const
{
    if (!m_curve)
        return {};
    const KSV3_bs3_basis_funcs& basis = m_curve->bf();
    return std::vector<double>(basis.knots(), basis.knots() + basis.nknots());
}

double KSV3_spline_curve::my_knot(int i) const
{
    return m_curve ? m_curve->bf().knot(i) : 0.0;
}

double KSV3_spline_curve::my_weight(int i) const
{
    return m_curve ? m_curve->cp(i).W : 0.0;
}

int KSV3_spline_curve::my_order() const
{
    return m_curve ? m_curve->bf().degree() + 1 : 0;
}

int KSV3_spline_curve::n_points() const
{
    return m_curve ? m_curve->ncp() : 0;
}

int KSV3_spline_curve::n_knots() const
{
    return m_curve ? m_curve->ncp() + m_curve->bf().degree() + 1 : 0;
}

KSV3_vec_3d KSV3_spline_curve::my_control_point(int i) const
{
    if (!m_curve || !(m_curve->cp(i).W > 0.0))
        return KSV3_vec_3d(0, 0, 0);
    const KSV3_bs3_wvec& c = m_curve->cp(i);
    return KSV3_vec_3d(c.X / c.W, c.Y / c.W, c.Z / c.W);
}

void KSV3_spline_curve::update_control_point(int i, const KSV3_vec_3d& point)
{
    if (!m_curve)
        return;
    const double w = m_curve->cp(i).W;
    m_curve->cp(i) = KSV3_bs3_wvec(KSV3_bs3_evec(point.x, point.y, point.z), w);
}

void KSV3_spline_curve::update_weight(int i, double weight)
{
    if (!m_curve)
        return;
    const KSV3_vec_3d point = my_control_point(i);
    m_curve->cp(i) = KSV3_bs3_wvec(KSV3_bs3_evec(point.x, point.y, point.z), weight);
}

void KSV3_spline_curve::update_knot_vector(const std::vector<double>& knots)
{
    if (!m_curve)
        return;
    KSV3_bs3_basis_funcs& basis = m_curve->bf();
    const int n = std::min(basis.nknots(), static_cast<int>(knots.size()));
    for (int i = 0; i < n; ++i)
        basis.knot(i) = knots[i];
    basis.reset_cache();
}

void KSV3_spline_curve::cache_data(copy_kind k)
{
    std::vector<KSV3_vec_3d>& points = m_cached_points[k];
    points.resize(n_points());
    for (int i = 0; i < n_points(); ++i)
        points[i] = my_control_point(i);
    m_cached_knots[k] = knot_vector();
}

void KSV3_spline_curve::replace_control_point(int i, std::vector<KSV3_vec_3d>& copy, bool swap)
{
    if (!m_curve || i < 0 || i >= static_cast<int>(copy.size()))
        return;
    const KSV3_vec_3d replaced = my_control_point(i);
    update_control_point(i, copy[i]);
    if (swap)
        copy[i] = replaced;
}

void KSV3_spline_curve::undo_control_point(int i, bool swap)
{
    replace_control_point(i, m_cached_points[undo_copy], swap);
}

void KSV3_spline_curve::undo_control_point_last_step(int i, bool swap)
{
    replace_control_point(i, m_cached_points[last_step_copy], swap);
}

void KSV3_spline_curve::undo_control_point_to_normal(int i)
{
    replace_control_point(i, m_cached_points[normal_copy], false);
}

void KSV3_spline_curve::replace_knots(std::vector<double>& copy, bool swap)
{
    std::vector<double> replaced = knot_vector();
    update_knot_vector(copy);
    if (swap)
        copy = std::move(replaced);
}

void KSV3_spline_curve::undo_knot_vector(bool swap)
{
    replace_knots(m_cached_knots[undo_copy], swap);
}

void KSV3_spline_curve::undo_knot_vector_last_step()
{
    replace_knots(m_cached_knots[last_step_copy], true);
}

void KSV3_spline_curve::undo_knot_vector_to_normal()
{
    replace_knots(m_cached_knots[normal_copy], false);
}

KSV3_spline_curve::copy_kind KSV3_spline_curve::copy_for(int status) noexcept
{
    return status == 3 ? jiggled_copy : status == 4 ? jiggled_dim_copy : normal_copy;
}

bool KSV3_spline_curve::knots_differ(int status_a, int status_b) const
{
    return knots_apart(m_cached_knots[copy_for(status_a)], m_cached_knots[copy_for(status_b)]);
}

bool KSV3_spline_curve::has_changed(bool flag, const KSV3_transform_3d& transform) const
{
    const double accuracy = m_globals->g3_partition_globals()->linear_accuracy();
    const copy_kind kind = flag ? last_step_copy : undo_copy;
    const std::vector<KSV3_vec_3d>& points = m_cached_points[kind];
    for (int i = 0; i < n_points(); ++i) {
        KSV3_vec_3d p = my_control_point(i);
        transform.apply(p);
        if (i >= static_cast<int>(points.size()) || distance_to_vec(p, points[i]) > accuracy)
            return true;
    }
    const std::vector<double> knots = knot_vector();
    const std::vector<double>& kept = m_cached_knots[kind];
    for (std::size_t i = 0; i < knots.size(); ++i)
        if (i >= kept.size() || std::fabs(knots[i] - kept[i]) > accuracy)
            return true;
    return false;
}

bool KSV3_spline_curve::control_points_differ_res(int status_a, int status_b, double tolerance,
                                                  KSV3_geometry* owner) const
{
    auto transform_of = [&](int status) {
        const KSV3_temp_apply_transforms scope(owner->globals(), static_cast<KSV3_at_status>(status));
        return owner->transform();
    };
    const KSV3_transform_3d ta = transform_of(status_a);
    const KSV3_transform_3d tb = transform_of(status_b);
    const std::vector<KSV3_vec_3d>& a = m_cached_points[copy_for(status_a)];
    const std::vector<KSV3_vec_3d>& b = m_cached_points[copy_for(status_b)];
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        KSV3_vec_3d pa = a[i];
        KSV3_vec_3d pb = b[i];
        ta.apply(pa);
        tb.apply(pb);
        if (distance_to_vec(pa, pb) > tolerance)
            return true;
    }
    return false;
}

void KSV3_spline_curve::update_plane(const KSV3_pla_3d& plane, const KSV3_transform_3d& transform)
{
    const KSV3_transform_3d back = transform.inverse();
    KSV3_vec_3d point = plane.point();
    back.apply(point);
    const KSV3_vec_3d normal = back.rot() * plane.dir()->vec_3d();
    m_plane = KSV3_pla_3d(point, KSV3_dir_3d(&normal));
}

void KSV3_spline_curve::transform_curve(const double (&matrix)[3][4])
{
    const double m[4][4] = {{matrix[0][0], matrix[0][1], matrix[0][2], matrix[0][3]},
                            {matrix[1][0], matrix[1][1], matrix[1][2], matrix[1][3]},
                            {matrix[2][0], matrix[2][1], matrix[2][2], matrix[2][3]},
                            {0, 0, 0, 1}};
    transform_by(m);
}

void KSV3_spline_curve::transform_curve(const KSV3_transform_3d& transform)
{
    double m[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
    KSV3_transform_matrix_rows(transform, m);
    transform_by(m);
}

// Homogeneous points take the matrix as they are: a weight w carries the
// translation w t with it.
void KSV3_spline_curve::transform_by(const double (&m)[4][4])
{
    if (m_curve)
        m_curve->transform(m);
    const KSV3_vec_3d p = m_plane.point();
    const KSV3_vec_3d n = m_plane.dir()->vec_3d();
    const KSV3_vec_3d point(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]);
    const KSV3_vec_3d turned(m[0][0] * n.x + m[0][1] * n.y + m[0][2] * n.z,
                             m[1][0] * n.x + m[1][1] * n.y + m[1][2] * n.z,
                             m[2][0] * n.x + m[2][1] * n.y + m[2][2] * n.z);
    const KSV3_vec_3d normal = turned / length(turned);
    m_plane = KSV3_pla_3d(point, KSV3_dir_3d(&normal));
}

void KSV3_spline_curve::save_control_points(int record)
{
    if (record < 1 || record > record_count)
        return;
    std::vector<KSV3_bs3_wvec>& points = m_records[record - 1];
    points.clear();
    for (int i = 0; i < n_points(); ++i)
        points.push_back(m_curve->cp(i));
    m_cached_knots[record - 1] = knot_vector();
    m_record_planes[record - 1] = m_plane;
}

void KSV3_spline_curve::restore_control_points(int record)
{
    if (record < 1 || record > record_count)
        return;
    const std::vector<KSV3_bs3_wvec>& points = m_records[record - 1];
    for (int i = 0; i < std::min(n_points(), static_cast<int>(points.size())); ++i)
        m_curve->cp(i) = points[i];
    update_knot_vector(m_cached_knots[record - 1]);
    m_plane = m_record_planes[record - 1];
}
