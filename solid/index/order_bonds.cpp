#include "solid/index/order_bonds.h"

#include "solid/graph/geo_data.h"

namespace {

// -1 when the types put the earlier bond first, +1 when they put the later
// one first, 0 when they are the same type.
int by_priority(std::int32_t earlier, std::int32_t later) noexcept
{
    if (earlier == later)
        return 0;
    return KSV3_bond_priority(later) >= KSV3_bond_priority(earlier) ? 1 : -1;
}

std::int32_t compute_rank(KSV3_geometry_type t) noexcept
{
    if (t == KSV3_GT_SPHERE)
        return 0;
    if (t == KSV3_GT_CYLINDER)
        return 1;
    return t;
}

// Whether the later bond goes before the earlier one.
bool later_first(const KSV3_bond_data& earlier, const KSV3_bond_data& later) noexcept
{
    if (const int e = by_priority(earlier.effective_type(), later.effective_type()))
        return e > 0;
    const dimension_type de = earlier.dtype();
    const dimension_type dl = later.dtype();
    if (de == CONCENTRIC && dl == COINCIDENT)
        return false;
    if (de == COINCIDENT && dl == CONCENTRIC)
        return true;
    if (const int d = by_priority(de, dl))
        return d > 0;
    const std::int32_t ce = compute_rank(earlier.gtype_f());
    const std::int32_t cl = compute_rank(later.gtype_f());
    if (ce != cl)
        return cl > ce;
    if (earlier.minimum() != later.minimum())
        return later.minimum();
    return later.list_position() > earlier.list_position();
}

} // namespace

void KSV3_order_bonds(KSV3_geo_data& data)
{
    for (std::int32_t i = 0; i < data.numb(); ++i)
        data.bond(i).load_compute_type_f();
    for (std::int32_t i = 1; i < data.numb(); ++i)
        for (std::int32_t j = i; j > 0 && later_first(data.cbond(j - 1), data.cbond(j)); --j)
            data.swap_indices(j - 1, j);
}
