#include "solid/geometry/i_geom_data.h"

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Six-point Gauss-Legendre rule on [-1, 1]: exact for polynomials of degree
// eleven, so a smooth stretch of curve needs few subdivisions.
constexpr double gauss_nodes[6] = {-0.9324695142031521, -0.6612093864662645, -0.2386191860831969,
                                   0.2386191860831969,  0.6612093864662645,  0.9324695142031521};
constexpr double gauss_weights[6] = {0.1713244923791704, 0.3607615730481386, 0.4679139345726910,
                                     0.4679139345726910, 0.3607615730481386, 0.1713244923791704};
// Halvings before a span is given up; 2^-40 of a span is far below any
// parametric accuracy the solver works to.
constexpr int max_bisection_depth = 40;

class speed_integral {
public:
    explicit speed_integral(KSV3_i_geom_data& curve) : m_curve(curve) {}

    double gauss(double a, double b)
    {
        const double half = 0.5 * (b - a);
        const double mid = 0.5 * (a + b);
        double sum = 0.0;
        for (int i = 0; i < 6; ++i) {
            KSV3_vec_3d first(0);
            m_curve.parametric_curve_evaluator(mid + half * gauss_nodes[i], nullptr, &first, nullptr, nullptr,
                                               KSV3_DS_NO_DISCONTINUITY, false);
            sum += gauss_weights[i] * length(first);
        }
        return half * sum;
    }

    // Bisects until the halves agree with the whole to within tolerance.
    bool adaptive(double a, double b, double whole, double tolerance, int depth, double* result)
    {
        const double mid = 0.5 * (a + b);
        const double left = gauss(a, mid);
        const double right = gauss(mid, b);
        if (std::abs(left + right - whole) < tolerance) {
            *result = left + right;
            return true;
        }
        if (depth == 0 || !std::isfinite(left + right))
            return false;
        double l = 0.0;
        double r = 0.0;
        if (!adaptive(a, mid, left, 0.5 * tolerance, depth - 1, &l) ||
            !adaptive(mid, b, right, 0.5 * tolerance, depth - 1, &r))
            return false;
        *result = l + r;
        return true;
    }

private:
    KSV3_i_geom_data& m_curve;
};

} // namespace

bool KSV3_i_geom_data::curve_length_calc(double accuracy, double t0, double t1, double* length, KSV3_curve_length_info*)
{
    const KSV3_g3_globals* globals = owner_geometry()->globals();
    std::vector<double> ends{t0};
    if (const KSV3_discontinuity_data* d = discons(); d != nullptr)
        for (int i = 0; i < d->count(); ++i)
            if (d->parameters()[i] > t0 && d->parameters()[i] < t1)
                ends.push_back(d->parameters()[i]);
    std::sort(ends.begin() + 1, ends.end());
    ends.push_back(t1);

    speed_integral integral(*this);
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double a = ends[i];
        const double b = ends[i + 1];
        if (b - a < accuracy)
            continue;
        const double whole = integral.gauss(a, b);
        const double tolerance = std::max(globals->linear_accuracy(), whole * KSV3_float_limit);
        double span = 0.0;
        if (!integral.adaptive(a, b, whole, tolerance, max_bisection_depth, &span))
            return false;
        total += span;
    }
    if (total < -globals->resabs())
        return false;
    *length = total;
    return true;
}
