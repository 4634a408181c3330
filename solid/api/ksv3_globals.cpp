#include "solid/api/ksv3_globals.h"

#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/api/partition_implementation.h"
#include "solid/geometry/base_frustum.h"
#include "solid/graph/vkt_callbacks.h"

KSV3_ksv3_globals::KSV3_ksv3_globals(KSV3_implementation& implementation, std::int32_t partition_index)
    : KSV3_g3_globals(&implementation.settings_graph_globals()),
      m_partition_implementation(new KSV3_partition_implementation(partition_index)),
      m_solver_graph_globals(&implementation.solver_graph_globals())
{
    set_g3_graph_globals(&implementation.geometry_graph_globals());
    point_at(m_partition_implementation);
}

KSV3_ksv3_globals::KSV3_ksv3_globals(KSV3_ksv3_master_globals& master, bool share, std::int32_t partition_index)
    : KSV3_g3_globals(master.system_globals().ksv_globals()), m_shares_partition_implementation(share),
      m_solver_graph_globals(master.system_globals().m_solver_graph_globals)
{
    set_g3_graph_globals(master.system_globals().g3_graph_globals());
    KSV3_partition_implementation* masters = master.system_globals().m_partition_implementation;
    m_partition_implementation = share ? masters : new KSV3_partition_implementation(*masters, partition_index);
    point_at(m_partition_implementation);
}

KSV3_ksv3_globals::~KSV3_ksv3_globals()
{
    if (!m_shares_partition_implementation)
        delete m_partition_implementation;
}

void KSV3_ksv3_globals::point_at(KSV3_partition_implementation* implementation) noexcept
{
    set_ksv_partition_globals(implementation);
    set_g3_partition_globals(implementation);
    m_ksv3_partition_globals = implementation;
}

void KSV3_ksv3_globals::replace_partition_implementation(KSV3_partition_implementation* implementation)
{
    if (!m_shares_partition_implementation)
        delete m_partition_implementation;
    m_shares_partition_implementation = false;
    m_partition_implementation = implementation;
    point_at(implementation);
}

namespace {

KSV3_idimension_system* system_of(const KSV3_ksv3_graph_globals* graph_globals)
{
    return graph_globals != nullptr ? graph_globals->idim_sys() : nullptr;
}

} // namespace

void* KSV3_ksv3_globals::idim_sys() const
{
    return system_of(m_solver_graph_globals);
}

KSV3_dimension_system* KSV3_ksv3_globals::dim_sys() const
{
    const KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr ? system->dimension_system() : nullptr;
}

KSV3_transmit* KSV3_ksv3_globals::transmit() const
{
    KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr ? &system->transmit() : nullptr;
}

KSV3_debug_xmt* KSV3_ksv3_globals::transmit_writer() const
{
    const KSV3_transmit* object = transmit();
    return object != nullptr ? object->writer() : nullptr;
}

bool KSV3_ksv3_globals::solving_for_lnk() const
{
    const KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr && system->solving_for_lnk();
}

bool KSV3_ksv3_globals::solving_for_foa() const
{
    return m_solver_graph_globals != nullptr && m_solver_graph_globals->solving_for_foa();
}

bool KSV3_ksv3_globals::configuring_or_autodefining_model() const
{
    return m_solver_graph_globals != nullptr && m_solver_graph_globals->configuring_or_autodefining_model();
}

bool KSV3_ksv3_globals::in_configuring_workflow() const
{
    const KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr && system->in_configuring_workflow();
}

bool KSV3_ksv3_globals::vkt_blocks_output() const
{
    const KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr && system->vkt_blocks_output();
}

KSV3_i_abort_frustum* KSV3_ksv3_globals::vkt_ksv_abort_frustum()
{
    const KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr ? system->vkt_ksv_abort_frustum() : nullptr;
}

bool KSV3_ksv3_globals::solving_for_vkt() const
{
    const KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr && system->solving_for_vkt();
}

bool KSV3_ksv3_globals::solving_for_vkt_classic() const
{
    const KSV3_idimension_system* system = system_of(m_solver_graph_globals);
    return system != nullptr && system->solving_for_vkt_classic();
}

void KSV3_ksv3_globals::set_vkt_abort_numerics(bool on)
{
    m_ksv3_partition_globals->set_vkt_abort_numerics(on);
}

KSV3_lnk_callbacks* KSV3_ksv3_globals::lnk_callbacks() const
{
    return m_solver_graph_globals != nullptr ? m_solver_graph_globals->lnk_callbacks() : nullptr;
}

KSV3_vkt_callbacks* KSV3_ksv3_globals::vkt_callbacks() const
{
    return m_solver_graph_globals->vkt_callbacks();
}

void KSV3_ksv3_globals::set_lnk_callbacks(const KSV3_lnk_callbacks& callbacks)
{
    m_solver_graph_globals->set_lnk_callbacks(callbacks);
}

void KSV3_ksv3_globals::set_vkt_callbacks(const KSV3_vkt_callbacks& callbacks)
{
    m_solver_graph_globals->set_vkt_callbacks(callbacks);
}

KSV3_i_solver_globals* KSV3_ksv3_globals::solver_globals() const
{
    return m_ksv3_partition_globals->solver_globals();
}

void KSV3_ksv3_globals::set_solver_globals(KSV3_i_solver_globals* globals)
{
    m_ksv3_partition_globals->set_solver_globals(globals);
}

KSV3_timer* KSV3_ksv3_globals::timer() const
{
    return m_ksv3_partition_globals != nullptr ? m_ksv3_partition_globals->timer() : nullptr;
}

bool KSV3_ksv3_globals::equivalent_solving(const KSV3_ksv3_globals& other) const
{
    return m_partition_implementation->equivalent_solving(*other.m_partition_implementation);
}
