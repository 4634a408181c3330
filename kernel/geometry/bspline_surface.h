#pragma once
// TPX_bspline_surface: the host's B-spline surface of a face, loaded from
// the host once and evaluated here (rational when it has weights). The
// control points run with u slowest; both knot vectors are kept expanded.

#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/core_allocator.h"
#include "kernel/geometry/freeform_surface.h"

struct TPX_BSPLINE_SURFACE_INFO;
struct TPX_BSPLINE_SURFACE_DATA;

class TPX_bspline_surface final : public QV_freeform_surface {
public:
    TPX_bspline_surface(TPX_AG* ag, QV_world* world) : QV_freeform_surface(ag, world) {}

    QV_geometry_type identify() const override { return QV_BSPLINE_SURFACE; }

    // Reads the header and data through the checked call-backs and validates
    // them: FRUSTUM_ERROR when a call-back fails, ERROR (with a journal
    // warning) when the data cannot describe a surface.
    TPX_OUTCOME set_from_frustum(TPX_AG* ag);

    // Position and, with order 1, both partial derivatives.
    bool evaluate(double u, double v, int order, QV_vec3* out) const override;
    // The loaded parameter ranges; false before the data is loaded.
    bool parameter_box(double& u0, double& u1, double& v0, double& v1) const;

private:
    // One parameter direction: its degree and expanded knots.
    struct direction {
        int degree = 0;
        TPX_vector<double> knots;
        // The count of control points along it.
        int count() const { return static_cast<int>(knots.size()) - degree - 1; }
        bool holds(double t, double slack) const;
    };
    TPX_OUTCOME invalid(const char* problem) const;
    // Expands the knots of one direction; false with the problem named.
    static bool expand(int degree, int knot_count, const double* knots, int multiplicity_count,
                       const int* multiplicities, direction& out, const char** problem);

    direction m_u;
    direction m_v;
    TPX_vector<QV_vec3> m_points;
    TPX_vector<double> m_weights; // empty for a polynomial surface
};
