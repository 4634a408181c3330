#include "solid/geometry/common_freedom.h"

#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>

namespace {

constexpr int free_motion = 3;

// The state and the tests it is narrowed with.
struct freedom {
    KSV3_g3_globals* g;
    int& r;
    int& t;
    KSV3_vec_3d& p;
    KSV3_dir_3d& n;

    bool parallel(const KSV3_dir_3d& d) const { return d.parallel(g, n, KSV3_current_accuracy(), nullptr, 0.0); }
    bool perpendicular(const KSV3_dir_3d& d) const
    {
        return d.perpendicular(g, n, KSV3_current_accuracy(), -1.0, nullptr);
    }
    bool on_line(const KSV3_vec_3d& q, const KSV3_dir_3d& l) const
    {
        return KSV3_ray_3d(q, l).coincident(g, p, KSV3_current_accuracy(), nullptr);
    }
    bool at_start(int r0, int t0) const { return r0 == free_motion && t0 == free_motion; }

    void by_point(const KSV3_vec_3d& q)
    {
        const int r0 = r;
        const int t0 = t;
        t = 0;
        if (at_start(r0, t0)) {
            p = q;
        } else if (r0 == 3) {
            const double d = length(q - p);
            if (d > g->resabs()) {
                const KSV3_vec_3d u = (q - p) / d;
                n = KSV3_dir_3d(&u);
                r = 1;
            }
        } else if (r0 == 1 && t0 <= 1) {
            if (KSV3_ray_3d(p, n).coincident(g, q, KSV3_current_accuracy(), nullptr))
                p = q;
            else
                r = 0;
        } else if (r0 == 1 && t0 == 2) {
            p = q;
        }
    }

    void by_line(const KSV3_vec_3d& q, const KSV3_dir_3d& l)
    {
        if (at_start(r, t)) {
            p = q;
            n = l;
            r = 1;
            t = 1;
        } else if (r == 0 && t == 1) {
            if (!parallel(l))
                t = 0;
        } else if (r == 1 && t == 0) {
            if (!(parallel(l) && on_line(q, l)))
                r = 0;
        } else if (r == 1 && t == 1) {
            if (!parallel(l))
                t = 0;
            if (!(parallel(l) && on_line(q, l)))
                r = 0;
        } else if (r == 1 && t == 2) {
            if (parallel(l)) {
                t = 0;
                p = q;
            } else if (perpendicular(l)) {
                t = 1;
                r = 0;
                n = l;
            } else {
                r = 0;
                t = 0;
            }
        } else if (r == 3 && t == 0) {
            if (on_line(q, l)) {
                n = l;
                r = 1;
            } else {
                r = 0;
            }
        }
    }

    void by_plane(const KSV3_vec_3d& q, const KSV3_dir_3d& normal)
    {
        if (at_start(r, t)) {
            p = q;
            n = normal;
            r = 1;
            t = 2;
        } else if (r == 0 && t == 1) {
            if (!perpendicular(normal))
                t = 0;
        } else if (r == 1 && t == 0) {
            if (!parallel(normal))
                r = 0;
        } else if (r == 1 && t == 1) {
            if (parallel(normal)) {
                t = 0;
            } else if (perpendicular(normal)) {
                r = 0;
            } else {
                r = 0;
                t = 0;
            }
        } else if (r == 1 && t == 2) {
            KSV3_dir_3d common;
            if (common_normal(g, n, normal, &common) > g->resnor()) {
                n = common;
                r = 0;
                t = 1;
            }
        } else if (r == 3 && t == 0) {
            n = normal;
            r = 1;
        }
    }

    void by_axis(const KSV3_vec_3d& c, const KSV3_dir_3d& l)
    {
        const int r0 = r;
        const int t0 = t;
        t = 0;
        if (at_start(r0, t0)) {
            p = c;
            n = l;
            r = 1;
        } else if (r0 == 1 && t0 <= 1) {
            if (parallel(l) && on_line(c, l))
                p = c;
            else
                r = 0;
        } else if (r0 == 1 && t0 == 2) {
            if (parallel(l)) {
                p = c;
            } else {
                r = 0;
            }
        } else if (r0 == 3) {
            if (on_line(c, l)) {
                n = l;
                r = 1;
            } else {
                r = 0;
            }
        }
    }

    void by_sweep(const KSV3_dir_3d& s)
    {
        const int r0 = r;
        const int t0 = t;
        r = 0;
        if (at_start(r0, t0)) {
            n = s;
            t = 1;
        } else if (t0 == 1) {
            if (!parallel(s))
                t = 0;
        } else if (r0 == 1 && t0 == 2) {
            if (perpendicular(s)) {
                t = 1;
                n = s;
            } else {
                t = 0;
            }
        }
    }
};

} // namespace

