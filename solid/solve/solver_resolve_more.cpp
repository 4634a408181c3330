// The resolve-more loop: after level resolution, what is left is split off
// or solved numerically, cycle by cycle, until a cycle makes no progress or
// the host asks to stop. The host is asked before the first cycle and after
// each one that made progress.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/experiment.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

bool KSV3_solver::all_nodes_resolved() const
{
    return m_partition->unknown_list()->empty();
}

bool KSV3_solver::seek_numerical(std::int32_t, bool*, bool*)
{
    // Numerical subdiagrams are not built yet: in its least form seeking
    // finds no subdiagram to solve.
    return false;
}

bool KSV3_solver::resolve_more(bool final)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::resolve_more", 2);
    bool progress = false;
    bool local_ok = true;
    bool global_ok = true;
    bool bail = false;
    const std::int32_t base = final ? 4 : 0;
    if (!m_partition->check_abort()) {
        for (;;) {
            // Level resolution, splitting and spline freedoms place nothing
            // in their least forms; only the seeks remain.
            bool placed = seek_numerical(base + 1, &bail, &local_ok);
            if (!placed && !bail && !aborted())
                placed = seek_numerical(base, nullptr, &global_ok);
            if (!placed && final && !aborted())
                placed = seek_numerical(base + 2, nullptr, nullptr);
            if (!placed)
                break;
            progress = true;
            if (m_partition->check_abort())
                break;
        }
    }
    // Geometry the loop could not place waits unresolved.
    m_partition->unresolvable_list()->move_to_list(m_partition->unresolved_list());
    return progress;
}
