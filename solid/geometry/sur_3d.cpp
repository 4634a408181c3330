#include "solid/geometry/sur_3d.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/ray_3d.h"

#include <cmath>

namespace {
// A tangent or a cross product no longer than this has no direction.
constexpr double floating_point_limit = 2.220446049250313e-15;
} // namespace

// The meeting of a line (o, d) and a surface: with e1 and e2 unit
// perpendiculars of d, P lies on the line exactly when (P - o)·e1 and
// (P - o)·e2 both vanish.
class KSV3_ray_sur_int_data : public KSV3_nr2_data {
public:
    KSV3_ray_sur_int_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_ray_3d* line, const KSV3_sur_3d* surface)
        : KSV3_nr2_data(g, info), m_e1(line->dir()->orthogonal(g)),
          m_e2(normal(g, cross(m_e1.vec_3d(), line->dir()->vec_3d()))), m_line(line), m_surface(surface)
    {
        KSV3_parametric_type types[2];
        double lower[2];
        double upper[2];
        surface->uv_limits(&types[0], &lower[0], &upper[0], &types[1], &lower[1], &upper[1]);
        for (int i = 0; i < 2; ++i)
            parameter[i].set_range(lower[i], upper[i], types[i] == KSV3_PARAMETRIC_PERIODIC);
    }

    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u, double v) override
    {
        KSV3_vec_3d p;
        KSV3_vec_3d pu;
        KSV3_vec_3d pv;
        m_surface->uv_evaluator(globals(), u, v, &p, &pu, &pv, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                                KSV3_DS_NO_DISCONTINUITY);
        const KSV3_vec_3d offset = p - m_line->point();
        *f1 = dot(offset, m_e1.vec_3d());
        *f2 = dot(offset, m_e2.vec_3d());
        *a = dot(pu, m_e1.vec_3d());
        *b = dot(pv, m_e1.vec_3d());
        *c = dot(pu, m_e2.vec_3d());
        *d = dot(pv, m_e2.vec_3d());
        return true;
    }
    bool converged(double f1, double f2) const override { return both_below(f1, f2, globals()->linear_accuracy()); }
    bool acceptable(double f1, double f2) const override { return both_below(f1, f2, globals()->resabs()); }

private:
    static bool both_below(double f1, double f2, double tolerance)
    {
        return std::fabs(f1) < tolerance && std::fabs(f2) < tolerance;
    }

    KSV3_dir_3d m_e1;
    KSV3_dir_3d m_e2;
    const KSV3_ray_3d* m_line;
    const KSV3_sur_3d* m_surface;
};

bool KSV3_sur_3d::relax_ray(KSV3_g3_globals* g, const KSV3_ray_3d* line, double us, double vs, double* u, double* v,
                            KSV3_nr_info* info, KSV3_current_accuracy accuracy) const
{
    KSV3_ray_sur_int_data data(g, info, line, this);
    return KSV3_newton_raphson(u, v, &data, us, vs, accuracy);
}

bool KSV3_sur_3d::intersect_ray(KSV3_g3_globals* g, const KSV3_ray_3d* line, double us, double vs, double* u, double* v,
                                KSV3_nr_info* info, KSV3_current_accuracy accuracy) const
{
    if (relax_ray(g, line, us, vs, u, v, info, accuracy))
        return true;
    *u = us;
    *v = vs;
    return false;
}

KSV3_geometry_type KSV3_sur_3d::type() const
{
    return KSV3_GT_PARAMETRIC_SURFACE;
}

KSV3_geometry_type KSV3_ssf_3d::type() const
{
    return KSV3_GT_SPLINE_SURFACE;
}

