#pragma once
// The geometry values of a solver geometry in its current position, seen as
// one kind: what the questions about two geometries build on the stack and
// hand to the value classes' own tests.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"

#include <memory>

class KSV3_geometry;

// The line through the geometry's value point along its direction.
KSV3_ray_3d line_value(const KSV3_geometry& g);
// The plane through the value point normal to the direction.
KSV3_pla_3d plane_value(const KSV3_geometry& g);
KSV3_cir_3d circle_value(const KSV3_geometry& g);
KSV3_cyl_3d cylinder_value(const KSV3_geometry& g);
KSV3_sph_3d sphere_value(const KSV3_geometry& g);
KSV3_con_3d cone_value(const KSV3_geometry& g);
KSV3_tor_3d torus_value(const KSV3_geometry& g);
KSV3_ell_3d ellipse_value(const KSV3_geometry& g);

// The value of the kind the alias presents, in the current position; null
// for kinds without a value class.
std::unique_ptr<KSV3_geo_3d> KSV3_new_geo_3d(const KSV3_geometry& g, KSV3_alias_type alias);
