// Moving a distance or symmetry root to the geometries that replace the
// ones it was made between: a code flips where a replacement's direction
// runs the other way.

#include "solid/graph/droot.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_kinds.h"

namespace {

bool curve_like(KSV3_geometry_type t) noexcept
{
    return t == KSV3_GT_LINE || t == KSV3_GT_CIRCLE || t == KSV3_GT_ELLIPSE || t == KSV3_GT_PARAMETRIC_CURVE ||
           t == KSV3_GT_SPLINE_CURVE || t == KSV3_GT_ISO_PARAMETER_CURVE;
}

// Exchanges 1 and 2, 3 and 4, 5 and 6, 7 and 8: the first sign flips.
std::int32_t flip_first(std::int32_t c) noexcept
{
    return c >= 1 && c <= 8 ? (c % 2 == 1 ? c + 1 : c - 1) : c;
}

// Exchanges 1 and 3, 2 and 4, 5 and 7, 6 and 8: the second sign flips.
std::int32_t flip_second(std::int32_t c) noexcept
{
    if (c < 1 || c > 8)
        return c;
    return ((c - 1) / 2) % 2 == 0 ? c + 2 : c - 2;
}

// The class number carries the alignment sign; the class is its size.
bool same_class(const KSV3_geometry* g, const KSV3_geometry* h)
{
    const std::int32_t a = g->direction_alignment_class(KSV3_ALIAS_WHOLE);
    const std::int32_t b = h->direction_alignment_class(KSV3_ALIAS_WHOLE);
    return a != 0 && (a == b || a == -b);
}

} // namespace

bool KSV3_directions_same_sense(const KSV3_geometry* g, const KSV3_geometry* h)
{
    return g == h || !g->directed() || !h->directed() || !same_class(g, h) ||
           g->direction_alignment_sign(KSV3_ALIAS_WHOLE) != -h->direction_alignment_sign(KSV3_ALIAS_WHOLE);
}

bool KSV3_directions_aligned(const KSV3_geometry* g, const KSV3_geometry* h, bool skip)
{
    if (g == h || skip || !g->directed() || !h->directed())
        return true;
    const int sign = g->direction_alignment_sign(KSV3_ALIAS_WHOLE);
    if (same_class(g, h) && sign != 0)
        return sign == h->direction_alignment_sign(KSV3_ALIAS_WHOLE);
    return true;
}

KSV3_droot KSV3_droot::move(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_geometry* g3,
                            const KSV3_geometry* g4, const KSV3_dimension_data& data, const KSV3_geometry* a,
                            const KSV3_geometry* b) const
{
    switch (type()) {
    case KSV3_DROOT_DISTANCE:
    case KSV3_DROOT_HALF_SPACE_DISTANCE: {
        const KSV3_geometry_type t1 = data.applies_to(g1, true);
        const KSV3_geometry_type t2 = data.applies_to(g2, false);
        if (curve_like(t1) && curve_like(t2))
            return line_root_move(g1, g2, g3, g4);
        if (KSV3_surface_kind(t1) || KSV3_surface_kind(t2))
            return plane_root_move(t1, t2, g1, g2, g3, g4, data.type() == COINCIDENT);
        return *this;
    }
    case KSV3_DROOT_SYMMETRY: return symmetry_move(g1, g2, g3, g4).symmetry_plane_move(a, b, g1->type());
    default: return *this;
    }
}

KSV3_droot KSV3_droot::move_plane(std::int32_t t1, std::int32_t t2, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                  const KSV3_geometry* g3, const KSV3_geometry* g4) const
{
    switch (type()) {
    case KSV3_DROOT_DISTANCE:
    case KSV3_DROOT_HALF_SPACE_DISTANCE:
        if (g1->alias() == KSV3_GT_LINE && g2->alias() == KSV3_GT_LINE)
            return line_root_move(g1, g2, g3, g4);
        return plane_root_move(t1, t2, g1, g2, g3, g4, false);
    case KSV3_DROOT_SYMMETRY: return symmetry_move(g1, g2, g3, g4);
    default: return *this;
    }
}

KSV3_droot KSV3_droot::line_root_move(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_geometry* g3,
                                      const KSV3_geometry* g4) const
{
    std::int32_t c = m_word & 63;
    if (KSV3_directions_same_sense(g1, g3) != KSV3_directions_same_sense(g2, g4))
        c = c == 1 ? 2 : (c == 2 ? 1 : c);
    return KSV3_droot(c, c, type());
}

KSV3_droot KSV3_droot::plane_root_move(std::int32_t t1, std::int32_t t2, const KSV3_geometry* g1,
                                       const KSV3_geometry* g2, const KSV3_geometry* g3, const KSV3_geometry* g4,
                                       bool skip) const
{
    std::int32_t c1 = m_word & 63;
    std::int32_t c2 = (m_word >> 6) & 63;
    const bool half_space_form = type() == KSV3_DROOT_HALF_SPACE_DISTANCE;
    if (t1 == KSV3_GT_PLANE && g1 != g3 && c1 != 0 && !KSV3_directions_aligned(g1, g3, skip)) {
        c1 = 3 - c1;
        if (half_space_form)
            c2 = c1;
    }
    if (t2 == KSV3_GT_PLANE && g2 != g4 && c2 != 0 && !KSV3_directions_aligned(g2, g4, skip)) {
        c2 = 3 - c2;
        if (half_space_form)
            c1 = c2;
    }
    return KSV3_droot(c1, c2, type());
}

KSV3_droot KSV3_droot::symmetry_move(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_geometry* g3,
                                     const KSV3_geometry* g4) const
{
    std::int32_t c = m_word & 63;
    if (!KSV3_directions_same_sense(g1, g3))
        c = flip_first(c);
    if (!KSV3_directions_same_sense(g2, g4))
        c = flip_first(c);
    return KSV3_droot(c, c, type());
}

KSV3_droot KSV3_droot::symmetry_plane_move(const KSV3_geometry* a, const KSV3_geometry* b, std::int32_t type) const
{
    std::int32_t c = m_word & 63;
    const bool plane_kinds = (type >= 1 && type <= 5) || type == 7 || type == 8 || type == 22 ||
                             (type == 10 && a != nullptr && a->directed());
    if (plane_kinds && a != nullptr && b != nullptr && a != b && a->directed() && b->directed() && same_class(a, b) &&
        a->direction_alignment_sign(KSV3_ALIAS_WHOLE) == -b->direction_alignment_sign(KSV3_ALIAS_WHOLE))
        c = flip_second(c);
    return KSV3_droot(c, c, this->type());
}
