#include "kernel/topology/bspline_edge_factory.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/bspline_curve.h"
#include "kernel/geometry/cvec.h"
#include "kernel/topology/compound_edge.h"

#include <algorithm>

namespace {

// The knots of a degree-1 curve clipped to [t0, t1], keeping each span at
// least the angular resolution long.
TPX_vector<double> cuts_of(const TPX_bspline_curve& curve, double t0, double t1, double resnor)
{
    TPX_vector<double> cuts;
    const TPX_vector<double> knots = curve.break_parameters();
    for (std::size_t j = 0; j + 1 < knots.size(); ++j) {
        const double d = std::max(knots[j], t0), e = std::min(knots[j + 1], t1);
        if (e - d < resnor)
            continue;
        if (cuts.empty())
            cuts.push_back(d);
        cuts.push_back(e);
    }
    return cuts;
}

// The straight child between the curve's points at c and d; null when they
// coincide (nothing to add) and, with failed set true, when memory fails.
TPX_edge* straight_child(TPX_bspline_curve* curve, double c, double d, QV_world* world, bool& failed)
{
    const QV_cvec from(curve, c, 0), to(curve, d, 0);
    if (from.coincident(to))
        return nullptr;
    auto* line = TPX_new<QV_line>(world, from.pvec(), QV_unit_vector(to.pvec() - from.pvec()));
    TPX_edge* child = nullptr;
    if (line) {
        child = TPX_new<TPX_linear_edge>(nullptr, world->new_tag(), line, QV_cvec(line, from.pvec()),
                                         QV_cvec(line, to.pvec()), world, nullptr);
        if (!child)
            TPX_delete(line);
    }
    failed = !child;
    return child;
}

} // namespace

TPX_edge* TPX_make_bspline_edge(TPX_AG* ag, std::int32_t tag, TPX_bspline_curve* curve, const QV_cvec& start,
                                const QV_cvec& end, QV_world* world, TPX_edge* parent)
{
    const TPX_vector<double> cuts = curve->degree() == 1
                                        ? cuts_of(*curve, start.t(), end.t(), world->res->resnor())
                                        : TPX_vector<double>{};
    if (cuts.size() <= 2) {
        auto* edge = TPX_new<TPX_generic_edge>(ag, tag, curve, start, end, world, parent);
        if (!edge) {
            TPX_delete(curve);
            return nullptr;
        }
        edge->set_hierarchically_analytic(false);
        return edge;
    }
    auto* compound = TPX_new<TPX_compound_edge>(ag, tag, curve, start, end, world, parent);
    if (!compound) {
        TPX_delete(curve);
        return nullptr;
    }
    curve->set_discontinuity_interpolation(false);
    // The children are the straight spans between the cuts; they take no
    // set until the compound edge is put on a face.
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        bool failed = false;
        TPX_edge* child = straight_child(curve, cuts[i], cuts[i + 1], world, failed);
        if (failed) {
            TPX_delete(compound);
            return nullptr;
        }
        if (child) {
            child->set_parent_edge(compound);
            compound->add_piece(child);
        }
    }
    compound->set_hierarchically_analytic(true);
    return compound;
}
