// The circle's turning point: two help points, one on this circle and one
// on the other value, moved to a pair at which the distance between the
// values is stationary, the pair nearest to where the help points are now so
// that a dimension follows the branch the model is on. Closed forms cover a
// line in the circle's plane, a plane parallel to it, a line or cylinder
// axis across its normal, and circles that coincide, share a plane or share
// an axis; everything else goes to the generic search of parametric curves.

#include "solid/geometry/cir_3d.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/help_point.h"

namespace {

// a when it is strictly nearer to h than b, else b.
const KSV3_vec_3d& nearer(const KSV3_vec_3d& a, const KSV3_vec_3d& b, const KSV3_vec_3d& h)
{
    return length(a - h) < length(b - h) ? a : b;
}

} // namespace

bool KSV3_cir_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                                KSV3_help_point* out1, KSV3_help_point* out2, KSV3_nr_info* info, bool,
                                KSV3_nr_data_manager*) const
{
    const KSV3_geometry_type kind = other.type();
    if (kind == KSV3_GT_LINE && other.ray()->coincident(g, m_plane, KSV3_current_accuracy(), nullptr)) {
        const KSV3_ray_3d& line = *other.ray();
        const KSV3_vec_3d foot = line.projected_vec(g, centre());
        out2->set_value(foot);
        const KSV3_vec_3d a = length(foot - centre()) > g->linear_accuracy()
                                  ? projected_vec(g, foot)
                                  : centre() + cross(direction().vec_3d(), line.dir()->vec_3d()) * m_radius;
        out1->set_value(nearer(a, centre() * 2.0 - a, h1->vector()));
        return true;
    }
    if (kind == KSV3_GT_PLANE && direction().parallel(g, *other.dir(), KSV3_current_accuracy(), nullptr, 0.0)) {
        out1->set_value(*h1);
        out2->set_value(other.pla()->projected_vec(g, out1->vector()));
        return true;
    }
    if ((kind == KSV3_GT_LINE || kind == KSV3_GT_CYLINDER) &&
        direction().perpendicular(g, *other.dir(), KSV3_current_accuracy(), KSV3_float_limit, nullptr)) {
        // A line (or a cylinder's axis) across the normal: the stationary
        // pair whose circle point is nearest to H.
        KSV3_vec_3d on_line[4];
        KSV3_vec_3d on_circle[4];
        int fl[4] = {};
        int fc[4] = {};
        const int n = other.ray()->extrema_cir(g, on_line, on_circle, fl, fc, *this);
        if (n == 0)
            return false;
        int best = 0;
        for (int i = 1; i < n; ++i)
            if (length(on_circle[i] - h1->vector()) < length(on_circle[best] - h1->vector()))
                best = i;
        out1->set_value(on_circle[best]);
        if (kind == KSV3_GT_LINE) {
            out2->set_value(on_line[best]);
            return true;
        }
        other.turning_point(g, h2, KSV3_pos_3d(on_circle[best]), out1, out2, out1, nullptr, false, nullptr);
        return true;
    }
    if (kind != KSV3_GT_CIRCLE)
        return KSV3_par_3d::turning_point(g, h1, other, h2, out1, out2, info, false, nullptr);
    const KSV3_cir_3d& circle = *other.cir();
    if (coincident(g, circle, KSV3_current_accuracy(), nullptr)) {
        out1->set_value(*h1);
        out2->set_value(projected_vec(g, out1->vector()));
        return true;
    }
    const bool same_plane = m_plane.coincident(g, circle.m_plane, KSV3_current_accuracy(), nullptr);
    const KSV3_vec_3d between = circle.centre() - centre();
    if (same_plane && !(length(between) < g->resabs())) {
        const KSV3_vec_3d d = between / length(between);
        const KSV3_vec_3d on_this = nearer(centre() + d * m_radius, centre() - d * m_radius, h1->vector());
        const KSV3_vec_3d on_other =
            nearer(circle.centre() + d * circle.m_radius, circle.centre() - d * circle.m_radius, h2->vector());
        out1->set_value(on_this);
        out2->set_value(on_other);
        out1->set_value(parameter_point(g, on_this));
        out2->set_value(circle.parameter_point(g, on_other));
        return true;
    }
    if (same_plane || m_axis.coincident(g, circle.m_axis, KSV3_current_accuracy(), nullptr)) {
        // Concentric or coaxial: every angle is stationary; keep H's angle.
        const KSV3_vec_3d on_this = projected_vec(g, h1->vector());
        out1->set_value(on_this);
        const KSV3_vec_3d s = circle.projected_vec(g, on_this);
        out2->set_value(nearer(s, circle.centre() * 2.0 - s, h2->vector()));
        return true;
    }
    // Circles in general position: the generic search, else the best pair of
    // distance extrema from where the help points are; when there is none
    // they stay where they are.
    if (KSV3_par_3d::turning_point(g, h1, other, h2, out1, out2, info, false, nullptr))
        return true;
    out1->set_value(*h1);
    out2->set_value(*h2);
    minimum_approach(g, out1, out2, other, true, false);
    return true;
}
