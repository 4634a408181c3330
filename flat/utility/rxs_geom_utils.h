#pragma once
// Whether two geometries of one kind are the same, within a resolution.

class KSV2_bs2_curve;
class KSV2_cc_curve;
class RXS_cir2;
class RXS_ell2;
class RXS_ray2;
class RXS_resolution;
class RXS_vec2;

class RXS_geom_utils {
public:
    static bool points_equal(const RXS_vec2& p, const RXS_vec2& q, const RXS_resolution& r);
    static bool circles_equal(const RXS_cir2& c1, const RXS_cir2& c2, const RXS_resolution& r);
    // Parallel in either sense and through the same points.
    static bool lines_equal(const RXS_ray2& l1, const RXS_ray2& l2, const RXS_resolution& r);
    // Same centre, same major direction and sense, same radii.
    static bool ellipses_equal(const RXS_ell2& e1, const RXS_ell2& e2, const RXS_resolution& r);
    // An ellipse with both radii equal to the circle's, about the same centre.
    static bool ellipses_equal(const RXS_ell2& e, const RXS_cir2& c, const RXS_resolution& r);
    // Control points compared without tolerance.
    static bool conics_equal(const KSV2_cc_curve& k1, const KSV2_cc_curve& k2, const RXS_resolution& r);
    // Control points (and, with compare_basis, degree, flags, knots and weights) without tolerance.
    static bool splines_equal(const KSV2_bs2_curve& s1, const KSV2_bs2_curve& s2, const RXS_resolution& r,
                              bool compare_basis);
};
