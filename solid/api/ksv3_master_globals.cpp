#include "solid/api/ksv3_master_globals.h"

#include "solid/api/graph.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/api/partition_implementation.h"
#include "solid/foundation/timer.h"
#include "solid/foundation/user_settings.h"
#include "solid/solve/partition.h"

KSV3_ksv3_master_globals::KSV3_ksv3_master_globals(KSV3_implementation& implementation)
    : m_implementation(implementation), m_system_globals(implementation, -1),
      m_user_settings(std::make_unique<KSV3_user_settings>()), m_timer(std::make_unique<KSV3_timer>()),
      m_creation_counter(std::make_unique<std::int32_t>(0)), m_settings(&m_system_globals)
{
    m_system_globals.ksv_partition_globals()->set_user_settings(*m_user_settings);
    m_system_globals.ksv3_partition_globals()->set_timer(m_timer.get());
    m_system_globals.ksv_partition_globals()->set_creation_counter(m_creation_counter.get());
}

KSV3_ksv3_master_globals::~KSV3_ksv3_master_globals() = default;

KSV3_idimension_system* KSV3_ksv3_master_globals::idim_sys() const
{
    return m_implementation.solver_graph_globals().idim_sys();
}

KSV3_graph* KSV3_ksv3_master_globals::graph() const
{
    return m_implementation.graph();
}

void KSV3_ksv3_master_globals::syncronise_partition_globals()
{
    const KSV3_graph* graph = m_implementation.graph();
    if (graph == nullptr)
        return;
    std::int32_t index = 0;
    for (const KSV3_partition_share& partition : graph->partitions()) {
        KSV3_ksv3_globals& globals = *partition->globals();
        if (globals.shares_partition_implementation())
            continue;
        globals.replace_partition_implementation(
            new KSV3_partition_implementation(*m_system_globals.partition_implementation(), index++));
    }
}

void KSV3_ksv3_master_globals::set_apply_biases(std::int32_t mask)
{
    if (const KSV3_graph* graph = m_implementation.graph())
        for (const KSV3_partition_share& partition : graph->partitions())
            partition->globals()->ksv3_partition_globals()->set_apply_biases(mask);
}

void KSV3_set_transform_switch(KSV3_ksv3_master_globals& master, KSV3_at_status status)
{
    KSV3_ksv3_globals& system = master.system_globals();
    system.set_last_apply_transforms(system.apply_transforms());
    system.set_apply_transforms(status);
    if (const KSV3_graph* graph = master.graph())
        for (const KSV3_partition_share& partition : graph->partitions()) {
            KSV3_ksv3_globals& globals = *partition->globals();
            // A partition on the system's own geometry level was switched above.
            if (globals.g3_partition_globals() == system.g3_partition_globals())
                continue;
            globals.set_last_apply_transforms(globals.apply_transforms());
            globals.set_apply_transforms(status);
        }
}
