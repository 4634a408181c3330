#pragma once
// Which dimensions make their two geometries equivalent, and in which
// components. Least form until the preprocessing rules answer it: an
// identity makes the whole geometry equivalent, a same-centre bond the
// centre (the point, or an axis with its direction), a PARALLEL the
// direction.

#include <cstdint>

class KSV3_d_node;

bool KSV3_equivalence_bond(const KSV3_d_node& d);
// Whether d carries the equivalence of every bit of component comp.
bool KSV3_includes_equivalence(const KSV3_d_node& d, std::uint32_t comp);