bool KSV3_sur_3d::unit_tangents(KSV3_g3_globals* g, double u, double v, KSV3_dir_3d* tu, KSV3_dir_3d* tv) const
{
    KSV3_vec_3d pu;
    KSV3_vec_3d pv;
    uv_evaluator(g, u, v, nullptr, &pu, &pv, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
    return normal(pu, tu) >= floating_point_limit && normal(pv, tv) >= floating_point_limit;
}

bool KSV3_sur_3d::surface_normal_uv_vector(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* normal) const
{
    KSV3_dir_3d tu;
    KSV3_dir_3d tv;
    if (!unit_tangents(g, u, v, &tu, &tv))
        return false;
    *normal = cross(tu.vec_3d(), tv.vec_3d());
    return true;
}

bool KSV3_sur_3d::surface_normal_uv(KSV3_g3_globals* g, double u, double v, KSV3_dir_3d* normal) const
{
    KSV3_dir_3d tu;
    KSV3_dir_3d tv;
    if (!unit_tangents(g, u, v, &tu, &tv))
        return false;
    return common_normal(g, tu, tv, normal) > floating_point_limit;
}

bool KSV3_sur_3d::parasurf_derivatives(KSV3_g3_globals* g, const KSV3_parameters& parameters, KSV3_dir_3d* tu,
                                       KSV3_vec_3d* tu_u, KSV3_vec_3d* tu_v, KSV3_dir_3d* tv, KSV3_vec_3d* tv_u,
                                       KSV3_vec_3d* tv_v, KSV3_dir_3d* n, KSV3_vec_3d* n_u, KSV3_vec_3d* n_v) const
{
    KSV3_vec_3d pu;
    KSV3_vec_3d pv;
    KSV3_vec_3d puu;
    KSV3_vec_3d puv;
    KSV3_vec_3d pvv;
    uv_evaluator(g, parameters.u_parameter(), parameters.v_parameter(), nullptr, &pu, &pv, &puu, &puv, &pvv,
                 parameters.u_side(), parameters.v_side());
    KSV3_dir_3d t_u;
    const double lu = normal(pu, &t_u);
    if (lu < floating_point_limit)
        return false;
    KSV3_dir_3d t_v;
    const double lv = normal(pv, &t_v);
    if (lv < floating_point_limit)
        return false;
    KSV3_dir_3d normal_dir;
    const double s = common_normal(g, t_u, t_v, &normal_dir);
    if (s < floating_point_limit)
        return false;

    // d(unit p) = (w - t (t·w)) / |p| along the derivative w of p.
    const KSV3_vec_3d dtu_u = KSV3_unit_vector_derivative(t_u, lu, puu);
    const KSV3_vec_3d dtu_v = KSV3_unit_vector_derivative(t_u, lu, puv);
    const KSV3_vec_3d dtv_u = KSV3_unit_vector_derivative(t_v, lv, puv);
    const KSV3_vec_3d dtv_v = KSV3_unit_vector_derivative(t_v, lv, pvv);
    // n is the unit vector of tu × tv, whose derivative is the product rule's.
    const KSV3_vec_3d w_u = cross(dtu_u, t_v.vec_3d()) + cross(t_u.vec_3d(), dtv_u);
    const KSV3_vec_3d w_v = cross(dtu_v, t_v.vec_3d()) + cross(t_u.vec_3d(), dtv_v);

    if (tu != nullptr)
        *tu = t_u;
    if (tu_u != nullptr)
        *tu_u = dtu_u;
    if (tu_v != nullptr)
        *tu_v = dtu_v;
    if (tv != nullptr)
        *tv = t_v;
    if (tv_u != nullptr)
        *tv_u = dtv_u;
    if (tv_v != nullptr)
        *tv_v = dtv_v;
    if (n != nullptr)
        *n = normal_dir;
    if (n_u != nullptr)
        *n_u = KSV3_unit_vector_derivative(normal_dir, s, w_u);
    if (n_v != nullptr)
        *n_v = KSV3_unit_vector_derivative(normal_dir, s, w_v);
    return true;
}

void KSV3_sur_3d::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                            KSV3_parametric_type* v_type, double* v_lower, double* v_upper) const
{
    if (m_geometry != nullptr)
        m_geometry->uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}

void KSV3_sur_3d::uv_evaluator(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                               KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                               KSV3_discontinuity_side v_side) const
{
    if (m_geometry != nullptr)
        m_geometry->uv_evaluator(u, v, p, pu, pv, puu, puv, pvv, u_side, v_side, true, true);
}
