#pragma once
// What is written once over every geometry value: the type predicates, the
// coincidence and symmetry dispatchers and the factories that make a value of
// the right class. Each answers for the value classes that exist; any other
// type gives false, 0 or null.

#include "solid/geometry/geometry_type.h"

class KSV3_g3_globals;
class KSV3_geo_3d;
class KSV3_pla_3d;
class KSV3_residual;

// The type is a curve: 1, 2, 3, 9, 10, 11 or 22.
bool a_curve(const KSV3_geo_3d& value);
// The type is one of 0 to 8, 21 or 22.
bool analytic(const KSV3_geo_3d& value);
// The type the value is seen as under the alias.
KSV3_geometry_type alias_type(const KSV3_geo_3d& value, KSV3_alias_type alias);

// The two values are the same analytic geometry.
bool analytic_coincident(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other);
// other is value's mirror image in the plane.
bool symmetric(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_pla_3d& plane, const KSV3_geo_3d& other,
               KSV3_residual* residual);

// A copy of the value, of its own type; the caller owns it.
KSV3_geo_3d* KSV3_new_geo_3d(const KSV3_geo_3d& value);
// A copy of the value's view of the given type; null when it has none.
KSV3_geo_3d* KSV3_new_geo_3d(const KSV3_geo_3d& value, KSV3_geometry_type type);
// The default value of the type, at the origin along z; null for types
// without one.
KSV3_geo_3d* KSV3_new_geo_3d(KSV3_g3_globals* g, KSV3_geometry_type type);
