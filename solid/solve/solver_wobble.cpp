#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/jiggle_iterator.h"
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

// Geometry outside sets is put at identity, jiggled and handed out; sets
// keep their transforms (their own jiggles are not built yet).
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
        std::vector<KSV3_g_node*> geometry;
        for (KSV3_node_iter it(m_partition->resolved_list()); it.cur() != nullptr; it.next()) {
            KSV3_g_node* node = static_cast<KSV3_basic_g_node*>(it.cur())->gnode();
            if (node != nullptr && node->set_gnode() == nullptr && node->set() == nullptr)
                geometry.push_back(node);
        }
        KSV3_jiggle_iterator jiggler(1);
        KSV3_transform_signature signature;
        for (KSV3_g_node* node : geometry) {
            node->set_at_identity();
            if (node->jiggle_g_node(jiggler))
                ++jiggler;
            node->apply_transform(signature);
        }
    }
    for (KSV3_node* node : moved) {
        node->move_to_list(m_partition->unknown_list());
        node->move_to_tail();
    }
}
