#include "solid/geometry/skew_directions.h"

#include "solid/geometry/g3_globals.h"

namespace {

KSV3_vec_3d unit(const KSV3_vec_3d& v)
{
    return v / length(v);
}

} // namespace

KSV3_vec_3d KSV3_cross_with_skew(KSV3_g3_globals* g, const KSV3_vec_3d& v)
{
    // Made once, on first use; the language makes the initialisation thread-safe.
    static const KSV3_vec_3d s1 = unit({1.1198765432198765, 0.22298765432198767, 0.33339876543219876});
    static const KSV3_vec_3d s2 = unit({0.11987654321987655, -1.2229876543219877, -0.33339876543219876});
    const KSV3_vec_3d c = cross(v, s1);
    if (length(c) > g->resnor())
        return c;
    return cross(v, s2);
}
