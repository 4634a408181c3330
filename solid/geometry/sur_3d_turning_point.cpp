// Turning points between a parametric surface and another geometry: pairs at
// which the distance is stationary, so that the chord is normal to both (or,
// where it vanishes, the tangent spaces are parallel). Each pairing is a
// small Newton system in the surface's (u, v) and, where needed, the other
// geometry's parameters:
//   point:    the chord c = Q - P is normal to tu and tv;
//   line:     the normal n is across the line and the line meets the normal
//             line at P (its offset along d x n vanishes);
//   plane:    tu and tv are across the plane normal;
//   curve:    the chord is normal to tu and tv and the curve tangent is
//             across n;
//   surface:  the chord is normal to A's tangents and B's tangents are across
//             A's normal.
// Cylinders and spheres are searched on their axis or centre and then
// offset by their radius. Residuals that are lengths are divided by the
// model size, the largest side of the box round the geometries, so that
// every residual is judged on the scale of a direction.

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/parametric_derivatives.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sur_3d.h"
#include "solid/geometry/swp_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>

namespace {

// A residual or model size below this is zero.
constexpr double floating_point_limit = 2.220446049250313e-15;

// How a point or line search ended.
enum class search_end { converged, at_bound, failed };

// The surface point, its first derivatives and its unit frame with the
// frame's derivatives in u and v.
struct surface_frame {
    KSV3_vec_3d p, pu, pv;
    KSV3_dir_3d tu, tv, n;
    KSV3_vec_3d tu_u, tu_v, tv_u, tv_v, n_u, n_v;

    // False when a tangent has no length or the tangents are parallel.
    bool evaluate(KSV3_g3_globals* g, const KSV3_sur_3d& s, double u, double v, int u_side, int v_side)
    {
        const auto su = static_cast<KSV3_discontinuity_side>(u_side);
        const auto sv = static_cast<KSV3_discontinuity_side>(v_side);
        s.uv_evaluator(g, u, v, &p, &pu, &pv, nullptr, nullptr, nullptr, su, sv);
        const KSV3_2_parameters at(u, v, su, sv);
        return s.parasurf_derivatives(g, at, &tu, &tu_u, &tu_v, &tv, &tv_u, &tv_v, &n, &n_u, &n_v);
    }
};

// The search ranges of (u, v) by the periodic and bounded convention.
void set_surface_ranges(const KSV3_sur_3d& s, KSV3_nr_parameter* u, KSV3_nr_parameter* v)
{
    KSV3_parametric_type ut, vt;
    double ul, uu, vl, vu;
    s.uv_limits(&ut, &ul, &uu, &vt, &vl, &vu);
    u->set_range(ul, uu, ut == KSV3_PARAMETRIC_PERIODIC);
    v->set_range(vl, vu, vt == KSV3_PARAMETRIC_PERIODIC);
}

// The search range of a curve parameter.
void set_curve_range(const KSV3_geo_3d& curve, KSV3_nr_parameter* t)
{
    double lo = 0.0;
    double hi = 0.0;
    const KSV3_parametric_type type = curve.parametric_limits(&lo, &hi);
    t->set_range(lo, hi, type == KSV3_PARAMETRIC_PERIODIC);
}

// The largest side of the box round the geometries (and an extra point).
double model_size(KSV3_g3_globals* g, const KSV3_geo_3d& a, const KSV3_geo_3d* b, const KSV3_vec_3d* point)
{
    KSV3_geometry_box box(&g->resolutions(), false);
    a.add_to_box(&box);
    if (b != nullptr)
        b->add_to_box(&box);
    if (point != nullptr)
        box.add(*point);
    return box.valid() ? box.max_side() : 0.0;
}

bool all_below(const double* r, int n, double tolerance)
{
    for (int i = 0; i < n; ++i)
        if (!(std::fabs(r[i]) < tolerance))
            return false;
    return true;
}

// The fraction of a (u, v) step that reaches the surface's next
// discontinuity; 2.0 for a surface without a solver geometry.
double surface_step_factor(const KSV3_sur_3d& surface, double u, double v, double du, double dv, int u_side, int v_side)
{
    const KSV3_geometry* geometry = surface.geometry();
    if (geometry == nullptr)
        return 2.0;
    return geometry->parasurface_step_factor(u, v, du, dv, static_cast<KSV3_discontinuity_side>(u_side),
                                             static_cast<KSV3_discontinuity_side>(v_side));
}

// Two residuals in (u, v) of one surface, every parameter on the upper side.
class KSV3_sur_tp2_data : public KSV3_nr2_data {
public:
    KSV3_sur_tp2_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_sur_3d& surface)
        : KSV3_nr2_data(g, info), m_surface(surface)
    {
        set_surface_ranges(surface, &parameter[0], &parameter[1]);
    }
    double step_factor(double u, double v, double du, double dv) const override
    {
        return surface_step_factor(m_surface, u, v, du, dv, parameter[0].side, parameter[1].side);
    }

protected:
    bool frame_at(surface_frame* f, double u, double v) const
    {
        return f->evaluate(globals(), m_surface, u, v, parameter[0].side, parameter[1].side);
    }

