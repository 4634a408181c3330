#include "solid/geometry/swp_3d.h"

#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/parametric_derivatives.h"
#include "solid/graph/help_point.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double parameter_resolution = 2.220446049250313e-15;
} // namespace

KSV3_swp_3d::KSV3_swp_3d(KSV3_geometry* geometry) : m_geometry(geometry)
{
    if (geometry != nullptr)
        m_direction = geometry->sweep_direction();
}

double KSV3_swp_3d::parametric_step_factor(double s, double step, KSV3_discontinuity_side side, int* index) const
{
    if (m_geometry == nullptr || !m_geometry->can_have_discontinuity() || m_geometry->cache() == nullptr)
        return 2.0;
    const KSV3_discontinuity_data* data = m_geometry->cache()->discons();
    if (data == nullptr || data->count() == 0)
        return 2.0;
    return ::parametric_step_factor(*this, s, step, side, index, *data);
}

KSV3_geometry_type KSV3_swp_3d::type() const
{
    return KSV3_GT_SWEEP_SURFACE;
}

KSV3_geometry_type KSV3_sws_3d::type() const
{
    return KSV3_GT_SWEEP_SPLINE_SURFACE;
}

bool KSV3_swp_3d::surface_normal_vector(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_vec_3d* normal_vector) const
{
    KSV3_vec_3d w1;
    curve_evaluator(g, help->parameter(), nullptr, &w1, nullptr, nullptr, KSV3_DS_UPPER);
    *normal_vector = cross(m_direction.vec_3d(), w1);
    return true;
}

bool KSV3_swp_3d::surface_normal(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_dir_3d* direction) const
{
    KSV3_vec_3d w1;
    KSV3_dir_3d tangent;
    parametric_derivatives(*this, g, help->parameter(), nullptr, &w1, nullptr, &tangent, nullptr, nullptr,
                           KSV3_DS_UPPER);
    *direction = common_normal(g, tangent, m_direction);
    return length(w1) > g->linear_accuracy();
}

void KSV3_swp_3d::curve_evaluator(KSV3_g3_globals*, double s, KSV3_vec_3d* w, KSV3_vec_3d* w1, KSV3_vec_3d* w2,
                                  KSV3_vec_3d* w3, KSV3_discontinuity_side side) const
{
    sweep_evaluator(s, w, w1, w2, w3, side, true);
}

void KSV3_swp_3d::sweep_evaluator(double s, KSV3_vec_3d* w, KSV3_vec_3d* w1, KSV3_vec_3d* w2, KSV3_vec_3d* w3,
                                  KSV3_discontinuity_side side, bool flag) const
{
    m_geometry->sweep_evaluator(s, w, w1, w2, w3, side, flag, true);
}

KSV3_parametric_type KSV3_swp_3d::parametric_limits(double* lower, double* upper) const
{
    return m_geometry->cache()->sweep_limits(lower, upper);
}

double KSV3_swp_3d::parametric_accuracy() const
{
    double lower = 0.0;
    double upper = 0.0;
    parametric_limits(&lower, &upper);
    return std::max({upper - lower, std::fabs(lower), std::fabs(upper)}) * parameter_resolution;
}

KSV3_dir_3d KSV3_swp_3d::sweep_orthogonal_direction(KSV3_g3_globals*) const
{
    double lower = 0.0;
    double upper = 0.0;
    parametric_limits(&lower, &upper);
    KSV3_vec_3d w1;
    sweep_evaluator(lower, nullptr, &w1, nullptr, nullptr, KSV3_DS_UPPER, false);
    const KSV3_vec_3d& d = m_direction.vec_3d();
    KSV3_dir_3d result;
    normal(cross(d, cross(w1, d)), &result);
    return result;
}

bool KSV3_swp_3d::profile_derivatives(KSV3_g3_globals* g, double s, KSV3_vec_3d* w, KSV3_vec_3d* w1, KSV3_vec_3d* w2,
                                      KSV3_dir_3d* tangent, KSV3_vec_3d* tangent1, KSV3_discontinuity_side side) const
{
    KSV3_dir_3d t;
    parametric_derivatives(*this, g, s, w, w1, w2, &t, tangent1, nullptr, side);
    if (tangent == nullptr)
        return true;
    *tangent = t;
    return length(cross(t.vec_3d(), m_direction.vec_3d())) >= g->resnor();
}

bool KSV3_swp_3d::sweep_frame(KSV3_g3_globals* g, double s, KSV3_dir_3d* n, KSV3_dir_3d* m, KSV3_vec_3d* x,
                              KSV3_vec_3d* y, KSV3_discontinuity_side side) const
{
    KSV3_dir_3d tangent;
    KSV3_vec_3d turn;
    profile_derivatives(g, s, nullptr, nullptr, nullptr, &tangent, &turn, side);
    const KSV3_vec_3d& d = m_direction.vec_3d();
    if (length(cross(tangent.vec_3d(), d)) < g->resnor())
        return false;
    *n = common_normal(g, tangent, m_direction);
    if (m != nullptr)
        *m = common_normal(g, m_direction, *n);
    if (x != nullptr)
        *x = cross(turn, d);
    if (y != nullptr)
        *y = turn - dot(turn, d) * d;
    return true;
}

KSV3_vec_3d KSV3_swp_3d::sweep_special_point(KSV3_g3_globals* g, bool away) const
{
    // The evaluation uses the transforms as they stand, whatever it changes.
    const KSV3_at_status saved = g->apply_transforms();
    const KSV3_at_status saved_last = g->last_apply_transforms();
    double lower = 0.0;
    double upper = 0.0;
    parametric_limits(&lower, &upper);
    KSV3_vec_3d first;
    sweep_evaluator(lower, &first, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
    KSV3_vec_3d result = first;
    if (away) {
        for (int k = 5; k <= 9; ++k) {
            sweep_evaluator(lower + k / 12.0 * (upper - lower), &result, nullptr, nullptr, nullptr,
                            KSV3_DS_NO_DISCONTINUITY, false);
            if (length(result - first) > g->resabs())
                break;
        }
    }
    g->set_last_apply_transforms(saved_last);
    g->set_apply_transforms(saved);
    return result;
}

bool KSV3_swp_3d::profile_straight(KSV3_g3_globals* g, const KSV3_vec_3d& v) const
{
    double lower = 0.0;
    double upper = 0.0;
    parametric_limits(&lower, &upper);
    return g->resnor() / ((upper - lower) * (upper - lower)) > length(v);
}

bool sweep_normal_frame(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, KSV3_dir_3d* n, KSV3_dir_3d* m)
{
    if (length(cross(a.vec_3d(), b.vec_3d())) < g->resnor())
        return false;
    *n = common_normal(g, a, b);
    if (m != nullptr)
        *m = common_normal(g, b, *n);
    return true;
}

bool sweep_normal_frame(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, KSV3_dir_3d* n, KSV3_dir_3d* m,
                        const KSV3_vec_3d& w, KSV3_vec_3d* w_cross_b, KSV3_vec_3d* w_across_b)
{
    if (!sweep_normal_frame(g, a, b, n, m))
        return false;
    const KSV3_vec_3d& d = b.vec_3d();
    if (w_cross_b != nullptr)
        *w_cross_b = cross(w, d);
    if (w_across_b != nullptr)
        *w_across_b = w - dot(w, d) * d;
    return true;
}
