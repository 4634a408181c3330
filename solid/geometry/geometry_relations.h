#pragma once
// Free questions about geometries and transforms that the pair questions of
// KSV3_geometry share.

class KSV3_current_accuracy;
class KSV3_g3_globals;
class KSV3_geometry;
class KSV3_residual;
class KSV3_transform_3d;

// Which radii a tangency along a curve makes equal.
enum KSV3_equal_radius_case : int {
    KSV3_ERC_NONE = 0,
    KSV3_ERC_SPHERE_IN_CYLINDER = 1,
    KSV3_ERC_TORUS_TUBE_THIS = 2,  // the torus is this geometry
    KSV3_ERC_TORUS_TUBE_OTHER = 3, // the cylinder or sphere is this geometry
    KSV3_ERC_TORUS_TUBES = 4
};

// inverse(t1) t2 is the identity: the rotation is asked first, the
// translation only when the rotation passes.
bool transforms_coincide(KSV3_g3_globals* globals, const KSV3_transform_3d& t1, const KSV3_transform_3d& t2,
                         KSV3_current_accuracy accuracy, KSV3_residual* residual);
// The measuring geometry's direction runs across g's axis (axial kinds) or
// along g's normal (a plane); any other kind fits any direction.
bool offset_direction_fits(KSV3_g3_globals* globals, const KSV3_geometry& g, const KSV3_geometry& measuring);
