#include "solid/geometry/skew_common_normal.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"

namespace {

// Below this |d × s| the cross product carries no direction.
constexpr double floating_point_limit = 2.220446049250313e-15;

// The two skew directions, made once on first use; the language makes the
// initialisation of these local constants thread-safe. Their odd components
// make it unlikely that a direction met in a model is parallel to either.
const KSV3_dir_3d& skew_direction(int which)
{
    static const KSV3_dir_3d first = [] {
        KSV3_dir_3d d;
        normal(KSV3_vec_3d(1.1198765432198765, 0.22298765432198767, 0.33339876543219876), &d);
        return d;
    }();
    static const KSV3_dir_3d second = [] {
        KSV3_dir_3d d;
        normal(KSV3_vec_3d(0.11987654321987655, -1.2229876543219877, -0.33339876543219876), &d);
        return d;
    }();
    return which == 0 ? first : second;
}

// Writes the unit common normal of d with the first skew direction into
// result, or with the second when d is parallel to the first, and calls
// report(s, |d × s|) for each skew direction tried, so the last call
// describes the one used.
template <class Report>
KSV3_dir_3d common_normal_with_skew(KSV3_g3_globals* g, const KSV3_dir_3d& d, const Report& report)
{
    KSV3_dir_3d result;
    for (int which = 0; which < 2; ++which) {
        const KSV3_dir_3d& s = skew_direction(which);
        const double m = common_normal(g, d, s, &result);
        report(s, m);
        if (m > floating_point_limit)
            break;
    }
    return result;
}

} // namespace

KSV3_dir_3d skew_common_normal(KSV3_g3_globals* g, const KSV3_dir_3d& d, KSV3_dir_3d* s, double* m)
{
    return common_normal_with_skew(g, d, [&](const KSV3_dir_3d& skew, double length) {
        if (m != nullptr)
            *m = length;
        if (s != nullptr)
            *s = skew;
    });
}

KSV3_dir_3d skew_common_normal_cross(KSV3_g3_globals* g, const KSV3_dir_3d& d, const KSV3_vec_3d& v, KSV3_vec_3d* w)
{
    return common_normal_with_skew(g, d, [&](const KSV3_dir_3d& skew, double) {
        if (w != nullptr)
            *w = cross(v, skew.vec_3d());
    });
}
