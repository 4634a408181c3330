// Equivalences a dimension carries, read from its type and attributes.

#include "solid/preprocess/equivalence_bonds.h"

#include "solid/graph/d_node.h"

namespace {

constexpr std::uint32_t direction = 1;
// A point position and a line (axis position with its direction).
constexpr std::uint32_t centre_bits = 32u | 65u;

bool identity_bond(const KSV3_d_node& d)
{
    return d.identity() && !d.a_bounded_dimension();
}

bool same_centre_bond(const KSV3_d_node& d)
{
    return d.same_centre() && !d.a_bounded_dimension();
}

bool parallel_bond(const KSV3_d_node& d)
{
    return d.type() == PARALLEL;
}

} // namespace

bool KSV3_equivalence_bond(const KSV3_d_node& d)
{
    return identity_bond(d) || same_centre_bond(d) || parallel_bond(d);
}

bool KSV3_includes_equivalence(const KSV3_d_node& d, std::uint32_t comp)
{
    if (comp == 0)
        return false;
    if (identity_bond(d))
        return true;
    if (same_centre_bond(d) && (comp & ~centre_bits) == 0)
        return true;
    return comp == direction && parallel_bond(d);
}
