#pragma once
// KSV3_bs3_wvec: a weighted B-spline point in homogeneous form. A point P of
// weight w is kept as (w·Px, w·Py, w·Pz, w), so rational curves and surfaces
// sum their control points exactly as polynomial ones do.

#include "solid/foundation/bs3_arrays.h"

class KSV3_bs3_wvec {
public:
    // Leaves the components unset: work arrays of these are filled before use.
    KSV3_bs3_wvec() noexcept {}
    // (v, v, v, v); callers pass 0 for the zero vector.
    explicit KSV3_bs3_wvec(const int& v) noexcept : X(v), Y(v), Z(v), W(v) {}
    // The point p with weight w.
    KSV3_bs3_wvec(const KSV3_bs3_evec& p, double w) noexcept : X(w * p.x), Y(w * p.y), Z(w * p.z), W(w) {}
    // The homogeneous components as given.
    KSV3_bs3_wvec(double x, double y, double z, double w) noexcept : X(x), Y(y), Z(z), W(w) {}
    KSV3_bs3_wvec(const KSV3_bs3_wvec&) noexcept = default;
    KSV3_bs3_wvec& operator=(const KSV3_bs3_wvec&) noexcept = default;

    void set(const KSV3_bs3_evec& p, double w) noexcept { *this = KSV3_bs3_wvec(p, w); }
    void set(double x, double y, double z, double w) noexcept { *this = KSV3_bs3_wvec(x, y, z, w); }

    // These act on all four components, the weight included.
    KSV3_bs3_wvec& operator*=(double f) noexcept
    {
        X *= f;
        Y *= f;
        Z *= f;
        W *= f;
        return *this;
    }
    KSV3_bs3_wvec& operator/=(double f) noexcept
    {
        X /= f;
        Y /= f;
        Z /= f;
        W /= f;
        return *this;
    }
    KSV3_bs3_wvec& operator+=(const KSV3_bs3_wvec& o) noexcept
    {
        X += o.X;
        Y += o.Y;
        Z += o.Z;
        W += o.W;
        return *this;
    }
    KSV3_bs3_wvec& operator-=(const KSV3_bs3_wvec& o) noexcept
    {
        X -= o.X;
        Y -= o.Y;
        Z -= o.Z;
        W -= o.W;
        return *this;
    }

    // M·(X, Y, Z, W) for a 4×4 row-major M: a rigid transform carries its
    // translation in column 3, which the weight scales as it must.
    KSV3_bs3_wvec transform(const double (&m)[4][4]) const noexcept;

    double X;
    double Y;
    double Z;
    double W;
};