    const KSV3_sur_3d& m_surface;
};

// Residuals that are cosines of angles: converged at the floating-point
// limit, acceptable within the angular resolution.
class KSV3_sur_tp2_angle_data : public KSV3_sur_tp2_data {
public:
    using KSV3_sur_tp2_data::KSV3_sur_tp2_data;
    bool converged(double f1, double f2) const override
    {
        const double r[2] = {f1, f2};
        return all_below(r, 2, floating_point_limit);
    }
    bool acceptable(double f1, double f2) const override
    {
        const double r[2] = {f1, f2};
        return all_below(r, 2, globals()->resnor());
    }
};

} // namespace

// The chord to a fixed point normal to both tangents.
class KSV3_poi_sur_tp_data : public KSV3_sur_tp2_data {
public:
    KSV3_poi_sur_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_vec_3d* point, const KSV3_sur_3d& surface)
        : KSV3_sur_tp2_data(g, info, surface), m_point(point)
    {
    }
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u, double v) override
    {
        surface_frame f;
        if (!frame_at(&f, u, v))
            return false;
        const KSV3_vec_3d chord = *m_point - f.p;
        *f1 = dot(chord, f.tu.vec_3d());
        *f2 = dot(chord, f.tv.vec_3d());
        *a = dot(chord, f.tu_u) - dot(f.tu.vec_3d(), f.pu);
        *b = dot(chord, f.tu_v) - dot(f.tu.vec_3d(), f.pv);
        *c = dot(chord, f.tv_u) - dot(f.tv.vec_3d(), f.pu);
        *d = dot(chord, f.tv_v) - dot(f.tv.vec_3d(), f.pv);
        return true;
    }
    bool converged(double f1, double f2) const override
    {
        const double r[2] = {f1, f2};
        return all_below(r, 2, globals()->linear_accuracy());
    }
    bool acceptable(double f1, double f2) const override
    {
        const double r[2] = {f1, f2};
        return all_below(r, 2, globals()->resabs());
    }

private:
    const KSV3_vec_3d* m_point;
};

// The surface normal across the line, and the line through the normal line.
class KSV3_ray_sur_tp_data : public KSV3_sur_tp2_angle_data {
public:
    KSV3_ray_sur_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_ray_3d& line, const KSV3_sur_3d& surface)
        : KSV3_sur_tp2_angle_data(g, info, surface), m_origin(line.point()), m_direction(line.dir()->vec_3d()),
          m_size(model_size(g, surface, nullptr, &m_origin))
    {
    }
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u, double v) override
    {
        surface_frame f;
        if (m_size < floating_point_limit || !frame_at(&f, u, v))
            return false;
        const KSV3_vec_3d w = cross(m_direction, f.n.vec_3d());
        const KSV3_vec_3d offset = m_origin - f.p;
        const KSV3_vec_3d across = cross(offset, m_direction);
        *f1 = dot(m_direction, f.n.vec_3d());
        *f2 = dot(offset, w) / m_size;
        *a = dot(m_direction, f.n_u);
        *b = dot(m_direction, f.n_v);
        *c = (dot(across, f.n_u) - dot(w, f.pu)) / m_size;
        *d = (dot(across, f.n_v) - dot(w, f.pv)) / m_size;
        return true;
    }

private:
    KSV3_vec_3d m_origin;
    KSV3_vec_3d m_direction;
    double m_size;
};

