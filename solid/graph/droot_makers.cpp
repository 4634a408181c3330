// Making distance roots from a dimension's recorded and surface roots, and
// checking a root against packed ones.

#include "solid/graph/droot.h"

#include "solid/foundation/root.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_kinds.h"

#include <cstdlib>

namespace {

bool curve_like(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_LINE || t == KSV3_GT_CIRCLE || t == KSV3_GT_ELLIPSE || t == KSV3_GT_PARAMETRIC_CURVE ||
           t == KSV3_GT_SPLINE_CURVE || t == KSV3_GT_ISO_PARAMETER_CURVE;
}

// How firm a state is: +-3 specified, +-2 derived, unknown the value given.
int weight(std::int32_t state, int unknown) noexcept
{
    switch (state) {
    case KSV3_sroot::specified_positive: return 3;
    case KSV3_sroot::specified_negative: return -3;
    case KSV3_sroot::derived_positive: return 2;
    case KSV3_sroot::derived_negative: return -2;
    default: return unknown;
    }
}

std::int32_t code_of(int w) noexcept
{
    return w > 0 ? 1 : (w < 0 ? 2 : 0);
}

// The distance root the surface root of the ends implies.
KSV3_droot from_surface_root(KSV3_sroot sroot, KSV3_geometry_type t1, KSV3_geometry_type t2, const KSV3_geometry* g1,
                             const KSV3_geometry* g2, bool type4)
{
    sroot.set_consistent_values();
    const bool s1 = KSV3_surface_kind(t1);
    const bool s2 = KSV3_surface_kind(t2);
    int w1 = s1 && t1 != KSV3_GT_CIRCLE ? weight(sroot.active_state(), -1) : 0;
    int w2 = s2 && t2 != KSV3_GT_CIRCLE ? weight(sroot.other_state(), -1) : 0;
    int wo = 0;
    if (s1 && s2) {
        if (t1 == KSV3_GT_PLANE && t2 == KSV3_GT_PLANE)
            wo = dot(g1->direction().vec_3d(), g2->direction().vec_3d()) > 0.0 ? 3 : -3;
        else
            wo = weight(sroot.orientation_state(), 1);
    }
    if (type4)
        return KSV3_droot(code_of(w1), code_of(w2), KSV3_DROOT_HALF_SPACE_DISTANCE);
    // Agreement is w1 w2 wo < 0; the firmest values decide the rest.
    const bool orientation_weaker = std::abs(wo) < std::abs(w1) && std::abs(wo) < std::abs(w2);
    if (!orientation_weaker && w1 * w2 * wo >= 0) {
        if (std::abs(w1) > std::abs(w2))
            w2 = -w1 * wo;
        else if (std::abs(w1) < std::abs(w2))
            w1 = -w2 * wo;
        else if (wo > 0)
            w1 = -w2;
        else if (wo < 0)
            w1 = w2;
        else
            w1 = w2 = 0;
    }
    return KSV3_droot(code_of(w1), code_of(w2), KSV3_DROOT_DISTANCE);
}

KSV3_droot from_line_root(const KSV3_ddroot& root)
{
    KSV3_droot result;
    switch (root.ddroot() / 32) {
    case 0: result.set_root(0, 0, KSV3_DROOT_DISTANCE); break;
    case 2:
    case 4: result.negative_distance(); break;
    default: result.positive_distance(); break;
    }
    return result;
}

int code_sign(std::int32_t k) noexcept
{
    return k == 1 || k == 3 ? 1 : (k == 2 || k == 4 ? -1 : 0);
}

int root_code_weight(KSV3_geometry_type t, std::int32_t k) noexcept
{
    if (t == KSV3_GT_CYLINDER || t == KSV3_GT_SPHERE)
        return 3;
    if (t == KSV3_GT_PLANE || t == KSV3_GT_TORUS || t == KSV3_GT_CONE ||
        (t >= KSV3_GT_SWEEP_SURFACE && t <= KSV3_GT_SPIN_SPLINE_SURFACE)) {
        switch (k) {
        case 1: return 3;
        case 2: return -3;
        case 3: return 2;
        case 4: return -2;
        default: return -1;
        }
    }
    return 0;
}

} // namespace

KSV3_droot KSV3_droot::make_droot(const KSV3_dimension_data& data, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                  bool type4)
{
    if (KSV3_effective_type(data.type()) != DISTANCE && data.type() != SURFACE_NORMAL)
        return KSV3_droot();
    const KSV3_geometry_type t1 = data.applies_to(g1, true);
    const KSV3_geometry_type t2 = data.applies_to(g2, false);
    if (curve_like(t1) && curve_like(t2))
        return from_line_root(data.ddroot());
    if (KSV3_surface_kind(t1) || KSV3_surface_kind(t2))
        return from_surface_root(data.surf_root(), t1, t2, g1, g2, type4);
    return KSV3_droot();
}

KSV3_droot KSV3_droot::make_plane_droot(const KSV3_dimension_data& data, const KSV3_geometry* g1,
                                        const KSV3_geometry* g2, bool type4)
{
    if (KSV3_effective_type(data.type()) != DISTANCE)
        return KSV3_droot();
    if (g1->true_alias() == KSV3_GT_LINE && g2->true_alias() == KSV3_GT_LINE)
        return from_line_root(data.ddroot());
    return from_surface_root(data.surf_root(), data.applies_to(g1, true), data.applies_to(g2, false), g1, g2, type4);
}

bool KSV3_droot::check_droot(const KSV3_dimension_data& data, const KSV3_droot& root, const KSV3_ddroot& own,
                             const KSV3_ddroot& other, const KSV3_geometry* g1, const KSV3_geometry* g2, bool end)
{
    const std::int32_t e = other.ddroot();
    if (e == 0)
        return true;
    const KSV3_geometry_type a = data.applies_to(g1, !end);
    const KSV3_geometry_type b = data.applies_to(g2, end);
    const std::int32_t e1 = e % 32;
    const std::int32_t e2 = e / 32;
    const std::int32_t d1 = own.ddroot() % 32;
    const std::int32_t d2 = own.ddroot() / 32;
    std::int32_t first = 0;
    std::int32_t second = 0;
    KSV3_droot_type kind = KSV3_DROOT_NONE;
    root.get_root(&first, &second, &kind);
    const int wanted = end ? 1 : -1;
    const bool m1 = code_sign(first) * code_sign(e1) != wanted;
    const bool m2 = code_sign(second) * code_sign(e2) != wanted;
    if (a == KSV3_GT_PLANE && b == KSV3_GT_PLANE) {
        const bool firm1 = std::abs(root_code_weight(a, d1)) > 2;
        const bool firm2 = std::abs(root_code_weight(b, d2)) > 2;
        if (firm1 && firm2)
            return m1 || m2;
        if (firm1)
            return m1;
        if (firm2)
            return m2;
    }
    if (std::abs(root_code_weight(a, e1)) > 2 && e1 != 0 && !m1)
        return false;
    if (std::abs(root_code_weight(b, e2)) > 2 && e2 != 0)
        return m2;
    return true;
}
