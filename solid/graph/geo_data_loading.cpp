// Filling a geo data: the constructor for an alias kind and root, and bonds
// appended one by one (copies, owned by the geo data).

#include "solid/graph/geo_data.h"

KSV3_geo_data::KSV3_geo_data(KSV3_g3_globals* globals, KSV3_geometry* geometry, KSV3_alias_type alias,
                             const KSV3_root* root) noexcept
    : KSV3_geo_data(globals, geometry)
{
    m_alias_type = alias;
    if (root != nullptr)
        m_root = *root;
}

bool KSV3_geo_data::load(const KSV3_geo_data& source, std::int32_t i)
{
    return append(source.cbond(i));
}

bool KSV3_geo_data::append(const KSV3_bond_data& bond)
{
    if (m_numb >= max_bonds)
        return false;
    KSV3_bond_data& slot = m_bonds[m_bond_index[m_numb]];
    slot = bond;
    slot.set_owner(this);
    ++m_numb;
    if (m_slots < m_numb)
        m_slots = m_numb;
    return true;
}

bool KSV3_geo_data::not_singular_for_lnk() const noexcept
{
    for (std::int32_t i = 0; i < m_numb; ++i)
        if (cbond(i).not_singular_for_lnk())
            return true;
    return false;
}