// Both tangents across the plane normal.
class KSV3_pla_sur_tp_data : public KSV3_sur_tp2_angle_data {
public:
    KSV3_pla_sur_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_pla_3d& plane, const KSV3_sur_3d& surface)
        : KSV3_sur_tp2_angle_data(g, info, surface), m_normal(plane.dir()->vec_3d())
    {
    }
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u, double v) override
    {
        surface_frame f;
        if (!frame_at(&f, u, v))
            return false;
        *f1 = dot(f.tu.vec_3d(), m_normal);
        *f2 = dot(f.tv.vec_3d(), m_normal);
        *a = dot(f.tu_u, m_normal);
        *b = dot(f.tu_v, m_normal);
        *c = dot(f.tv_u, m_normal);
        *d = dot(f.tv_v, m_normal);
        return true;
    }

private:
    KSV3_vec_3d m_normal;
};

// Unknowns u and v on a surface and t along a curve: the ranges, the
// convergence tests and the step shortening that the searches of a surface
// against a curve share.
template <class Curve> class surface_curve_data : public KSV3_nr3_data {
public:
    surface_curve_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_sur_3d& surface, const Curve& curve)
        : KSV3_nr3_data(g, info), m_surface(surface), m_curve(curve), m_size(model_size(g, surface, &curve, nullptr))
    {
        set_surface_ranges(surface, &parameter[0], &parameter[1]);
        set_curve_range(curve, &parameter[2]);
    }
    bool converged(const vector& r) const override
    {
        const double v[3] = {r[0], r[1], r[2]};
        return all_below(v, 3, floating_point_limit);
    }
    bool acceptable(const vector& r) const override
    {
        const double v[3] = {r[0], r[1], r[2]};
        return all_below(v, 3, globals()->resnor());
    }
    // The nearer of the surface's and the curve's discontinuities.
    double step_factor(const vector& x, const vector& step) const override
    {
        return std::min(
            surface_step_factor(m_surface, x[0], x[1], step[0], step[1], parameter[0].side, parameter[1].side),
            m_curve.parametric_step_factor(x[2], step[2], static_cast<KSV3_discontinuity_side>(parameter[2].side),
                                           nullptr));
    }

protected:
    const KSV3_sur_3d& m_surface;
    const Curve& m_curve;
    double m_size;
};

// The chord normal to the surface tangents and the curve tangent across the
// surface normal; unknowns u, v and the curve's t.
class KSV3_sur_pc_tp_data : public surface_curve_data<KSV3_geo_3d> {
public:
    using surface_curve_data::surface_curve_data;
    bool evaluate(vector& r, matrix& jacobian, const vector& x) override
    {
        surface_frame f;
        if (m_size < floating_point_limit ||
            !f.evaluate(globals(), m_surface, x[0], x[1], parameter[0].side, parameter[1].side))
            return false;
        KSV3_vec_3d point, first, tangent_first;
        KSV3_dir_3d tangent;
        if (!parametric_derivatives(m_curve, globals(), x[2], &point, &first, nullptr, &tangent, &tangent_first,
                                    nullptr, static_cast<KSV3_discontinuity_side>(parameter[2].side)))
            return false;
        const KSV3_vec_3d chord = point - f.p;
        const KSV3_vec_3d& t = tangent.vec_3d();
        const KSV3_vec_3d& tu = f.tu.vec_3d();
        const KSV3_vec_3d& tv = f.tv.vec_3d();
        r[0] = dot(chord, tu) / m_size;
        r[1] = dot(chord, tv) / m_size;
        r[2] = dot(f.n.vec_3d(), t);
        jacobian(0, 0) = (dot(chord, f.tu_u) - dot(tu, f.pu)) / m_size;
        jacobian(0, 1) = (dot(chord, f.tu_v) - dot(tu, f.pv)) / m_size;
        jacobian(0, 2) = dot(tu, first) / m_size;
        jacobian(1, 0) = (dot(chord, f.tv_u) - dot(tv, f.pu)) / m_size;
        jacobian(1, 1) = (dot(chord, f.tv_v) - dot(tv, f.pv)) / m_size;
        jacobian(1, 2) = dot(tv, first) / m_size;
        jacobian(2, 0) = dot(t, f.n_u);
        jacobian(2, 1) = dot(t, f.n_v);
        jacobian(2, 2) = dot(f.n.vec_3d(), tangent_first);
        return true;
    }
};

