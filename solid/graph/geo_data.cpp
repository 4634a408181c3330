#include "solid/graph/geo_data.h"

KSV3_geo_data::KSV3_geo_data(KSV3_g3_globals* globals, KSV3_geometry* geometry) noexcept
    : m_globals(globals), m_geometry(geometry)
{
    for (std::int32_t i = 0; i < max_bonds; ++i)
        m_bond_index[i] = i;
    own_bonds();
}

KSV3_geo_data::KSV3_geo_data(const KSV3_geo_data& other) : m_bonds(other.m_bonds)
{
    copy_fields(other);
    own_bonds();
}

KSV3_geo_data& KSV3_geo_data::operator=(const KSV3_geo_data& other)
{
    if (this != &other) {
        copy_fields(other);
        m_bonds = other.m_bonds;
        own_bonds();
    }
    return *this;
}

void KSV3_geo_data::copy_fields(const KSV3_geo_data& other) noexcept
{
    m_globals = other.m_globals;
    m_geometry = other.m_geometry;
    m_root = other.m_root;
    m_freedoms = other.m_freedoms;
    m_dynamic_undo = other.m_dynamic_undo;
    m_jiggled_compute = other.m_jiggled_compute;
    m_alias_type = other.m_alias_type;
    m_internal_free = other.m_internal_free;
    m_slots = other.m_slots;
    m_numb = other.m_numb;
    m_bond_index = other.m_bond_index;
    m_made_redundants = other.m_made_redundants;
}

void KSV3_geo_data::own_bonds() noexcept
{
    for (KSV3_bond_data& bond : m_bonds)
        bond.set_owner(this);
}
