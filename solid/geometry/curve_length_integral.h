#pragma once
// KSV3_curve_length_integral: the Gauss-Legendre integrand of the length of a
// curve value, its speed |P'(t)| as the value's curve evaluator gives it.

#include "solid/geometry/gl_integral.h"

class KSV3_geo_3d;

class KSV3_curve_length_integral : public KSV3_gl_integral {
public:
    // The curve is borrowed and must outlive the integral.
    KSV3_curve_length_integral(const KSV3_geo_3d* curve, int order, double accuracy);

protected:
    // The first derivative at t from the curve's evaluator, with the globals
    // of its solver geometry and no discontinuity side.
    double integrand(double t) const override;

private:
    const KSV3_geo_3d* m_curve;
};