// A turning point between a surface (u, v) and a sweep (s): the surface
// tangents across the sweep normal N, and the chord across the in-surface
// direction M = unit(N x D), scaled by the size of the pair's box.
class KSV3_sur_swp_tp_data : public surface_curve_data<KSV3_swp_3d> {
public:
    using surface_curve_data::surface_curve_data;
    bool evaluate(vector& r, matrix& jacobian, const vector& x) override
    {
        surface_frame f;
        if (m_size < floating_point_limit ||
            !f.evaluate(globals(), m_surface, x[0], x[1], parameter[0].side, parameter[1].side))
            return false;
        KSV3_vec_3d w, w1, turn;
        KSV3_dir_3d tangent;
        const KSV3_dir_3d& direction = *m_curve.dir();
        m_curve.profile_derivatives(globals(), x[2], &w, &w1, nullptr, nullptr, nullptr,
                                    static_cast<KSV3_discontinuity_side>(parameter[2].side));
        m_curve.profile_derivatives(globals(), x[2], nullptr, nullptr, nullptr, &tangent, &turn,
                                    static_cast<KSV3_discontinuity_side>(parameter[2].side));
        if (tangent.parallel(globals(), direction, KSV3_current_accuracy(), nullptr, 0.0))
            return false;
        const KSV3_vec_3d& d = direction.vec_3d();
        KSV3_dir_3d n;
        const double a = normal(cross(tangent.vec_3d(), d), &n);
        const KSV3_vec_3d dn = KSV3_unit_vector_derivative(n, a, cross(turn, d));
        KSV3_dir_3d m;
        const double b = normal(cross(n.vec_3d(), d), &m);
        const KSV3_vec_3d dm = KSV3_unit_vector_derivative(m, b, cross(dn, d));
        const KSV3_vec_3d& tu = f.tu.vec_3d();
        const KSV3_vec_3d& tv = f.tv.vec_3d();
        const KSV3_vec_3d chord = f.p - w;
        r[0] = dot(tu, n.vec_3d());
        r[1] = dot(tv, n.vec_3d());
        r[2] = dot(chord, m.vec_3d()) / m_size;
        jacobian(0, 0) = dot(n.vec_3d(), f.tu_u);
        jacobian(0, 1) = dot(n.vec_3d(), f.tu_v);
        jacobian(0, 2) = dot(tu, dn);
        jacobian(1, 0) = dot(n.vec_3d(), f.tv_u);
        jacobian(1, 1) = dot(n.vec_3d(), f.tv_v);
        jacobian(1, 2) = dot(tv, dn);
        jacobian(2, 0) = dot(m.vec_3d(), f.pu) / m_size;
        jacobian(2, 1) = dot(m.vec_3d(), f.pv) / m_size;
        jacobian(2, 2) = (dot(chord, dm) - dot(m.vec_3d(), w1)) / m_size;
        return true;
    }
};

