#include "solid/geometry/sur_3d.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/parameters.h"

namespace {
// A tangent or a cross product no longer than this has no direction.
constexpr double floating_point_limit = 2.220446049250313e-15;
} // namespace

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
