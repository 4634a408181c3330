#pragma once
// Opens a jiggled computation of a bond's dimension for the life of the
// scope and closes it on every path.

#include "solid/graph/bond_data.h"

class KSV3_jiggled_dimensions_compute_scope {
public:
    explicit KSV3_jiggled_dimensions_compute_scope(KSV3_bond_data& bond) noexcept : m_bond(bond)
    {
        m_bond.setup_jiggled_dimensions_compute();
    }
    ~KSV3_jiggled_dimensions_compute_scope() { m_bond.tidy_jiggled_dimensions_compute(); }
    KSV3_jiggled_dimensions_compute_scope(const KSV3_jiggled_dimensions_compute_scope&) = delete;
    KSV3_jiggled_dimensions_compute_scope& operator=(const KSV3_jiggled_dimensions_compute_scope&) = delete;

private:
    KSV3_bond_data& m_bond;
};
