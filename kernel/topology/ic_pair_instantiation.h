#pragma once
// TPX_IC_pair_instantiation: a positioned pair of instance sets, as the
// collision service keeps it; it holds the placement of its first set.

#include "kernel/geometry/transform3.h"

class TPX_IC_pair_instantiation {
public:
    explicit TPX_IC_pair_instantiation(const QV_transform3& first_placement) : m_set1_transform(first_placement) {}

    // A copy of the first instance set's placement.
    QV_transform3 set1tf() const { return m_set1_transform; }

private:
    QV_transform3 m_set1_transform;
};
