// Help points relaxed onto the geometries after they moved: the dimension
// points searched again from the help points, the help parameters of the
// equal-derivative constraints solved, and the line of a surface normal
// brought back onto its surface.

#include "solid/graph/dimension_data.h"

#include "solid/geometry/dd_help_point.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/help_parameter_finders.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sur_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_measure_scope.h"
#include "solid/graph/help_point.h"
#include "solid/journal/dimension_flags.h"

namespace {

using dp_return = KSV3_dimension_data::dp_return;

KSV3_help_point scratch_point(const KSV3_geometry* g, KSV3_alias_type alias)
{
    return KSV3_help_point(g->globals(), const_cast<KSV3_geometry&>(*g), alias);
}

// The help-point status lets the end's parameters relax (bit 2 or bit 3).
bool relaxable(KSV3_geometry_type own, dimension_type type, KSV3_geometry_type other)
{
    return (KSV3_help_point_status(own, type, other) & 0xC) != 0;
}

using one_finder = bool (*)(bool, KSV3_geometry*, KSV3_help_point*, KSV3_geometry*, KSV3_help_point*,
                            KSV3_help_point*, KSV3_help_point*, KSV3_nr_info*);

// The one-parameter and two-parameter finders of an equal-derivative type;
// null for the other types.
struct finders {
    one_finder one = nullptr;
    one_finder two = nullptr;
};

finders finders_of(dimension_type type) noexcept
{
    switch (type) {
    case EQUAL_DIRECTION: return {KSV3_tangent_point, KSV3_tangent_points};
    case EQUAL_CURVATURE: return {KSV3_curv_point, KSV3_curv_points};
    case EQUAL_FIRST_DERIVATIVE: return {KSV3_deriv1_point, KSV3_deriv1_points};
    case EQUAL_SECOND_DERIVATIVE: return {KSV3_deriv2_point, KSV3_deriv2_points};
    case EQUAL_CURVATURE_VECTOR: return {KSV3_curvature_vector_point, KSV3_curvature_vector_points};
    case EQUAL_CURVATURE_DIRECTION: return {KSV3_curvature_direction_point, KSV3_curvature_direction_points};
    default: return {};
    }
}

bool a_sweep(const KSV3_geometry* g) noexcept
{
    return g->type() == KSV3_GT_SWEEP_SURFACE || g->type() == KSV3_GT_SWEEP_SPLINE_SURFACE;
}

// A fresh point on g holding the end's help point, or point's value.
std::unique_ptr<KSV3_help_point> new_point(const KSV3_dimension_data& data, const KSV3_geometry* g, bool first)
{
    auto point = std::make_unique<KSV3_help_point>(g->globals(), const_cast<KSV3_geometry&>(*g),
                                                   data.alias_type_of(first));
    if (point->help() == nullptr)
        return nullptr;
    if (data.help_point_available(first))
        data.enquire_help_point(first, *point);
    return point;
}

} // namespace

bool KSV3_dimension_data::help_point_locked(bool first) const
{
    if (end(first) == nullptr) {
        const KSV3_dd_help_point* record = enquire_help_point(first);
        return record != nullptr && record->locked();
    }
    return help_point_available(first) && end(first)->help_point->locked();
}

void KSV3_dimension_data::relax_help_parameters(const KSV3_geometry* g1, const KSV3_geometry* g2, bool relax,
                                                std::unique_ptr<KSV3_help_point>* out_p1,
                                                std::unique_ptr<KSV3_help_point>* out_p2)
{
    if (KSV3_equal_derivative_constraint(type())) {
        relax_eqder_parameters(g1, g2, relax, out_p1, out_p2);
        return;
    }
    const KSV3_alias_type a1 = alias_type_of(true);
    const KSV3_alias_type a2 = alias_type_of(false);
    const KSV3_geometry_type k1 = g1->alias_type(a1);
    const KSV3_geometry_type k2 = g2->alias_type(a2);
    if (!relaxable(k1, type(), k2) && !relaxable(k2, type(), k1))
        return;
    if (out_p1 != nullptr)
        *out_p1 = new_point(*this, g1, true);
    if (out_p2 != nullptr)
        *out_p2 = new_point(*this, g2, false);

    KSV3_help_point s1 = scratch_point(g1, a1);
    KSV3_help_point s2 = scratch_point(g2, a2);
    KSV3_nr_info nr{0, relax};
    if (get_dimension_points(g1, g2, m_croot, s1, s2, a1, a2, &nr) == DP_NONE)
        return;
    if (help_point_available(true))
        set_help_point(true, &s1, false);
    if (help_point_available(false))
        set_help_point(false, &s2, false);
    if (out_p1 != nullptr && *out_p1 != nullptr)
        (*out_p1)->set_value(s1);
    if (out_p2 != nullptr && *out_p2 != nullptr)
        (*out_p2)->set_value(s2);
}

