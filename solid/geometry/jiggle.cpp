#include "solid/geometry/jiggle.h"

#include "solid/foundation/resolutions.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>

namespace {

// The radius change per attempt, in jiggle scales.
constexpr double radius_step = 1.92837465;
// The turn of an attempt while the first-order freedom analysis solves: far
// below any resolution, so it only breaks exact symmetry.
constexpr double foa_angle = 2.5596929308475038e-8;

// A fixed axis in no special direction, normalised once for the process.
const KSV3_vec_3d& jiggle_axis()
{
    static const KSV3_vec_3d axis = [] {
        const KSV3_vec_3d v(1.987654321, 1.546789324456, 1.87644567654);
        return v / length(v);
    }();
    return axis;
}

} // namespace

double KSV3_find_jiggle_rotation_angle(const KSV3_resolutions& resolutions, double n)
{
    return std::pow(n, 1.5) * std::max(1e-4, 2.95 * std::sqrt(resolutions.resnor)) * 0.54321;
}

double jiggle_scale(const KSV3_g3_globals* globals)
{
    const double scale = globals->resabs() / std::sqrt(globals->resnor());
    if (!globals->solving_for_foa())
        return scale;
    return std::min(scale, globals->linear_accuracy() * 1e-6 / KSV3_float_limit);
}

double KSV3_jiggle_radius_value(const KSV3_g3_globals* globals, double n)
{
    return jiggle_scale(globals) * radius_step * n;
}

void KSV3_random_translation(double a, double s, KSV3_vec_3d* out)
{
    *out = KSV3_vec_3d(s * 1.23456789 * a, (1 - 0.5 * a) * s * 1.87654321, s * 1.29384756 * (1.5 - a));
}

void jiggle_transform(const KSV3_g3_globals* globals, const KSV3_vec_3d* centre, double n, bool want_radius,
                      bool translation_only, KSV3_transform_3d* transform, double* radius, const KSV3_dir_3d* avoid,
                      bool reverse_angle, bool reverse_all)
{
    const double b = n + 1;
    double angle = KSV3_find_jiggle_rotation_angle(globals->resolutions(), b);
    if (reverse_angle || reverse_all)
        angle = -angle;
    const double s = jiggle_scale(globals);
    KSV3_vec_3d t(0);
    KSV3_random_translation(b, s, &t);
    if (avoid != nullptr && dot(t, avoid->vec_3d()) < 0) {
        const double size = length(t);
        const KSV3_vec_3d bisector = t / size + avoid->vec_3d();
        t = bisector * (size / length(bisector));
    }
    if (reverse_all)
        t = -t;
    if (transform != nullptr) {
        if (translation_only) {
            transform->set_identity();
            transform->set_translation(t);
        } else {
            const double turn = globals->solving_for_foa() ? foa_angle * std::pow(b, 1.5) : angle;
            const KSV3_vec_3d& axis = jiggle_axis();
            const KSV3_dir_3d axis_dir(&axis);
            if (centre != nullptr)
                transform->set_rotation(&globals->resolutions(), *centre + t, axis_dir, std::sin(turn), std::cos(turn));
            else {
                transform->set_rotation(&globals->resolutions(), KSV3_vec_3d(0), axis_dir, std::sin(turn),
                                        std::cos(turn));
                transform->set_translation(t);
            }
        }
    }
    if (radius != nullptr) {
        const double r = want_radius ? s * radius_step * b : 0.0;
        *radius = reverse_all ? -r : r;
    }
}
