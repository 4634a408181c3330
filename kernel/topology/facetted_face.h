#pragma once
// TPX_facetted_face: a face the host describes by its facets.

#include "kernel/topology/face.h"

class TPX_facetted_face final : public TPX_face {
public:
    using TPX_face::TPX_face;

    TPX_primitive_type identify() const override { return TPX_FACETTED_FACE; }
    bool am_i_a(int kind) const override { return kind == TPX_FACETTED_FACE || TPX_face::am_i_a(kind); }
};