// The chord normal to A's tangents and B's tangents across A's normal;
// unknowns ua, va, ub, vb.
class KSV3_sur_sur_tp_data : public KSV3_nr4_data {
public:
    KSV3_sur_sur_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_sur_3d& a, const KSV3_sur_3d& b)
        : KSV3_nr4_data(g, info), m_a(a), m_b(b), m_size(model_size(g, a, &b, nullptr))
    {
        set_surface_ranges(a, &parameter[0], &parameter[1]);
        set_surface_ranges(b, &parameter[2], &parameter[3]);
    }
    bool evaluate(vector& r, matrix& jacobian, const vector& x) override
    {
        surface_frame fa;
        surface_frame fb;
        if (m_size < floating_point_limit ||
            !fa.evaluate(globals(), m_a, x[0], x[1], parameter[0].side, parameter[1].side) ||
            !fb.evaluate(globals(), m_b, x[2], x[3], parameter[2].side, parameter[3].side))
            return false;
        const KSV3_vec_3d chord = fa.p - fb.p;
        const KSV3_vec_3d& tu = fa.tu.vec_3d();
        const KSV3_vec_3d& tv = fa.tv.vec_3d();
        const KSV3_vec_3d& n = fa.n.vec_3d();
        const KSV3_vec_3d& su = fb.tu.vec_3d();
        const KSV3_vec_3d& sv = fb.tv.vec_3d();
        r[0] = dot(chord, tu) / m_size;
        r[1] = dot(chord, tv) / m_size;
        r[2] = dot(su, n);
        r[3] = dot(sv, n);
        jacobian(0, 0) = (dot(tu, fa.pu) + dot(chord, fa.tu_u)) / m_size;
        jacobian(0, 1) = (dot(tu, fa.pv) + dot(chord, fa.tu_v)) / m_size;
        jacobian(0, 2) = -dot(tu, fb.pu) / m_size;
        jacobian(0, 3) = -dot(tu, fb.pv) / m_size;
        jacobian(1, 0) = (dot(tv, fa.pu) + dot(chord, fa.tv_u)) / m_size;
        jacobian(1, 1) = (dot(tv, fa.pv) + dot(chord, fa.tv_v)) / m_size;
        jacobian(1, 2) = -dot(tv, fb.pu) / m_size;
        jacobian(1, 3) = -dot(tv, fb.pv) / m_size;
        jacobian(2, 0) = dot(su, fa.n_u);
        jacobian(2, 1) = dot(su, fa.n_v);
        jacobian(2, 2) = dot(n, fb.tu_u);
        jacobian(2, 3) = dot(n, fb.tu_v);
        jacobian(3, 0) = dot(sv, fa.n_u);
        jacobian(3, 1) = dot(sv, fa.n_v);
        jacobian(3, 2) = dot(n, fb.tv_u);
        jacobian(3, 3) = dot(n, fb.tv_v);
        return true;
    }
    bool converged(const vector& r) const override
    {
        const double v[4] = {r[0], r[1], r[2], r[3]};
        return all_below(v, 4, floating_point_limit);
    }
    bool acceptable(const vector& r) const override
    {
        const double v[4] = {r[0], r[1], r[2], r[3]};
        return all_below(v, 4, globals()->resnor());
    }

    // The nearer of the two surfaces' discontinuities.
    double step_factor(const vector& x, const vector& step) const override
    {
        return std::min(surface_step_factor(m_a, x[0], x[1], step[0], step[1], parameter[0].side, parameter[1].side),
                        surface_step_factor(m_b, x[2], x[3], step[2], step[3], parameter[2].side, parameter[3].side));
    }

private:
    const KSV3_sur_3d& m_a;
    const KSV3_sur_3d& m_b;
    double m_size;
};

namespace {

// Runs a two-residual search from (u0, v0): converged, stopped at a bound
// (the solver's (u, v) kept), or failed ((u, v) put back to the start).
search_end run_search(KSV3_nr2_data* data, double u0, double v0, double* u, double* v)
{
    if (KSV3_newton_raphson(u, v, data, u0, v0, KSV3_current_accuracy()))
        return search_end::converged;
    if (data->stopped_at_bound())
        return search_end::at_bound;
    *u = u0;
    *v = v0;
    return search_end::failed;
}

// A point or line search's end is taken when converged, or at a bound when
// the solve serves the assembly manager.
bool accepted(KSV3_g3_globals* g, search_end end)
{
    return end == search_end::converged || (end == search_end::at_bound && g->solving_for_lnk());
}

} // namespace

