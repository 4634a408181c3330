#pragma once
// How many scalar equations a dimension of a type imposes between two
// geometries seen under their ends' aliases.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/dimension_type.h"

class KSV3_geometry;

int KSV3_n_constraints(const KSV3_geometry& g1, const KSV3_geometry& g2, dimension_type type, KSV3_alias_type alias1,
                       KSV3_alias_type alias2);
