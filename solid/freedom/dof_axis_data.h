#pragma once
// KSV3_dof_axis_data: the working record in which the degrees-of-freedom
// calculator hands one set's solver geometries to the analysis of the set's
// freedoms; it lives on the calculator's stack for one analysis.

#include "solid/foundation/zq_stl_stack.h"

class KSV3_geometry;

struct KSV3_dof_axis_data {
    // No geometry yet.
    explicit KSV3_dof_axis_data(bool flag) noexcept : flag(flag) {}

    bool flag;                                                // given by the calculator
    Tarvo::ksv3::zq_stl::stack<KSV3_geometry*, 4> geometries; // not owned
};