bool KSV3_sur_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                                KSV3_nr_data_manager* manager) const
{
    double u0 = 0.0;
    double v0 = 0.0;
    h1->uv_parameters(&u0, &v0);
    double u = u0;
    double v = v0;
    bool found = false;

    switch (other.type()) {
    case KSV3_GT_POINT: {
        const KSV3_vec_3d q = *other.vec();
        KSV3_poi_sur_tp_data data(g, info, &q, *this);
        found = accepted(g, run_search(&data, u0, v0, &u, &v));
        if (found) {
            h3->set_uv_values(u, v);
            h4->set_value(q);
        }
        break;
    }
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN: {
        KSV3_ray_sur_tp_data data(g, info, *other.ray(), *this);
        found = accepted(g, run_search(&data, u0, v0, &u, &v));
        if (found) {
            KSV3_vec_3d p;
            uv_evaluator(g, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
            h3->set_uv_values(u, v);
            h4->set_value(other.ray()->projected_vec(g, p));
        }
        break;
    }
    case KSV3_GT_PLANE: {
        // Only a success counts: a bound result is not taken.
        KSV3_pla_sur_tp_data data(g, info, *other.pla(), *this);
        found = KSV3_newton_raphson(&u, &v, &data, u0, v0, KSV3_current_accuracy());
        if (found) {
            KSV3_vec_3d p;
            uv_evaluator(g, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
            h3->set_uv_values(u, v);
            h4->set_value(other.pla()->projected_vec(g, p));
        }
        break;
    }
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE: {
        // The surface point nearest the axis or centre, then the position's
        // own turning point with the cylinder or sphere for the other end.
        search_end end = search_end::failed;
        if (other.type() == KSV3_GT_CYLINDER) {
            KSV3_ray_sur_tp_data data(g, info, *other.ray(), *this);
            end = run_search(&data, u0, v0, &u, &v);
        } else {
            const KSV3_vec_3d q = *other.vec();
            KSV3_poi_sur_tp_data data(g, info, &q, *this);
            end = run_search(&data, u0, v0, &u, &v);
        }
        found = accepted(g, end);
        if (found) {
            KSV3_vec_3d p;
            uv_evaluator(g, u, v, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
            const KSV3_pos_3d position(p);
            KSV3_value_help_point on_position(g, position);
            on_position.set_value(p);
            KSV3_value_help_point out_position(g, position);
            position.turning_point(g, &on_position, other, h2, &out_position, h4, info, false, nullptr);
            h3->set_uv_values(u, v);
        }
        break;
    }
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_ISO_PARAMETER_CURVE: {
        KSV3_sur_pc_tp_data data(g, info, *this, other);
        const double start_values[3] = {u0, v0, h2->parameter()};
        const KSV3_nr3_data::vector start(start_values, 3);
        KSV3_nr3_data::vector x = start;
        found = KSV3_newton_raphson(g, x, &data, start);
        // A curve stopped at its bound is taken, unless the curve is an
        // iso-parameter curve, whose bound is the surface's edge.
        if (!found && data.stopped_at_bound() && other.type() != KSV3_GT_ISO_PARAMETER_CURVE)
            found = true;
        if (found) {
            h3->set_uv_values(x[0], x[1]);
            h4->set_value(x[2]);
        }
        break;
    }
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE: {
        // A manager keeps the first record it is given for the whole series.
        std::unique_ptr<KSV3_sur_sur_tp_data> own;
        KSV3_nr4_data* data = nullptr;
        if (manager != nullptr && manager->data() != nullptr) {
            data = static_cast<KSV3_nr4_data*>(manager->data());
        } else {
            own = std::make_unique<KSV3_sur_sur_tp_data>(g, info, *this, *other.sur());
            data = own.get();
            if (manager != nullptr)
                manager->set_data(own.release());
        }
        double ub = 0.0;
        double vb = 0.0;
        h2->uv_parameters(&ub, &vb);
        const double start_values[4] = {u0, v0, ub, vb};
        const KSV3_nr4_data::vector start(start_values, 4);
        KSV3_nr4_data::vector x = start;
        found = KSV3_newton_raphson(x, data, start);
        if (found) {
            h3->set_uv_values(x[0], x[1]);
            h4->set_uv_values(x[2], x[3]);
        }
        break;
    }
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE: {
        const KSV3_swp_3d& sweep = *other.swp();
        KSV3_sur_swp_tp_data data(g, info, *this, sweep);
        const double start_values[3] = {u0, v0, h2->parameter()};
        const KSV3_nr3_data::vector start(start_values, 3);
        KSV3_nr3_data::vector x = start;
        // A bound result is never taken here.
        found = KSV3_newton_raphson(g, x, &data, start);
        if (found) {
            h3->set_uv_values(x[0], x[1]);
            h4->set_value(x[2]);
            KSV3_vec_3d p;
            uv_evaluator(g, x[0], x[1], &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_UPPER, KSV3_DS_UPPER);
            KSV3_vec_3d w;
            sweep.curve_evaluator(g, x[2], &w, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
            h4->set_value(KSV3_ray_3d(w, *sweep.dir()).projected_vec(g, p));
        }
        break;
    }
    default:
        found = other.turning_point(g, h2, *this, h1, h4, h3, info, flag, nullptr);
        break;
    }
    // The edges, when the caller asked to hear of bound results.
    if (!found && info != nullptr && info->report_bound_stop) {
        found = boundary_turning_point(g, h1, other, h2, h3, h4, info);
        if (!found && other.sur() != nullptr)
            found = other.sur()->boundary_turning_point(g, h2, *this, h1, h4, h3, info);
    }
    return found;
}
