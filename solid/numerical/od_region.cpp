// Over-defined regions of a partition and the copying out of their pieces.

#include "solid/numerical/od_region.h"

#include <algorithm>

std::int32_t KSV3_od_region::copy_pieces(std::int32_t max, KSV3_piece_data* pieces) const
{
    if (pieces != nullptr && max > 0)
        std::copy_n(m_pieces.begin(), std::min(max, n_pieces()), pieces);
    return n_pieces();
}

const KSV3_od_region* KSV3_od_region_list::at(std::int32_t index) const noexcept
{
    if (index < 0 || index >= size())
        return nullptr;
    return m_regions[static_cast<std::size_t>(index)].get();
}

bool KSV3_od_region_list::holds(const void* region) const noexcept
{
    return std::any_of(m_regions.begin(), m_regions.end(),
                       [region](const std::unique_ptr<KSV3_od_region>& r) { return r.get() == region; });
}

KSV3_od_region& KSV3_od_region_list::add(KSV3_overdefined_region_type type)
{
    m_regions.push_back(std::make_unique<KSV3_od_region>(type));
    return *m_regions.back();
}
