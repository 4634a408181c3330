#pragma once
// A rigid cubic Bezier curve by its four control points, with the closed
// forms of its Bernstein expansion to check the solver's splines against.

#include "solid/api/bs_data.h"

#include <vector>

struct cubic_bezier {
    std::vector<double> points = {0, 0, 0, 1, 2, 0, 3, 2, 0, 4, 0, 1};
    std::vector<double> knots = {0, 0, 0, 0, 1, 1, 1, 1};

    // The record of the curve; planar adds the planarity flag.
    KSV3_bs_data record(bool planar = false)
    {
        KSV3_bs_data d{};
        d.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_CP_N | KSV3_BS_CP_VECTORS |
                      KSV3_BS_RATIONALITY | KSV3_BS_KNOT_VECTOR | (planar ? KSV3_BS_PLANARITY : 0u);
        d.rigidity = KSV3_BS_RIGIDITY_RIGID;
        d.periodicity = KSV3_BS_PERIODICITY_NON_PER;
        d.rationality = KSV3_BS_RATIONALITY_NON_RAT;
        d.planarity = planar ? KSV3_BS_PLANARITY_PLA : KSV3_BS_PLANARITY_NON_PLA;
        d.degree = 3;
        d.cp_n = static_cast<int>(points.size() / 3);
        d.cp_vectors = points.data();
        d.knot_vector = knots.data();
        return d;
    }
    // The Bernstein form and its first two derivatives, coordinate k.
    double at(double t, int k) const
    {
        const double s = 1 - t;
        return s * s * s * points[k] + 3 * s * s * t * points[3 + k] + 3 * s * t * t * points[6 + k] +
               t * t * t * points[9 + k];
    }
    double first(double t, int k) const
    {
        const double s = 1 - t;
        return 3 * (s * s * (points[3 + k] - points[k]) + 2 * s * t * (points[6 + k] - points[3 + k]) +
                    t * t * (points[9 + k] - points[6 + k]));
    }
    double second(double t, int k) const
    {
        return 6 * ((1 - t) * (points[6 + k] - 2 * points[3 + k] + points[k]) +
                    t * (points[9 + k] - 2 * points[6 + k] + points[3 + k]));
    }
};
