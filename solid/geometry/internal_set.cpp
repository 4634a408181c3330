#include "solid/geometry/internal_set.h"

#include "solid/geometry/g3_graph_globals.h"

KSV3_internal_set::KSV3_internal_set(KSV3_g3_globals* globals)
    : KSV3_internal_geometry(globals), m_instance(globals)
{
    const KSV3_g3_graph_globals* graph = globals != nullptr ? globals->g3_graph_globals() : nullptr;
    if (graph != nullptr && graph->host_set_transforms()) {
        const KSV3_transform_3d identity;
        m_instance.set_frustum_transform(&identity);
    }
}

KSV3_internal_set::KSV3_internal_set(KSV3_g3_globals* globals, const KSV3_transform_3d& transform)
    : KSV3_internal_geometry(globals), m_instance(globals)
{
    m_instance.set_frustum_transform(&transform);
}
