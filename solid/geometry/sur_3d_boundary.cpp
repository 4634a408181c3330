// The boundary fallback of the surface turning point: searches along the
// iso-parameter curves at the surface's bounded ends.
#include "solid/geometry/sur_3d.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/value_help_point.h"

#include <cmath>
#include <vector>

namespace {

// One edge: the fixed parameter, its end value, and the side facing the
// surface.
struct edge {
    bool along_u; // the curve runs along u (a v-end)
    double value;
    KSV3_discontinuity_side side;
};

struct candidate {
    double u;
    double v;
    double distance;
    KSV3_value_help_point on_other;
};

} // namespace

bool KSV3_sur_3d::boundary_turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other,
                                         KSV3_help_point* h2, KSV3_help_point* h3, KSV3_help_point* h4,
                                         KSV3_nr_info* info) const
{
    KSV3_parametric_type u_type = KSV3_PARAMETRIC_PERIODIC;
    KSV3_parametric_type v_type = KSV3_PARAMETRIC_PERIODIC;
    double u_lower = 0.0;
    double u_upper = 0.0;
    double v_lower = 0.0;
    double v_upper = 0.0;
    uv_limits(&u_type, &u_lower, &u_upper, &v_type, &v_lower, &v_upper);
    std::vector<edge> edges;
    if (u_type == KSV3_PARAMETRIC_BOUNDED) {
        edges.push_back({false, u_lower, KSV3_DS_UPPER});
        edges.push_back({false, u_upper, KSV3_DS_LOWER});
    }
    if (v_type == KSV3_PARAMETRIC_BOUNDED) {
        edges.push_back({true, v_lower, KSV3_DS_UPPER});
        edges.push_back({true, v_upper, KSV3_DS_LOWER});
    }
    if (edges.empty() || geometry() == nullptr)
        return false;

    std::vector<candidate> found;
    for (const edge& e : edges) {
        KSV3_iso_par_3d curve(geometry(), KSV3_1_parameter(e.value, e.side), e.along_u);
        curve.set_iso_parameter(e.value, e.side);
        KSV3_value_help_point on_this(g, *this);
        KSV3_value_help_point on_other(g, other);
        if (!curve.turning_point(g, h1, other, h2, &on_this, &on_other, info, false, nullptr))
            continue;
        double u = 0.0;
        double v = 0.0;
        on_this.uv_parameters(&u, &v);
        found.push_back({u, v, length(on_this.vector() - on_other.vector()), on_other});
    }
    if (found.empty())
        return false;

    double nearest = found.front().distance;
    for (const candidate& c : found)
        nearest = std::min(nearest, c.distance);
    double u0 = 0.0;
    double v0 = 0.0;
    h1->uv_parameters(&u0, &v0);
    const candidate* chosen = nullptr;
    double chosen_gap = 0.0;
    for (const candidate& c : found) {
        if (c.distance > nearest + std::fabs(g->resabs()))
            continue;
        const double gap = std::hypot(c.u - u0, c.v - v0);
        if (chosen == nullptr || gap < chosen_gap) {
            chosen = &c;
            chosen_gap = gap;
        }
    }
    h3->set_uv_values(chosen->u, chosen->v);
    h4->set_value(chosen->on_other);
    if (info != nullptr)
        info->status = 10;
    return true;
}
