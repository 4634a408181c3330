// Simplification of a set's primitives and the replica sets a reference set
// keeps while it has more than one instance.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/surface.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

bool TPX_set::simplify_primitives(bool curves, bool surfaces)
{
    QV_world* world = get_world();
    bool ok = true;
    // Each exchange keeps the list's order, so the index walks on.
    for (std::int32_t i = 0; curves && i < m_edges.size(); ++i) {
        TPX_edge* edge = nullptr;
        if (m_edges.examine(&edge, i) && edge->can_be_simplified() && !world->simplify_edge(&edge))
            ok = false;
    }
    for (std::int32_t i = 0; surfaces && i < m_faces.size(); ++i) {
        TPX_face* face = nullptr;
        if (!m_faces.examine(&face, i))
            continue;
        const bool analytic = face->surface() && face->surface()->analytic();
        if (!analytic && !world->simplify_face(&face))
            ok = false;
    }
    return ok;
}

void TPX_set::erase_replica_sets()
{
    TPX_lock_guard guard(&m_mutex);
    // The set itself stays recorded; every other replica is a copy this set
    // owns, made for another instance, and goes with it.
    bool self_recorded = false;
    TPX_set* replica = nullptr;
    while (m_replicas.pop(&replica)) {
        if (replica == this)
            self_recorded = true;
        else
            TPX_delete(replica);
    }
    if (self_recorded)
        m_replicas.push(this);
}