void KSV3_dimension_data::relax_eqder_parameters(const KSV3_geometry* g1, const KSV3_geometry* g2, bool,
                                                 std::unique_ptr<KSV3_help_point>* out_p1,
                                                 std::unique_ptr<KSV3_help_point>* out_p2)
{
    const dimension_type t = type();
    if (t == DERIVATIVE1 || t == DERIVATIVE2 || t == CURVATURE)
        return;
    double t1 = 0.0;
    double t2 = 0.0;
    bool unmapped1 = false;
    bool unmapped2 = false;
    get_help_parameters(&t1, &t2, g1, g2, &unmapped1, &unmapped2);

    const KSV3_geometry* geometries[2] = {g1, g2};
    const double parameters[2] = {t1, t2};
    const bool unmapped[2] = {unmapped1, unmapped2};
    std::unique_ptr<KSV3_help_point>* outs[2] = {out_p1, out_p2};
    for (int i = 0; i < 2; ++i) {
        const bool first = i == 0;
        // Only an end that holds a parameter on a curve has one to move.
        if (!help_point_available(first) || !geometries[i]->a_pcurve_or_ellipse())
            continue;
        KSV3_help_point scratch = scratch_point(geometries[i], KSV3_ALIAS_WHOLE);
        if (unmapped[i])
            scratch.add_curve_length_ref();
        scratch.set_value(parameters[i]);
        if (outs[i] != nullptr) {
            if (*outs[i] == nullptr)
                *outs[i] = std::make_unique<KSV3_help_point>(scratch);
            else
                (*outs[i])->set_value(scratch);
        }
        set_help_point(first, &scratch, false);
    }
}

bool KSV3_dimension_data::get_help_parameters(double* t1, double* t2, const KSV3_geometry* g1,
                                              const KSV3_geometry* g2, bool* unmapped1, bool* unmapped2,
                                              int* nr_status) const
{
    *t1 = 0.0;
    *t2 = 0.0;
    const auto read = [&](bool first, const KSV3_geometry* g, double* t, bool* unmapped) {
        bool counted = false;
        const bool present = help_point_available(first) && g->a_pcurve_or_ellipse() &&
                             help_parameter(first, t, nullptr, &counted);
        if (unmapped != nullptr)
            *unmapped = counted;
        return present;
    };
    const bool present1 = read(true, g1, t1, unmapped1);
    const bool present2 = read(false, g2, t2, unmapped2);
    if (!help_point_available(true) && !help_point_available(false))
        return true;
    const bool locked1 = present1 && help_point_locked(true);
    const bool locked2 = present2 && help_point_locked(false);
    const bool aligned = has_align() ? calc_aligned() : true;
    const KSV3_dimension_measure_scope scope(*this, g1, g2);

    // A locked end stays, so does an end without a parameter; the others move.
    const bool move1 = present1 && !locked1;
    const bool move2 = present2 && !locked2;
    if (!move1 && !move2)
        return true;
    const finders f = finders_of(type());
    if (f.one == nullptr)
        return false;

    KSV3_geometry* c1 = const_cast<KSV3_geometry*>(g1);
    KSV3_geometry* c2 = const_cast<KSV3_geometry*>(g2);
    KSV3_help_point start1 = scratch_point(g1, KSV3_ALIAS_WHOLE);
    KSV3_help_point start2 = scratch_point(g2, KSV3_ALIAS_WHOLE);
    if (present1)
        KSV3_dm_help_point(g1, *this, true, start1);
    if (present2)
        KSV3_dm_help_point(g2, *this, false, start2);
    KSV3_help_point result1(start1);
    KSV3_help_point result2(start2);
    KSV3_nr_info info;
    bool solved = false;
    if (move1 && move2) {
        solved = f.two(aligned, c1, &start1, c2, &start2, &result1, &result2, &info);
    } else if (move1) {
        solved = f.one(aligned, c1, &start1, c2, &start2, &result1, &result2, &info);
    } else {
        solved = f.one(aligned, c2, &start2, c1, &start1, &result2, &result1, &info);
    }
    if (nr_status != nullptr)
        *nr_status = info.status;
    if (!solved)
        return false;
    // A single parameter stopped at a bound (status 10) outside the normal
    // transforms keeps its current value.
    const KSV3_g3_partition_globals* pg = g1->globals()->g3_partition_globals();
    const bool bound_stop = (move1 != move2) && info.status == 10 && pg != nullptr &&
                            pg->apply_transforms() != KSV3_AT_STATUS_1;
    if (bound_stop)
        return true;
    if (move1)
        *t1 = result1.parameter();
    if (move2)
        *t2 = result2.parameter();
    return true;
}

