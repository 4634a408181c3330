// Turning points of the distance from a sweep surface to points, lines,
// planes, cylinders, spheres and other sweeps. A search finds the profile
// parameter of the ruling on which the turning point lies; the points are
// then placed on that ruling.
#include "solid/geometry/swp_3d.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/graph/help_point.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double float_limit = 2.220446049250313e-15;

// Profile point, derivative, the sweep normal N = unit(T x D) and its
// derivative along s.
struct ruling_frame {
    KSV3_vec_3d w;
    KSV3_vec_3d w1;
    KSV3_vec_3d n;
    KSV3_vec_3d n1;

    bool evaluate(KSV3_g3_globals* g, const KSV3_swp_3d& sweep, double s, int side)
    {
        KSV3_dir_3d tangent;
        KSV3_vec_3d turn;
        sweep.profile_derivatives(g, s, &w, &w1, nullptr, nullptr, nullptr, static_cast<KSV3_discontinuity_side>(side));
        sweep.profile_derivatives(g, s, nullptr, nullptr, nullptr, &tangent, &turn,
                                  static_cast<KSV3_discontinuity_side>(side));
        const KSV3_vec_3d& d = sweep.dir()->vec_3d();
        const KSV3_vec_3d across = cross(tangent.vec_3d(), d);
        const double size = length(across);
        if (!(size >= float_limit))
            return false;
        n = across / size;
        const KSV3_vec_3d across1 = cross(turn, d);
        n1 = (across1 - dot(n, across1) * n) / size;
        return true;
    }
};

void set_sweep_range(const KSV3_swp_3d& sweep, KSV3_nr_parameter* parameter)
{
    double lower = 0.0;
    double upper = 0.0;
    const bool periodic = sweep.parametric_limits(&lower, &upper) == KSV3_PARAMETRIC_PERIODIC;
    parameter->set_range(lower, upper, periodic);
    parameter->side = KSV3_DS_UPPER;
}

bool discontinuity_of(const KSV3_swp_3d& sweep, double s)
{
    const KSV3_geometry* geometry = sweep.geometry();
    if (geometry == nullptr || !geometry->can_have_discontinuity() || geometry->cache()->discons() == nullptr)
        return false;
    int index = 0;
    return geometry->cache()->discons()->discontinuity_at_parameter(s, &index);
}

class sweep_data : public KSV3_nr1_data {
public:
    sweep_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_swp_3d& sweep)
        : KSV3_nr1_data(g, info), m_sweep(sweep)
    {
        set_sweep_range(sweep, &parameter);
    }
    bool converged(double f) const override { return std::fabs(f) < globals()->linear_accuracy(); }
    bool acceptable(double f) const override { return std::fabs(f) < globals()->resabs(); }
    double step_factor(double s, double ds) const override
    {
        return m_sweep.parametric_step_factor(s, ds, static_cast<KSV3_discontinuity_side>(parameter.side), nullptr);
    }
    bool discontinuity_at(double s) const override { return discontinuity_of(m_sweep, s); }

protected:
    const KSV3_vec_3d& d() const { return m_sweep.dir()->vec_3d(); }

    const KSV3_swp_3d& m_sweep;
};

class sweep_point_data : public sweep_data {
public:
    sweep_point_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_vec_3d& q, const KSV3_swp_3d& sweep)
        : sweep_data(g, info, sweep), m_q(q)
    {
    }
    bool evaluate(double* f, double* df, double s) override
    {
        ruling_frame r;
        if (!r.evaluate(globals(), m_sweep, s, parameter.side))
            return false;
        KSV3_dir_3d m;
        normal(cross(d(), r.n), &m);
        *f = dot(m_q - r.w, m.vec_3d());
        *df = dot(m_q - r.w, cross(d(), r.n1)) - dot(r.w1, m.vec_3d());
        return true;
    }

private:
    KSV3_vec_3d m_q;
};

class sweep_line_data : public sweep_data {
public:
    sweep_line_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_ray_3d& line, const KSV3_swp_3d& sweep)
        : sweep_data(g, info, sweep), m_origin(line.point()), m_direction(*line.dir()),
          m_parallel(m_direction.parallel(g, *sweep.dir(), KSV3_current_accuracy(), nullptr, 0.0))
    {
    }
    bool evaluate(double* f, double* df, double s) override
    {
        ruling_frame r;
        if (!r.evaluate(globals(), m_sweep, s, parameter.side))
            return false;
        if (m_parallel) {
            *f = dot(m_origin - r.w, cross(d(), r.n));
            *df = dot(m_origin - r.w, cross(d(), r.n1)) - dot(r.w1, cross(d(), r.n));
        } else {
            *f = dot(r.n, m_direction.vec_3d());
            *df = dot(r.n1, m_direction.vec_3d());
        }
        return true;
    }
    bool converged(double f) const override
    {
        return m_parallel ? sweep_data::converged(f) : std::fabs(f) < float_limit;
    }
    bool acceptable(double f) const override
    {
        return m_parallel ? sweep_data::acceptable(f) : std::fabs(f) < globals()->resnor();
    }

