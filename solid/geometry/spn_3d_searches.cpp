// Spin surface questions that the frame answers with the profile: the
// coincidence of two spins, the profile point at a distance from the axis
// and the circle a plane across the axis cuts.
#include "solid/geometry/spn_3d.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/newton_raphson.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {

// The search range of the profile parameter u of a spin value.
void set_profile_range(const KSV3_spn_3d& surface, KSV3_nr_parameter* parameter)
{
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    surface.uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    parameter->set_range(u_lower, u_upper, u_type == KSV3_PARAMETRIC_PERIODIC);
}

// The profile point and its derivative at u, in the current position.
void profile(const KSV3_spn_3d& surface, double u, KSV3_vec_3d* p, KSV3_vec_3d* p1)
{
    surface.geometry()->spin_evaluator(u, p, p1, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true);
}

} // namespace

// The profile point at a given distance from the axis: f = |P - F| - radius,
// F the foot of P on the axis.
class KSV3_spin_radius_data : public KSV3_nr1_data {
public:
    KSV3_spin_radius_data(KSV3_g3_globals* g, const KSV3_spn_3d* surface, double radius)
        : KSV3_nr1_data(g, nullptr), m_surface(surface), m_radius(radius)
    {
        set_profile_range(*surface, &parameter);
    }
    bool evaluate(double* f, double* df, double u) override
    {
        KSV3_vec_3d p;
        KSV3_vec_3d p1;
        profile(*m_surface, u, &p, &p1);
        const KSV3_vec_3d across = p - m_surface->ray()->projected_vec(globals(), p);
        const double d = length(across);
        if (d < globals()->resabs())
            return false;
        *f = d - m_radius;
        *df = dot(across / d, p1);
        return true;
    }
    bool converged(double f) const override { return std::fabs(f) < globals()->linear_accuracy(); }
    bool acceptable(double f) const override { return std::fabs(f) < globals()->resabs(); }

private:
    const KSV3_spn_3d* m_surface; // not owned
    double m_radius;
};

// The profile point in a plane across the axis: f = (P - Q)·n.
class KSV3_spin_pla_data : public KSV3_nr1_data {
public:
    KSV3_spin_pla_data(KSV3_g3_globals* g, const KSV3_spn_3d& surface, const KSV3_pla_3d& plane)
        : KSV3_nr1_data(g, nullptr), m_surface(surface), m_plane(plane)
    {
        set_profile_range(m_surface, &parameter);
    }
    bool evaluate(double* f, double* df, double u) override
    {
        KSV3_vec_3d p;
        KSV3_vec_3d p1;
        profile(m_surface, u, &p, &p1);
        const KSV3_vec_3d& n = m_plane.dir()->vec_3d();
        *f = dot(p - *m_plane.vec(), n);
        *df = dot(p1, n);
        return true;
    }
    bool converged(double f) const override { return std::fabs(f) < globals()->linear_accuracy(); }
    bool acceptable(double f) const override { return std::fabs(f) < globals()->resabs(); }

private:
    KSV3_spn_3d m_surface;
    KSV3_pla_3d m_plane;
};

bool KSV3_spn_3d::coincident(KSV3_g3_globals* g, const KSV3_spn_3d& other, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    const KSV3_ray_3d* axis = ray();
    if (!axis->coincident(g, *other.ray(), accuracy, residual))
        return false;
    // The circle this special point sweeps about the axis must hold the
    // other's special point; the profiles are not compared.
    const KSV3_vec_3d mine = special_point();
    const KSV3_vec_3d foot = axis->projected_vec(g, mine);
    const KSV3_cir_3d sweep(g, KSV3_ray_3d(foot, *axis->dir()), length(foot - mine));
    return sweep.coincident(g, other.special_point(), KSV3_current_accuracy(), nullptr);
}

bool KSV3_spn_3d::find_param_at_radius(KSV3_g3_globals* g, double start, double radius, double* u) const
{
    KSV3_spin_radius_data data(g, this, radius);
    return KSV3_newton_raphson(u, &data, start);
}

bool KSV3_spn_3d::intersect_parallel_pla(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_help_point* help,
                                         KSV3_cir_3d* circle, KSV3_current_accuracy) const
{
    if (!dir()->parallel(g, *plane.dir(), KSV3_current_accuracy(), nullptr, 0.0))
        return false;
    double u = 0.0;
    double v = 0.0;
    help->uv_parameters(&u, &v);
    KSV3_spin_pla_data data(g, *this, plane);
    double found = u;
    if (!KSV3_newton_raphson(&found, &data, u))
        return false;
    circle->set_direction(g, *plane.dir());
    help->set_uv_values(found, v);
    const KSV3_vec_3d point = help->vector();
    const KSV3_vec_3d centre = ray()->projected_vec(g, point);
    circle->set_centre(centre);
    circle->set_radius(length(centre - point));
    return true;
}