KSV3_dimension_data::dp_return
KSV3_dimension_data::relax_surface_normal_parameters(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                     KSV3_help_point& p1, KSV3_help_point& p2) const
{
    // The surface is the end with a help point, end 1 when both have one.
    const bool surface_first = help_point_available(true) || !help_point_available(false);
    const KSV3_geometry* surface = surface_first ? g1 : g2;
    if (a_sweep(surface))
        return relax_sweepsurface_normal_parameter(g1, g2, p1, p2);
    const KSV3_geometry* line = surface_first ? g2 : g1;
    KSV3_help_point& on_surface = surface_first ? p1 : p2;
    KSV3_help_point& on_line = surface_first ? p2 : p1;

    const KSV3_dimension_measure_scope scope(*this, g1, g2);
    KSV3_help_point help = scratch_point(surface, alias_type_of(surface_first));
    double u = 0.0;
    double v = 0.0;
    if (help_point_available(surface_first)) {
        enquire_help_point(surface_first, help);
        help.uv_parameters(&u, &v);
    }
    const KSV3_ray_3d ray(line);
    KSV3_geometry* s = const_cast<KSV3_geometry*>(surface);
    double u1 = u;
    double v1 = v;
    const bool met = KSV3_sur_3d(s).relax_ray(surface->globals(), &ray, u, v, &u1, &v1, nullptr,
                                              KSV3_current_accuracy());
    KSV3_vec_3d point;
    surface->uv_evaluator(u1, v1, &point, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                          KSV3_DS_NO_DISCONTINUITY, true, true);
    on_line.set_value(met ? point : line->projected_point(point, alias_type_of(!surface_first)));
    on_surface.set_uv_values(u1, v1);
    return DP_CONSISTENT;
}

KSV3_dimension_data::dp_return
KSV3_dimension_data::relax_sweepsurface_normal_parameter(const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                         KSV3_help_point& p1, KSV3_help_point& p2) const
{
    const bool sweep_first = a_sweep(g1);
    const KSV3_geometry* sweep = sweep_first ? g1 : g2;
    const KSV3_geometry* line = sweep_first ? g2 : g1;
    KSV3_help_point& on_sweep = sweep_first ? p1 : p2;
    KSV3_help_point& on_line = sweep_first ? p2 : p1;

    double t = 0.0;
    KSV3_vec_3d help_position = sweep->value();
    help_parameter(sweep_first, &t, &help_position, nullptr);
    // The sweep point C(t) + s D, D the sweep direction.
    const auto at = [sweep](double profile, double along) {
        KSV3_vec_3d p;
        sweep->uv_evaluator(profile, along, &p, nullptr, nullptr, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                            KSV3_DS_NO_DISCONTINUITY, true, true);
        return p;
    };
    KSV3_vec_3d direction;
    sweep->uv_evaluator(t, 0.0, nullptr, nullptr, &direction, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY,
                        KSV3_DS_NO_DISCONTINUITY, true, true);
    const double s = dot(help_position - at(t, 0.0), direction);
    const KSV3_ray_3d ray(line);
    double t1 = t;
    double s1 = s;
    const bool met = KSV3_sur_3d(const_cast<KSV3_geometry*>(sweep))
                         .relax_ray(sweep->globals(), &ray, t, s, &t1, &s1, nullptr, KSV3_current_accuracy());
    const KSV3_vec_3d result = at(t1, s1);
    on_line.set_value(met ? result : line->projected_point(result, alias_type_of(!sweep_first)));
    on_sweep.set_value(result);
    on_sweep.set_value(t1);
    return DP_CONSISTENT;
}

int KSV3_dimension_data::torus_coincidence_case(const KSV3_geometry* torus) const
{
    if (!m_sroot.is_init() || m_sroot.surf_orient() == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
        return KSV3_TORUS_COI_OUTER;
    const KSV3_tor_3d value(const_cast<KSV3_geometry*>(torus));
    if (m_sroot.surf_orient() != KSV3_SURFACE_ORIENTATION_ANTI_ALIGN) {
        if (help_point_available(false))
            return value.coi_point_case(torus->globals(), help_vector(false));
        if (m_sroot.surf_orient() == KSV3_SURFACE_ORIENTATION_ALIGN)
            return KSV3_TORUS_COI_OUTER;
    }
    return value.major_radius() >= value.minor_radius() ? KSV3_TORUS_COI_INNER : KSV3_TORUS_COI_LEMON;
}