private:
    KSV3_vec_3d m_origin;
    KSV3_dir_3d m_direction;
    bool m_parallel;
};

class sweep_plane_data : public sweep_data {
public:
    sweep_plane_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_pla_3d& plane, const KSV3_swp_3d& sweep)
        : sweep_data(g, info, sweep), m_normal(plane.dir()->vec_3d())
    {
    }
    bool evaluate(double* f, double* df, double s) override
    {
        ruling_frame r;
        if (!r.evaluate(globals(), m_sweep, s, parameter.side))
            return false;
        *f = dot(cross(d(), r.n), m_normal);
        *df = dot(cross(d(), r.n1), m_normal);
        return true;
    }
    bool converged(double f) const override { return std::fabs(f) < float_limit; }
    bool acceptable(double f) const override { return std::fabs(f) < globals()->resnor(); }

private:
    KSV3_vec_3d m_normal;
};

// Two sweeps A and B: with parallel rulings the profiles' common normal in
// the plane across them; with skew rulings normals across both directions.
class sw_sw_tp_data : public KSV3_nr2_data {
public:
    sw_sw_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_swp_3d& a, const KSV3_swp_3d& b)
        : KSV3_nr2_data(g, info), m_a(a), m_b(b), m_size(1.0)
    {
        set_sweep_range(a, &parameter[0]);
        set_sweep_range(b, &parameter[1]);
        KSV3_geometry_box box(&g->resolutions(), false);
        a.add_to_box(&box);
        b.add_to_box(&box);
        if (box.valid() && box.max_side() > 0.0)
            m_size = box.max_side();
    }
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double sa, double sb) override
    {
        const KSV3_dir_3d& da = *m_a.dir();
        const KSV3_dir_3d& db = *m_b.dir();
        KSV3_dir_3d ta;
        KSV3_dir_3d tb;
        m_a.profile_derivatives(globals(), sa, nullptr, nullptr, nullptr, &ta, nullptr,
                                static_cast<KSV3_discontinuity_side>(parameter[0].side));
        m_b.profile_derivatives(globals(), sb, nullptr, nullptr, nullptr, &tb, nullptr,
                                static_cast<KSV3_discontinuity_side>(parameter[1].side));
        if (ta.parallel(globals(), da, KSV3_current_accuracy(), nullptr, 0.0) ||
            tb.parallel(globals(), db, KSV3_current_accuracy(), nullptr, 0.0))
            return false;
        ruling_frame ra;
        ruling_frame rb;
        if (!ra.evaluate(globals(), m_a, sa, parameter[0].side) || !rb.evaluate(globals(), m_b, sb, parameter[1].side))
            return false;
        const KSV3_vec_3d& dav = da.vec_3d();
        const KSV3_vec_3d& dbv = db.vec_3d();
        if (da.parallel(globals(), db, KSV3_current_accuracy(), nullptr, 0.0)) {
            const KSV3_vec_3d ma = cross(dav, ra.n);
            const KSV3_vec_3d gap = rb.w - ra.w;
            *f1 = dot(gap, ma) / m_size;
            *f2 = dot(dav, cross(rb.n, ra.n));
            *a = (dot(gap, cross(dav, ra.n1)) - dot(ma, ra.w1)) / m_size;
            *b = dot(ma, rb.w1) / m_size;
            *c = dot(dav, cross(rb.n, ra.n1));
            *d = dot(dav, cross(rb.n1, ra.n));
        } else {
            const KSV3_vec_3d mb = cross(dbv, rb.n);
            *f1 = dot(ra.n, mb);
            *f2 = dot(ra.n, dbv);
            *a = dot(ra.n1, mb);
            *b = dot(ra.n, cross(dbv, rb.n1));
            *c = dot(ra.n1, dbv);
            *d = 0.0;
        }
        return true;
    }
    bool converged(double f1, double f2) const override
    {
        return std::fabs(f1) < float_limit && std::fabs(f2) < float_limit;
    }
    bool acceptable(double f1, double f2) const override
    {
        return std::fabs(f1) < globals()->resnor() && std::fabs(f2) < globals()->resnor();
    }
    double step_factor(double sa, double sb, double dsa, double dsb) const override
    {
        return std::min(
            m_a.parametric_step_factor(sa, dsa, static_cast<KSV3_discontinuity_side>(parameter[0].side), nullptr),
            m_b.parametric_step_factor(sb, dsb, static_cast<KSV3_discontinuity_side>(parameter[1].side), nullptr));
    }

private:
    const KSV3_swp_3d& m_a;
    const KSV3_swp_3d& m_b;
    double m_size;
};

