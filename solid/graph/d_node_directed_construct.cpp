// A directed distance rebuilt from ordinary constraints between two planes
// across the direction it is measured along.

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/journal/call_back_enums.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/int_dim_kinds.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/node_status.h"
#include "solid/solve/partition.h"

#include <cmath>
#include <memory>

namespace {

// A plane through end's geometry across direction's, on the unknown list.
KSV3_g_node* construction_plane(KSV3_ksv3_globals* globals, KSV3_partition& partition, KSV3_g_node& end,
                                KSV3_g_node& direction)
{
    auto* plane = new KSV3_internal_plane(globals);
    const KSV3_internal_handle shared(plane);
    plane->construct(end.geometry(), direction.geometry(), nullptr, 3);
    auto geometry = std::make_unique<KSV3_geometry>(globals, nullptr, shared, plane->identify(), nullptr);
    auto* node = new KSV3_g_node(globals, partition.unknown_list(), std::move(geometry));
    node->initialise(3);
    return node;
}

} // namespace

void KSV3_d_node::construct_directed_distance(const KSV3_dir_3d* direction, KSV3_g_node* d, KSV3_d_node_stack* made)
{
    KSV3_partition* owner = partition();
    KSV3_g_node* a = gact();
    KSV3_g_node* o = goth();
    if (owner == nullptr || d == nullptr || a == nullptr || o == nullptr || d->geometry() == nullptr)
        return;
    KSV3_ksv3_globals* g = globals();
    KSV3_v_node_list* list = owner->dimension_list();
    KSV3_g_node* plane_a = construction_plane(g, *owner, *a, *d);
    KSV3_g_node* plane_o = construction_plane(g, *owner, *o, *d);
    const auto whole = [](KSV3_d_node* node) {
        node->set_end_alias_codes(2, 2);
        node->set_lnk_ignore();
        return node;
    };
    KSV3_d_node* made_nodes[4] = {
        whole(new KSV3_d_node(g, KSV3_int_dim_tv(g, COINCIDENT, 0.0), a, plane_a, list)),
        whole(new KSV3_d_node(g, KSV3_int_dim_tv(g, COINCIDENT, 0.0), o, plane_o, list)),
        whole(new KSV3_d_node(g, KSV3_int_dim_tva(g, PARALLEL, KSV3_ALIGNMENT_ALIGN), d, plane_a, list)),
        nullptr};
    double value = 0.0;
    if (fixed_value(&value) && std::fabs(value) < g->resabs()) {
        made_nodes[3] = new KSV3_d_node(g, KSV3_int_dim_tva(g, COINCIDENT, KSV3_ALIGNMENT_ALIGN), plane_a, plane_o, list);
    } else {
        const bool against = direction != nullptr && dot(direction->vec_3d(), d->geometry()->direction().vec_3d()) < 0.0;
        const KSV3_ihalf_space side = against ? KSV3_IHALF_SPACE_FIRST_NEGATIVE : KSV3_IHALF_SPACE_FIRST_POSITIVE;
        const double distance = dimension_data() != nullptr ? dimension_data()->value() : 0.0;
        made_nodes[3] = new KSV3_d_node(g, KSV3_int_dim_tvah(g, DISTANCE, distance, KSV3_ALIGNMENT_ALIGN, side),
                                        plane_a, plane_o, list);
    }
    whole(made_nodes[3]);
    made_nodes[3]->will_imply_status_of(this, 0);
    prune(KSV3_NS_RESOLVED);
    if (made != nullptr)
        for (KSV3_d_node* node : made_nodes)
            made->push(node);
}
