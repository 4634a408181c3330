#include "solid/graph/g_node_parallel_fixed.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

KSV3_g_node* KSV3_parallel_to_fixed(const KSV3_g_node& geometry, KSV3_partition& partition)
{
    if (geometry.geometry() == nullptr)
        return nullptr;
    const KSV3_dir_3d normal = geometry.geometry()->direction();
    for (KSV3_g_node_list* list : {partition.unknown_list(), partition.resolved_list(), partition.unresolved_list(),
                                   partition.unresolvable_list(), partition.ignore_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next()) {
            KSV3_g_node* other = static_cast<KSV3_basic_g_node*>(it.cur())->gnode();
            if (other == nullptr || other == &geometry || other->geometry() == nullptr ||
                !other->has_a_plane(false) || !other->fixed_not_dragged())
                continue;
            if (normal.parallel(geometry.geometry()->globals(), other->geometry()->direction(), KSV3_current_accuracy(),
                                nullptr, 0.0))
                return other;
        }
    return nullptr;
}