// A one-unknown search from s0: found when it converges or stops at a bound.
bool search(KSV3_nr1_data& data, double s0, double* s)
{
    *s = s0;
    const bool found = KSV3_newton_raphson(s, &data, s0) || data.stopped_at_bound();
    if (!found)
        *s = s0;
    return found;
}

KSV3_ray_3d ruling(KSV3_g3_globals* g, const KSV3_swp_3d& sweep, double s)
{
    KSV3_vec_3d w;
    sweep.curve_evaluator(g, s, &w, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY);
    return KSV3_ray_3d(w, *sweep.dir());
}

// The nearest points of this ruling and a line; for parallel ones, the start
// projected onto this ruling and that point onto the line.
void place_on_rulings(KSV3_g3_globals* g, const KSV3_ray_3d& mine, const KSV3_ray_3d& other, const KSV3_vec_3d& start,
                      KSV3_help_point* h_this, KSV3_help_point* h_other)
{
    KSV3_vec_3d on_this;
    KSV3_vec_3d on_other;
    if (!mine.nearest_vec_to_ray(g, &on_this, &on_other, other, KSV3_current_accuracy())) {
        on_this = mine.projected_vec(g, start);
        on_other = other.projected_vec(g, on_this);
    }
    h_this->set_value(on_this);
    h_other->set_value(on_other);
}

} // namespace

bool KSV3_swp_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                                KSV3_nr_data_manager*) const
{
    const double s0 = h1->parameter();
    double s = s0;
    // Codes 24, 25, 28 and 29 have no enumerator.
    switch (static_cast<int>(other.type())) {
    case KSV3_GT_POINT: {
        const KSV3_vec_3d q = *other.vec();
        h4->set_value(q);
        sweep_point_data data(g, info, q, *this);
        if (!search(data, s0, &s))
            return false;
        h3->set_value(s);
        h3->set_value(ruling(g, *this, s).projected_vec(g, q));
        return true;
    }
    case KSV3_GT_LINE: {
        const KSV3_ray_3d& line = *other.ray();
        sweep_line_data data(g, info, line, *this);
        if (!search(data, s0, &s))
            return false;
        h3->set_value(s);
        place_on_rulings(g, ruling(g, *this, s), line, h1->vector(), h3, h4);
        return true;
    }
    case KSV3_GT_PLANE: {
        const KSV3_pla_3d& plane = *other.pla();
        if (!plane.dir()->perpendicular(g, m_direction, KSV3_current_accuracy(), 0.0, nullptr))
            return false;
        sweep_plane_data data(g, info, plane, *this);
        if (!search(data, s0, &s))
            return false;
        h3->set_value(s);
        const KSV3_vec_3d on_this = ruling(g, *this, s).projected_vec(g, h1->vector());
        h3->set_value(on_this);
        h4->set_value(plane.projected_vec(g, on_this));
        return true;
    }
    case KSV3_GT_CYLINDER: {
        const KSV3_cyl_3d& cylinder = *other.cyl();
        sweep_line_data data(g, info, cylinder.axis(), *this);
        if (!search(data, s0, &s))
            return false;
        h3->set_value(s);
        const KSV3_ray_3d line = ruling(g, *this, s);
        KSV3_value_help_point on_ruling(g, line);
        on_ruling.set_value(h1->vector());
        cylinder.turning_point(g, h2, line, &on_ruling, h4, &on_ruling, nullptr, flag, nullptr);
        h3->set_value(on_ruling.vector());
        return true;
    }
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d& sphere = *other.sph();
        sweep_point_data data(g, info, *sphere.vec(), *this);
        if (!search(data, s0, &s))
            return false;
        h3->set_value(s);
        const KSV3_ray_3d line = ruling(g, *this, s);
        KSV3_value_help_point on_ruling(g, line);
        on_ruling.set_value(h1->vector());
        line.turning_point(g, &on_ruling, sphere, h2, &on_ruling, h4, nullptr, flag, nullptr);
        h3->set_value(on_ruling.vector());
        return true;
    }
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE: {
        const KSV3_swp_3d& sweep = *other.swp();
        const double t0 = h2->parameter();
        double t = t0;
        sw_sw_tp_data data(g, info, *this, sweep);
        if (!KSV3_newton_raphson(&s, &t, &data, s0, t0, KSV3_current_accuracy()) && !data.stopped_at_bound()) {
            h3->set_value(s0);
            h4->set_value(t0);
            return false;
        }
        h3->set_value(s);
        h4->set_value(t);
        place_on_rulings(g, ruling(g, *this, s), ruling(g, sweep, t), h1->vector(), h3, h4);
        return true;
    }
    case KSV3_GT_SET:
    case 24:
    case 25:
    case 28:
    case 29:
        return false;
    default:
        return other.turning_point(g, h2, *this, h1, h4, h3, info, flag, nullptr);
    }
}
