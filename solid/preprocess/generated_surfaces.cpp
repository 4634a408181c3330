#include "solid/preprocess/preproc.h"

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/node_list.h"
#include "solid/freedom/gen_surf_data.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/internal_set.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/node_status.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/res_bias_comp.h"
#include "solid/solve/partition.h"
#include "solid/splines/spline_g_node_data.h"

#include <memory>
#include <vector>

namespace {

// The surfaces of the type on the partition's geometry lists (the ignored
// and dormant geometry are not among them).
void collect_surfaces(KSV3_partition& partition, std::int32_t type, std::vector<KSV3_g_node*>& surfaces)
{
    for (KSV3_node_list* list : {static_cast<KSV3_node_list*>(partition.unknown_list()),
                                 static_cast<KSV3_node_list*>(partition.resolved_list()),
                                 static_cast<KSV3_node_list*>(partition.unresolved_list()),
                                 static_cast<KSV3_node_list*>(partition.unresolvable_list())})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            KSV3_g_node* node = static_cast<KSV3_basic_g_node*>(it.cur())->gnode();
            if (node != nullptr && node->type() == type && node->generated_surface_data() != nullptr)
                surfaces.push_back(node);
        }
}

// The generator takes each user bias the surface was given.
void propagate_bias(const KSV3_g_node& surface, KSV3_g_node& generator)
{
    for (const KSV3_bias_component component :
         {KSV3_BIAS_COMPONENT_WHOLE, KSV3_BIAS_COMPONENT_CENTRE_POINT, KSV3_BIAS_COMPONENT_AXIS,
          KSV3_BIAS_COMPONENT_DIRECTION, KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM1,
          KSV3_BIAS_COMPONENT_INTERNAL_FREEDOM2}) {
        const KSV3_res_bias_comp* bias = surface.real_user_res_bias(component);
        if (bias == nullptr)
            continue;
        for (const KSV3_res_bias_type type : {KSV3_RES_BIAS_STRONG, KSV3_RES_BIAS_WEAK})
            if (const double value = bias->original_user_bias(type); value != 0.0)
                generator.add_user_bias(type, value, component);
    }
}

KSV3_d_node* add_dependence(KSV3_ksv3_globals* globals, dimension_type type, KSV3_g_node* surface,
                            KSV3_g_node* generator, KSV3_node_list* list)
{
    auto* dependence = new KSV3_d_node(globals, KSV3_int_dim_tv(globals, type, 0.0), surface, generator, list);
    dependence->just_constructed(false);
    return dependence;
}

} // namespace

bool KSV3_preproc::process_generated_surfaces(KSV3_partition& partition)
{
    std::vector<KSV3_g_node*> surfaces;
    collect_surfaces(partition, KSV3_GT_SWEEP_SPLINE_SURFACE, surfaces);
    collect_surfaces(partition, KSV3_GT_SPIN_SPLINE_SURFACE, surfaces);
    if (surfaces.empty())
        return false;
    KSV3_ksv3_globals* globals = partition.globals();
    for (KSV3_g_node* surface : surfaces) {
        KSV3_g_node* generator = surface->generated_surface_data()->generator();
        if (generator == nullptr)
            continue;
        const KSV3_spline_g_node_data* spline = generator->spline_g_node();
        const bool rigid_generator = spline != nullptr && spline->rigidity() == KSV3_BS_RIGIDITY_RIGID;
        if (rigid_generator && !surface->active_in_set()) {
            auto geometry = std::make_unique<KSV3_geometry>(
                globals, nullptr, KSV3_internal_handle(new KSV3_internal_set(globals)), KSV3_GT_SET, nullptr);
            auto* set = new KSV3_set_g_node(globals, surface->owner(), std::move(geometry));
            set->set_system(true);
            set->initialise(1);
            set->add_member(surface);
        }
        KSV3_set_g_node* set = surface->active_in_set() ? surface->set() : nullptr;
        if (set != nullptr && generator->set() != set)
            set->add_member(generator);
        KSV3_d_node* dependence = add_dependence(globals, DEPENDENCE, surface, generator, partition.dimension_list());
        propagate_bias(*surface, *generator);
        if (set != nullptr) {
            dependence->prune(KSV3_NS_RESOLVED);
            add_dependence(globals, RESOLVING_DEPENDENCE, surface, generator, partition.dimension_list());
        }
    }
    return true;
}