bool KSV3_narrow_common_freedom(int* rotations, int* translations, KSV3_vec_3d* point, KSV3_dir_3d* direction,
                                const KSV3_geometry& geometry)
{
    freedom f{geometry.globals(), *rotations, *translations, *point, *direction};
    switch (geometry.type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        f.by_point(geometry.value());
        break;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        f.by_line(geometry.value(), geometry.direction());
        break;
    case KSV3_GT_PLANE:
        f.by_plane(geometry.value(), geometry.direction());
        break;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        f.by_axis(geometry.value(), geometry.direction());
        break;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        f.by_sweep(geometry.direction());
        break;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
        f.r = 0;
        f.t = 0;
        break;
    default:
        break;
    }
    return *rotations != 0 || *translations != 0;
}

bool narrow_common_freedom_of_list(int* rotations, int* translations, KSV3_vec_3d* point, KSV3_dir_3d* direction,
                                   const std::vector<const KSV3_geometry*>& geometries)
{
    *rotations = free_motion;
    *translations = free_motion;
    for (const KSV3_geometry* g : geometries)
        if (!KSV3_narrow_common_freedom(rotations, translations, point, direction, *g))
            return false;
    return true;
}

void KSV3_common_rotation_freedom(KSV3_g3_globals* globals, int* rotations, int* translations, KSV3_vec_3d* point,
                                  KSV3_dir_3d* direction, const std::vector<const KSV3_geometry*>& first,
                                  const std::vector<const KSV3_geometry*>& second)
{
    KSV3_dir_3d common = z_dir();
    KSV3_dir_3d axis = z_dir();
    int common_rotations = free_motion;
    narrow_common_freedom_of_list(&common_rotations, translations, point, &common, first);

    int a = free_motion;
    // An axial geometry fixes the axis, or ends the rotation when it
    // crosses the axis already fixed.
    const auto axial = [&](const KSV3_dir_3d& d) {
        if (a == free_motion) {
            axis = d;
            a = 1;
        } else if (length(cross(axis.vec_3d(), d.vec_3d())) > globals->resnor()) {
            a = 0;
        }
    };
    for (const KSV3_geometry* g : second) {
        if (a == 0)
            break;
        switch (g->type()) {
        case KSV3_GT_LINE:
        case KSV3_GT_CIRCLE:
        case KSV3_GT_PLANE:
        case KSV3_GT_CYLINDER:
        case KSV3_GT_TORUS:
        case KSV3_GT_CONE:
        case KSV3_GT_SPIN_SURFACE:
        case KSV3_GT_SPIN_SPLINE_SURFACE:
        case KSV3_GT_LINEAR_PATTERN:
        case KSV3_GT_CIRCULAR_PATTERN:
            axial(g->direction());
            break;
        case KSV3_GT_SWEEP_SURFACE:
        case KSV3_GT_SWEEP_SPLINE_SURFACE: {
            const int kind = KSV3_sweep_jiggle_kind(globals, *g);
            if (kind == 1) {
                axial(g->direction());
            } else if (kind == 2) {
                if (a == free_motion)
                    axis = g->direction();
                a = 0;
            }
            break;
        }
        default:
            break;
        }
    }
    *rotations = std::min(a, common_rotations);
    *direction = a < common_rotations && *translations != 2 ? axis : common;
}

int KSV3_sweep_jiggle_kind(KSV3_g3_globals* globals, const KSV3_geometry& geometry)
{
    KSV3_transform_3d normal;
    KSV3_transform_3d jiggled;
    {
        const KSV3_temp_apply_transforms status(globals, KSV3_AT_STATUS_1);
        normal = geometry.transform();
    }
    {
        const KSV3_temp_apply_transforms status(globals, KSV3_AT_STATUS_3);
        jiggled = geometry.transform();
    }
    const KSV3_transform_3d m = jiggled * normal.inverse();
    const KSV3_dir_3d d = geometry.direction();
    KSV3_dir_3d axis = d;
    double sine = 0.0;
    double cosine = 0.0;
    if (!m.rot().am_i_identity_rotation(globals, false, KSV3_current_accuracy(), nullptr))
        m.rot().rotation_components(globals, &axis, &sine, &cosine, false, nullptr);
    if (length(cross(axis.vec_3d(), d.vec_3d())) >= globals->resnor())
        return 0;
    return sine < globals->resnor() && cosine > 0.0 ? 2 : 1;
}
