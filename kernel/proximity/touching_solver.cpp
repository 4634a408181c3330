#include "kernel/proximity/touching_solver.h"

#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/proximity/set_pair_test.h"
#include "kernel/topology/instance_set.h"

#include <limits>
#include <vector>

namespace {

// Steps before a solve gives up: each closes the clearance along the path,
// so an approach head on settles in one step.
constexpr int step_limit = 200;

} // namespace

bool TPX_touching_solver::solve(TPX_instance_set* moving, const QV_vec3& path, double* ratio, bool* touches)
{
    QV_unload_state* unload = m_world->unload_candidates();
    if (unload)
        unload->busy = true;
    m_world->in_touching_solve = true;
    const bool solved = advance(moving, path, ratio, touches);
    m_world->in_touching_solve = false;
    if (unload)
        unload->busy = false;
    return solved;
}

bool TPX_touching_solver::advance(TPX_instance_set* moving, const QV_vec3& path, double* ratio, bool* touches)
{
    const double resabs = m_world->res->resabs();
    const double length = path.length();
    TPX_placed_shape start;
    if (!start.build(moving, moving, resabs))
        return false;
    std::vector<TPX_placed_shape> others;
    QV_typed_stack<TPX_instance_set>& sets = m_world->collision_sets();
    for (std::int32_t i = 0; i < sets.size(); ++i) {
        TPX_instance_set* other = nullptr;
        sets.examine(&other, i);
        if (other == moving)
            continue;
        others.emplace_back();
        if (!others.back().build(other, other, resabs))
            return false;
    }
    double t = 0.0;
    for (int step = 0; step < step_limit; ++step) {
        m_stepper = TPX_brent_stepper(t);
        TPX_placed_shape at = start;
        at.translate(t * path);
        double clearance = std::numeric_limits<double>::infinity();
        for (const TPX_placed_shape& other : others) {
            TPX_set_pair_test test;
            if (!test.classify(at, other, resabs) || test.relation == TPX_set_pair_test::penetrating)
                return false;
            clearance = std::min(clearance, test.distance);
        }
        if (clearance <= resabs) {
            *ratio = t;
            *touches = true;
            return true;
        }
        // Nothing can be met before the clearance (less half resabs, to end
        // within it) has been travelled.
        const double next = length > 0.0 ? t + (clearance - 0.5 * resabs) / length : 1.0;
        if (next >= 1.0) {
            *ratio = 1.0;
            *touches = false;
            return true;
        }
        t = next;
    }
    return false;
}

TPX_touching_solver* QV_world::get_touching_solver()
{
    if (!touching_solver)
        touching_solver = TPX_new<TPX_touching_solver>(this);
    return touching_solver;
}
