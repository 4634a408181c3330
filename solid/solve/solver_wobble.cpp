#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/temp_break_sets.h"
#include "solid/solve/partition.h"
#include "solid/solve/signatures.h"
#include "solid/solve/solver.h"

#include <vector>

namespace {

// Scale of the wide resolutions the wobble runs under.
constexpr double wobble_resolution_scale = 10000.0;

// The partition's settings forbid super sets while the wobble runs and
// allow them afterwards, whatever they were before.
class no_super_sets {
public:
    explicit no_super_sets(KSV3_ksv3_partition_globals& settings) : m_settings(settings)
    {
        m_settings.set_allow_super_sets(false);
    }
    no_super_sets(const no_super_sets&) = delete;
    no_super_sets& operator=(const no_super_sets&) = delete;
    ~no_super_sets() { m_settings.set_allow_super_sets(true); }

private:
    KSV3_ksv3_partition_globals& m_settings;
};

} // namespace

// Every placed set and geometry is put at identity and jiggled; the set
// members then take their set's transform, and the sets with the geometry
// outside sets are handed out.
void KSV3_solver::wobble_model(const char*)
{
    const no_super_sets guard(*m_globals->ksv3_partition_globals());
    constexpr std::int32_t cache_update_status_wobble = 11;
    m_partition->update_cache(false, false, true);
    m_partition->set_cache_update_status(cache_update_status_wobble);
    std::vector<KSV3_node*> moved;
    while (KSV3_node* node = m_partition->unknown_list()->head()) {
        moved.push_back(node);
        node->move_to_list(m_partition->resolved_list());
        node->move_to_tail();
    }
    {
        const KSV3_temp_apply_transforms jiggled(m_globals, KSV3_AT_STATUS_3);
        const KSV3_resolutions& now = m_globals->resolutions();
        const KSV3_temp_resolutions wide(m_globals, now.resabs * wobble_resolution_scale,
                                         now.resnor * wobble_resolution_scale);
        std::vector<KSV3_set_g_node*> sets;
        std::vector<KSV3_g_node*> geometry;
        for (KSV3_node_iter it(m_partition->resolved_list()); it.cur() != nullptr; it.next()) {
            auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
            if (KSV3_set_g_node* set = node->set_gnode())
                sets.push_back(set);
            else if (KSV3_g_node* g = node->gnode())
                geometry.push_back(g);
        }
        for (KSV3_set_g_node* set : sets)
            set->set_at_identity();
        for (KSV3_g_node* node : geometry)
            node->set_at_identity();
        do_jiggle(2, 1, nullptr);
        {
            const KSV3_temp_break_sets broken(m_globals, m_partition, &sets);
            for (KSV3_set_g_node* set : sets)
                if (const KSV3_geometry* placed = set->geometry())
                    for (KSV3_g_node* member : set->members())
                        if (member->geometry() != nullptr)
                            member->geometry()->set_transform(placed->transform());
        }
        KSV3_transform_signature signature;
        for (KSV3_set_g_node* set : sets)
            set->apply_transform(signature);
        for (KSV3_g_node* node : geometry)
            if (node->set() == nullptr)
                node->apply_transform(signature);
    }
    for (KSV3_node* node : moved) {
        node->move_to_list(m_partition->unknown_list());
        node->move_to_tail();
    }
}
