#pragma once
// KSV3_dof_populate_idimsys: the degree-of-freedom populator of a dimension
// system built for one freedom calculation. This is the least form the
// populator builder and its callers need: the system it fills, whether it
// refreshes every cache and whether it may use super sets.

class KSV3_idimension_system;

class KSV3_dof_populate_idimsys {
public:
    KSV3_dof_populate_idimsys(KSV3_idimension_system* dof_idim_sys, bool always_update_cache,
                              bool allow_super_sets) noexcept
        : m_dof_idim_sys(dof_idim_sys), m_always_update_cache(always_update_cache),
          m_allow_super_sets(allow_super_sets)
    {
    }

    KSV3_idimension_system* dof_idim_sys() const noexcept { return m_dof_idim_sys; }
    bool always_update_cache() const noexcept { return m_always_update_cache; }
    bool allow_super_sets() const noexcept { return m_allow_super_sets; }
    // Caches are refreshed only where needed unless every one must be.
    bool minimise_cache_updating() const noexcept { return !m_always_update_cache; }

private:
    KSV3_idimension_system* m_dof_idim_sys; // not owned
    bool m_always_update_cache;
    bool m_allow_super_sets;
};
