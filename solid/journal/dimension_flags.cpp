#include "solid/journal/dimension_flags.h"

#include <initializer_list>

namespace {

// Flag bits.
constexpr std::uint32_t surface_orientation_bit = 0x400;
constexpr std::uint32_t rigid_pair_bit = 0x800;
constexpr std::uint32_t point_like_bit = 0x200;
constexpr std::uint32_t first_plane_bit = 0x10000;
constexpr std::uint32_t second_plane_bit = 0x1000000;

// Geometry types.
constexpr std::int32_t point = 0, line = 1, circle = 2, ellipse = 3, plane = 4, cylinder = 5, sphere = 6, torus = 7;
constexpr std::int32_t concentric = 2, coincident = 6, coincident_with_spine = 53;

bool in(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    for (std::int32_t v : set)
        if (v == value)
            return true;
    return false;
}

bool between(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

std::uint32_t surface_bit(const KSV3_dimension_pair& p)
{
    return p.surface_orientable ? surface_orientation_bit : 0;
}

std::uint32_t plane_rule(const KSV3_dimension_pair& p)
{
    if (in(p.r1, {1, 5, 12, 16}) && p.r2 == plane)
        return 8;
    if (p.r1 == plane) {
        if (in(p.r2, {1, 5, 12, 16}))
            return 8;
        if (p.r2 == plane)
            return 4;
    }
    return 0;
}

// Bits for the component an end acts on, by its alias kind; kinds without bits give 0.
std::uint32_t end_bits(std::int32_t kind, std::uint32_t centre, std::uint32_t plane_bits, std::uint32_t rigid,
                       std::uint32_t itself)
{
    switch (kind) {
    case 0:
        return centre;
    case 2:
        return plane_bits;
    case 3:
        return rigid;
    case 5:
        return itself;
    default:
        return 0;
    }
}

std::uint32_t distance_flags(const KSV3_dimension_pair& p)
{
    std::uint32_t a = end_bits(p.k1, 0, 0x10000, 0x40000, 0x20000) | end_bits(p.k2, 0, 0x1000000, 0x4000000, 0x2000000);
    if (p.r1 == plane)
        a |= first_plane_bit;
    if (p.r2 == plane)
        a |= second_plane_bit;
    return a | plane_rule(p) | surface_bit(p);
}

std::uint32_t direction_flags(const KSV3_dimension_pair& p)
{
    if (p.k2 == 4)
        return p.k1 == 4 ? 0x10100000 : 0x10080000;
    return p.k1 == 4 ? 0x8100000 : 0x8080000;
}

std::uint32_t whole_geometry_bits(std::int32_t e)
{
    switch (e) {
    case 0:
        return 0x202;
    case 1:
    case 4:
        return 0x206;
    case 2:
    case 7:
    case 8:
        return 0x94;
    case 3:
        return 0x10f4;
    case 5:
    case 22:
        return 0x1114;
    case 6:
        return 0x1110;
    case 12:
    case 16:
        return 4;
    case 13:
    case 17:
        return 0x14;
    default:
        return 0;
    }
}

std::uint32_t coincidence_flags(const KSV3_dimension_pair& p, std::int32_t& type)
{
    const bool same = p.e1 == p.e2;
    if (same && p.t1 == p.t2 && p.t1 == p.e1)
        return component_dimension_flags(p) | whole_geometry_bits(p.e1) | 1 | rigid_pair_bit | surface_bit(p);
    if ((p.e1 != p.t1 || p.e2 != p.t2) && p.e1 == p.c1 && p.e2 == p.c2) {
        type = concentric;
        return concentric_dimension_flags(p, type);
    }
    std::uint32_t components = component_dimension_flags(p);
    const std::uint32_t h = pair_dimension_flags(p, components, type);
    if (same &&
        ((p.t1 == torus && p.e1 == circle && p.t2 == circle) || (p.t2 == torus && p.e2 == circle && p.t1 == circle)))
        type = coincident_with_spine;
    return h | components;
}

std::uint32_t surface_normal_flags(const KSV3_dimension_pair& p)
{
    if (p.r1 == 12)
        return 0x20008;
    if (between(p.r1, 13, 17))
        return 0x20000 | (p.r2 == 12 || p.r2 == 16 || p.r1 == 16 ? 8u : 0u);
    if (between(p.r2, 12, 17))
        return 0x2000000 | (p.r2 == 12 || p.r2 == 16 ? 8u : 0u);
    return 0;
}

std::uint32_t curve_end_flags(const KSV3_dimension_pair& p)
{
    if (p.e1 == 1 && p.e2 == 1)
        return (in(p.t1, {3, 9, 10}) ? 0x20000u : 0u) | (in(p.t2, {3, 9, 10}) ? 0x2000000u : 0u);
    return (in(p.e1, {2, 3}) ? 0x40000u : 0u) | (in(p.e2, {2, 3}) ? 0x4000000u : 0u);
}

bool point_like(std::int32_t t)
{
    return in(t, {0, 1, 2, 3, 4, 5, 8, 13, 14, 15, 28});
}

// The pair rule by the first alias type.
std::uint32_t pair_alias_flags(const KSV3_dimension_pair& p, std::uint32_t q, std::uint32_t& components)
{
    const std::int32_t r1 = p.r1, r2 = p.r2, t1 = p.t1, t2 = p.t2;
    switch (r1) {
    case 0:
        if (r2 == 1)
            return q | (t1 == point && t2 == line ? point_like_bit : 0);
        if (r2 == plane)
            return q | (t1 == point && t2 == plane ? point_like_bit : 0);
        if (between(r2, 9, 12) || between(r2, 14, 16) || r2 == 0 || r2 > 17)
            return q | (t1 == point ? point_like_bit : 0);
        return q;
    case 1:
        if (r2 == 0)
            return q | (t1 == line && t2 == point ? point_like_bit : 0);
        if (r2 == plane)
            return q | 8;
        if (r2 == cylinder)
            return q | 4;
        if (r2 == 12 || r2 == 16)
            return q | (t1 == line ? 0x204u : 4u);
        return q;
    case 2:
        if (r2 == circle) {
            components = 0x1010000;
            return 0x94;
        }
        if (r2 == plane) {
            components = 0x10000;
            return q | 4;
        }
        if (r2 == cylinder)
            return q | 0x1114;
        if (r2 == sphere)
            return q | 0x10;
        if (in(r2, {7, 8, 13, 17}))
            return q | 0x14;
        return q;
    case 3:
    case 9:
    case 10:
        if (r2 == 0)
            return q | (t2 == point ? point_like_bit : 0);
        if (r2 == plane) {
            components = 0x10000;
            return q | 4;
        }
        return q;
    case 4:
        if (r2 == 0)
            return q | (t1 == plane && t2 == point ? point_like_bit : 0);
        if (r2 == 1)
            return q | 8;
        if (in(r2, {2, 3, 9, 10})) {
            components = 0x1000000;
            return q | 4;
        }
        if (r2 == plane)
            return q | 4;
        return q;
    case 5:
        if (r2 == 1)
            return q | 4;
        if (r2 == circle)
            return q | 0x1114;
        return q;
    case 6:
        return r2 == circle ? q | 0x10 : q;
    case 7:
    case 8:
    case 13:
    case 17:
        return r2 == circle ? q | 0x14 : q;
    case 12:
    case 16:
        if (r2 == 0)
            return q | (t2 == point ? point_like_bit : 0);
        if (r2 == 1)
            return q | 4 | (t2 == line ? point_like_bit : 0);
        return q;
    default:
        return r2 == 0 && t2 == point ? q | point_like_bit : q;
    }
}

// The concentric flags of two geometries of different types whose centre aliases differ.
std::uint32_t concentric_by_first_type(const KSV3_dimension_pair& p, std::uint32_t e, std::int32_t& type)
{
    const std::int32_t t1 = p.t1, t2 = p.t2;
    if (t1 == point) {
        if (in(t2, {1, 4, 22})) {
            type = coincident;
            return e | 0x200;
        }
        return e;
    }
    if (t1 == line || t1 == 22) {
        if (p.c2 == 0) {
            type = coincident;
            return e | 0x200;
        }
        if (p.c2 == plane) {
            type = coincident;
            return e | 0x208;
        }
        return p.c2 == 12 || p.c2 == 16 ? e | 0x204 : e;
    }
    if (in(t1, {2, 3, 5, 7, 8, 13, 17}))
        return t2 == plane ? e | 8 : e;
    if (t1 == plane) {
        if (t2 == point) {
            type = coincident;
            return e | 0x200;
        }
        if (t2 == line || t2 == 22) {
            type = coincident;
            return e | 0x208;
        }
        return in(t2, {2, 3, 5, 7, 8, 13, 17}) ? e | 8 : e;
    }
    if (t1 == 12 || t1 == 16)
        return t2 == line || t2 == 22 ? e | 0x204 : e;
    return e;
}

} // namespace

std::uint32_t component_dimension_flags(const KSV3_dimension_pair& p)
{
    std::uint32_t flags = 0;
    if (p.t1 != point && p.t1 != line)
        flags |= end_bits(p.k1, 0x80000, 0x10000, 0x40000, 0x20000);
    if (p.t2 != point && p.t2 != line)
        flags |= end_bits(p.k2, 0x8000000, 0x1000000, 0x4000000, 0x2000000);
    return flags;
}

std::uint32_t pair_dimension_flags(const KSV3_dimension_pair& p, std::uint32_t& components, std::int32_t& type)
{
    std::uint32_t f = 0;
    if (point_like(p.t1)) {
        f = point_like_bit;
        const bool both_centres = p.r1 == p.c1 && p.r2 == p.c2;
        if (!(both_centres && p.r1 == p.t1 && p.r2 == p.t2 && point_like(p.t2))) {
            f = 0;
            if (point_like(p.t2) && both_centres && (p.r1 != p.t1 || p.r2 != p.t2))
                type = concentric;
        }
    }
    if (p.r1 == p.rigid1 && p.r2 == p.rigid2 && p.r1 == p.r2)
        f |= rigid_pair_bit;
    std::uint32_t q = pair_alias_flags(p, f, components);
    q |= surface_bit(p);
    if (p.r1 == plane)
        q |= first_plane_bit;
    if (p.r2 == plane)
        q |= second_plane_bit;
    return q;
}

std::uint32_t concentric_dimension_flags(const KSV3_dimension_pair& p, std::int32_t& type)
{
    const std::uint32_t e = (p.t2 == plane ? second_plane_bit : 0) | (p.t1 == plane ? first_plane_bit : 0);
    std::uint32_t flags = e;
    if (p.t1 == p.t2) {
        if (p.t1 == point) {
            type = coincident;
            flags = e | 0x203;
        } else if (p.t1 == line || p.t1 == plane) {
            type = coincident;
            flags = e | 0x207;
        } else if (in(p.t1, {2, 3, 5, 7, 8, 13, 17, 22})) {
            flags = e | 6;
        } else if (p.t1 == sphere || p.t1 == 10) {
            flags = e | 2;
        }
    } else if (p.c1 == p.c2) {
        std::uint32_t g = e;
        if (p.c1 == 0) {
            g = e | 2;
        } else if (p.c1 == 1) {
            g = e | 6;
        } else if (p.c1 == plane) {
            type = coincident;
            g = e | 0x206;
        }
        const std::initializer_list<std::int32_t> round = {2, 7, 8, 13, 17};
        flags = in(p.t1, round) || in(p.t2, round) ? g & ~2u : g;
    } else {
        flags = concentric_by_first_type(p, e, type);
    }
    return flags | surface_bit(p);
}

std::uint32_t KSV3_dimension_flags(const KSV3_dimension_pair& p, std::int32_t& type)
{
    const std::int32_t d = p.d;
    if (d == 0 || d == 64)
        return distance_flags(p);
    if (in(d, {1, 4, 5, 129, 130}))
        return direction_flags(p);
    if (d == 2)
        return concentric_dimension_flags(p, type);
    if (in(d, {3, 15, 17, 25, 56, 62, 101, 102, 105, 106, 118, 119, 131, 132}))
        return 0;
    if (d == 6)
        return coincidence_flags(p, type);
    if (d == 7)
        return component_dimension_flags(p) | plane_rule(p) | surface_bit(p);
    if (in(d, {14, 16, 50, 57, 103, 104, 113, 114, 120, 121, 122, 123, 125}))
        return 0xffff0000;
    if (in(d, {19, 59, 127}))
        return (in(p.e1, {2, 3, 9, 10}) ? 0x20000u : 0u) | (in(p.e2, {2, 3, 9, 10}) ? 0x2000000u : 0u);
    if (d == 52)
        return 0x2021088;
    if (d == 53)
        return 0x1010094;
    if (d == 61)
        return surface_normal_flags(p);
    if (d == 100)
        return curve_end_flags(p);
    if (d == 112)
        return surface_bit(p);
    if (d == 115)
        return p.t1 != point ? 0xff0000 : 0xff000000;
    if (d == 124)
        return (p.k1 == 0 ? 0x80000u : 0u) | (p.k2 == 0 ? 0x8000000u : 0u);
    return 0x2020000;
}

std::int32_t dimension_point_kind(std::int32_t t)
{
    if (in(t, {2, 5, 6, 7, 8, 13, 17}))
        return 2;
    if (t == ellipse)
        return 4;
    if (t == 12 || t == 16)
        return 3;
    return 0;
}

KSV3_if_dimension_point KSV3_dimension_point_status(std::int32_t t, std::int32_t d, std::int32_t u)
{
    const std::int32_t r = dimension_point_kind(t);
    if (r == 0)
        return 0;
    const std::int32_t tangent_rule = r == 2 ? 3 : r;
    switch (d) {
    case 6:
        if (t == u)
            return 0;
        if (u == point)
            return tangent_rule;
        if (in(t, {6, 7, 13, 17}))
            return u == circle ? 3 : 0;
        if (in(t, {8, 12, 16}))
            return u == line || u == circle ? 3 : 0;
        if (t == cylinder)
            return u == line ? 3 : 0;
        return 0;
    case 7:
    case 61:
        return tangent_rule;
    case 19:
        return t == ellipse ? r : 0;
    case 20:
    case 21:
    case 22:
    case 59:
    case 127:
        return t == circle ? 0 : r;
    case 52:
        return t == circle ? 0 : 3;
    case 100:
        return t == circle ? 3 : r;
    case 0:
    case 112:
        return r;
    default:
        return 0;
    }
}

KSV3_if_help_point KSV3_help_point_geometry_type_status(std::int32_t t)
{
    if (in(t, {2, 5, 6}))
        return 7;
    if (t == ellipse)
        return 4;
    if (t == torus || t == 8)
        return 6;
    if (in(t, {9, 10, 13, 14, 15, 17}))
        return 8;
    if (t == 12 || t == 16)
        return 10;
    return 1;
}

namespace {

// The help-point status by the other end's type, for coincidences and the remaining dimension types.
KSV3_if_help_point help_point_by_other_type(std::int32_t t, std::int32_t u, KSV3_if_help_point r)
{
    const bool out_of_range = u < 0 || u > 29;
    const bool keeps = in(u, {19, 20, 21, 22, 23, 26, 27});
    switch (t) {
    case 0:
    case 1:
    case 4:
    case 22:
        return 1;
    case 2:
        if (out_of_range || keeps)
            return r;
        if (u == 0)
            return 6;
        return in(u, {1, 2, 4, 5, 6, 7, 8, 13, 14, 17}) ? 16 : 1;
    case 3:
        if (u == 0 || out_of_range || keeps)
            return r;
        return in(u, {3, 4, 5, 8}) ? 16 : 1;
    case 5:
        if (out_of_range || keeps)
            return r;
        if (u == 0 || u == 1)
            return 6;
        return in(u, {2, 3, 5}) ? 16 : 1;
    case 6:
        if (out_of_range || keeps)
            return r;
        if (u == 0)
            return 6;
        return in(u, {1, 2, 6}) ? 16 : 1;
    case 7:
        if (out_of_range || keeps)
            return r;
        if (u == 0 || u == 2)
            return 6;
        return u == 7 ? 16 : 1;
    case 8:
        if (out_of_range || keeps)
            return r;
        if (u == 0)
            return 6;
        return in(u, {1, 2, 3, 8}) ? 16 : 1;
    case 9:
    case 10:
        if (u == 0 || out_of_range || keeps)
            return r;
        if (in(u, {4, 12, 13, 14, 16, 17}))
            return 16;
        if (u == 10)
            return t == 10 ? 16 : 1;
        return 1;
    case 12:
    case 16:
        if (u < 2 || u > 29 || keeps)
            return r;
        return in(u, {9, 10, 12, 16}) ? 16 : 1;
    case 13:
    case 17:
        if (u == 0 || out_of_range || u == 2 || keeps)
            return r;
        return in(u, {9, 13, 17}) ? 16 : 1;
    case 14:
    case 15:
        return in(u, {1, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 24, 25, 28, 29}) ? 1 : r;
    default:
        return r;
    }
}

} // namespace

KSV3_if_help_point KSV3_help_point_status(std::int32_t t, std::int32_t d, std::int32_t u)
{
    const KSV3_if_help_point g = KSV3_help_point_geometry_type_status(t);
    if (in(d, {0, 64, 112}))
        return g;
    if (d == 7 || d == 61)
        return g == 7 ? 6 : g;
    if (in(d, {19, 20, 21, 22, 59, 127}))
        return in(t, {3, 9, 10}) ? g : 1;
    if (d == 52)
        return t != circle ? 6 : 16;
    if (d == 100)
        return t == circle || t == ellipse ? 6 : g;
    if (d == 115)
        return t != point ? 16 : 1;
    if (in(d, {1, 2, 3, 4, 5, 14, 17, 25, 101, 102, 105, 106, 113, 114, 118, 119, 129, 130}))
        return 1;
    if (in(d, {12,  15,  16,  50,  53,  56,  57,  62,  103, 104, 107, 108,
               109, 110, 111, 120, 121, 122, 123, 124, 125, 126, 131, 132}))
        return 16;
    return help_point_by_other_type(t, u, d == coincident ? g : 1);
}

bool needs_help_parameter(std::int32_t t, std::int32_t d, std::int32_t u)
{
    if (!(t == ellipse || t == 9 || t == 10 || between(t, 12, 17)))
        return false;
    if (in(d, {12, 15, 16, 17, 25, 50, 57, 124}))
        return false;
    return d == coincident ? t != u : true;
}

std::int32_t dimension_to_alias_type(std::int32_t component, std::int32_t t)
{
    switch (component) {
    case 2:
    case 6:
        return 0;
    case 3:
        return 1;
    case 4:
        return 4;
    case 5:
        return 2;
    default:
        return t;
    }
}

bool has_dimension_components(std::int32_t t)
{
    return in(t, {2, 3, 5, 6, 7, 8, 13, 17});
}

bool dimension_to_valid_for_type(std::int32_t t, std::int32_t c)
{
    const bool outside = c < -1 || c > 6;
    switch (t) {
    case 0:
    case 1:
    case 4:
        return c == 1;
    case 2:
        return between(c, -1, 4);
    case 3:
        return between(c, -1, 4) || c == 7;
    case 5:
    case 13:
    case 17:
        return in(c, {-1, 0, 1, 3}) || outside;
    case 6:
        return between(c, -1, 2) || outside;
    case 7:
        return c != 6;
    default:
        return true;
    }
}

bool dimension_to_valid_for_dimension(std::int32_t d, std::int32_t t, std::int32_t c)
{
    switch (c) {
    case -1:
    case 0:
    case 1:
    case 3:
        return true;
    case 2:
        return t == sphere && (d == 0 || d == coincident);
    case 4:
        return in(t, {2, 3, 7});
    case 5:
        return in(d, {0, 6, 7});
    case 7:
        return t == ellipse && d == 4;
    default:
        return false; // the apex and values outside -1 to 7
    }
}

std::int32_t centre_kind_of_type(std::int32_t t)
{
    if (t == point || t == sphere)
        return 0;
    if (in(t, {1, 2, 5, 7, 8, 22}))
        return 1;
    return t;
}

std::int32_t half_space_relation(std::int32_t h1, std::int32_t h2)
{
    const bool signed1 = h1 == 1 || h1 == 2;
    const bool signed2 = h2 == 1 || h2 == 2;
    if (!signed1 || !signed2)
        return 0;
    return h1 == h2 ? 2 : 1;
}
